// Timed input for end-to-end runs (--script FILE), one command a line:
//   wait S               let S seconds of game time pass
//   click PATH           press and, the next frame, release at the object's centre
//   drag PATH DX DY      press at its centre, move by DX, DY canvas pixels (y down) over ten
//                        frames, release there
//   key NAME             the key goes down this frame ("Space", "Escape", ...)
//   screenshot FILE      a PNG of this frame
// PATH is an object's path in the scene ("UI/Menu/Play"); its centre is its rect's centre for
// an interface element, else its position through the main camera. Blank lines and lines
// starting with '#' are skipped. A line that cannot be read, or an object that is missing or
// inactive, logs an error naming the line number, and the script goes on with the next line.
// Commands run in the input step, before that frame's input is dispatched.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class InputSystem;
class World;

class ScriptRunner {
public:
    static constexpr int kDragFrames = 10;

    // nullptr, with an error line, when the file cannot be read.
    static std::unique_ptr<ScriptRunner> Load(const std::string& file);
    // `name` names the script in error lines.
    ScriptRunner(const std::string& text, std::string name);

    // Runs what is due this frame.
    void Tick(World& world, InputSystem& input);
    bool Finished() const { return next >= steps.size(); }

private:
    enum class Op { Wait, Click, Drag, Key, Screenshot };
    struct Step {
        int line = 0;
        Op op = Op::Wait;
        std::string arg;
        double seconds = 0;
        Vec2 delta;
    };

    void Parse(const std::string& line, int number);
    // True when the step is over.
    bool Advance(const Step& step, World& world, InputSystem& input);
    std::optional<Vec2> Locate(const Step& step, World& world);
    void Error(int line, const std::string& message) const;

    std::string name;
    std::vector<Step> steps;
    size_t next = 0;
    int phase = 0;
    double waitEnd = 0;
    Vec2 from;
};

}  // namespace eng
