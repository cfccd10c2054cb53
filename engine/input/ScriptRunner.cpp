/*
 * Turns a text script into a list of steps when it is constructed, then plays them against the
 * input system one frame at a time. A line that does not parse is logged and adds no step, so
 * playback only ever sees complete steps. Each Tick starts at `next` and runs steps until Advance
 * says that one needs another frame. `phase`, `waitEnd` and `from` hold the progress of that one
 * step between ticks, which is why Tick must be called once per frame.
 */
#include "engine/input/ScriptRunner.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace eng {

namespace {

// A string of nothing but whitespace finds no first character and becomes empty. Dropping \r as
// well lets files with Windows line ends parse the same way.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// A finite number; NaN and infinities are no amounts of time or distance.
bool Number(const std::string& text, double& out) {
    // On empty text strtod stops at once on the terminator, which the test below would accept as
    // 0.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The number must use up the whole text: "1.5s" stops at the s and is refused. "1e999"
    // overflows to infinity and is refused by isfinite.
    return end && *end == '\0' && std::isfinite(out);
}

// What a log line may show of script text: at most kExcerpt bytes, each byte outside printable
// ASCII as \xNN, so that a binary or endless line cannot garble the log.
constexpr size_t kExcerpt = 60;
std::string Excerpt(std::string_view text) {
    static const char* const hex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < text.size() && i < kExcerpt; ++i) {
        // A plain char may be negative from 0x80 up and would index `hex` out of range. As
        // unsigned, byte 0xe9 gives digits 14 and 9, written \xe9.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (text.size() > kExcerpt) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace

std::unique_ptr<ScriptRunner> ScriptRunner::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Script " + file + " could not be read");
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return std::make_unique<ScriptRunner>(ss.str(), file);
}

ScriptRunner::ScriptRunner(const std::string& text, std::string name) : name(std::move(name)) {
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the line in the
    // file.
    for (int number = 1; std::getline(in, line); ++number) Parse(Trim(line), number);
}

void ScriptRunner::Error(int line, const std::string& message) const {
    Log::Error("Script " + name + " line " + std::to_string(line) + ": " + message);
}

void ScriptRunner::Parse(const std::string& line, int number) {
    if (line.empty() || line[0] == '#') return;
    size_t space = line.find_first_of(" \t");
    // Without a space this takes the whole line, and `rest` stays empty for the checks below to
    // refuse.
    std::string command = line.substr(0, space);
    std::string rest = space == std::string::npos ? std::string() : Trim(line.substr(space));
    Step s;
    s.line = number;
    s.arg = rest;
    if (command == "wait") {
        if (!Number(rest, s.seconds) || s.seconds < 0)
            return Error(number, "wait takes seconds from 0 on: \"" + Excerpt(line) + "\"");
        s.op = Op::Wait;
    } else if (command == "click" || command == "key" || command == "screenshot") {
        if (rest.empty()) return Error(number, command + " needs " + (command == "key" ? "a key name" : command == "click" ? "an object path" : "a file"));
        s.op = command == "click" ? Op::Click : command == "key" ? Op::Key : Op::Screenshot;
    } else if (command == "drag") {
        // The path may hold spaces: the offsets are the last two words.
        size_t b = rest.find_last_of(" \t");
        // Steps back over the blanks before the last word, then to the blank before the word ahead
        // of it. For "UI/My Slot 30 -5", b is 13 and a is 10, which leaves the path "UI/My Slot"
        // and the offsets 30 and -5. With fewer than two blanks-separated offsets, a ends up npos.
        size_t a = b == std::string::npos ? std::string::npos : rest.find_last_of(" \t", rest.find_last_not_of(" \t", b));
        double dx = 0, dy = 0;
        // The npos test has to come first, because substr throws when it starts past the end.
        if (a == std::string::npos || !Number(Trim(rest.substr(a, b - a)), dx) || !Number(rest.substr(b + 1), dy) ||
            Trim(rest.substr(0, a)).empty())
            return Error(number, "drag takes an object path and two offsets: \"" + Excerpt(line) + "\"");
        s.op = Op::Drag;
        s.arg = Trim(rest.substr(0, a));
        s.delta = {static_cast<float>(dx), static_cast<float>(dy)};
    } else {
        return Error(number, "unknown command \"" + Excerpt(command) + "\"");
    }
    steps.push_back(s);
}

// Steps that finish at once share a frame: a key followed by a screenshot both run in one tick,
// while a click holds back what follows it until its release. `phase` returns to 0 so that the
// next step starts from its beginning.
void ScriptRunner::Tick(World& world, InputSystem& input) {
    while (next < steps.size()) {
        if (!Advance(steps[next], world, input)) return;
        ++next;
        phase = 0;
    }
}

bool ScriptRunner::Advance(const Step& s, World& world, InputSystem& input) {
    switch (s.op) {
        case Op::Wait:
            // Only the first call sets the deadline; later ticks find `phase` above 0 and compare
            // against the same one. "wait 0" is over in the tick it starts.
            if (phase++ == 0) waitEnd = world.GetClock().time + s.seconds;
            // The small tolerance keeps a clock that lands a rounding error short of the deadline
            // from costing another frame.
            return world.GetClock().time + 1e-9 >= waitEnd;
        case Op::Key:
            input.InjectKey(s.arg);
            return true;
        case Op::Screenshot: {
            RenderSystem* system = world.GetSystem<RenderSystem>();
            // The device of this world's render system comes first; the one registered globally is
            // the fallback.
            RenderDevice* device = system && system->Device() ? system->Device() : Locator<RenderDevice>::Get();
            if (device) device->RequestScreenshot(s.arg);
            else Error(s.line, "no render device for a screenshot");
            return true;
        }
        case Op::Click:
        case Op::Drag: {
            // The object is looked up only here, so the rest of the gesture works from `from` even
            // if the object moves or disappears. When the lookup fails, the step ends before any
            // press, and no release is owed.
            if (phase == 0) {
                std::optional<Vec2> at = Locate(s, world);
                if (!at) return true;
                from = *at;
                input.InjectPress(from);
                phase = 1;
                return false;
            }
            if (s.op == Op::Click) {
                input.InjectRelease(from);
                return true;
            }
            // `phase` runs from 1 to 10 here, so a drag by 50 moves 5, 10 and so on up to 50, each
            // measured from the start point so that rounding does not add up. The cast matters:
            // integer division would give 0 until the last frame.
            Vec2 to = from + s.delta * (static_cast<float>(phase) / kDragFrames);
            input.InjectMove(to);
            // Compares before counting up, so the tenth move falls through and is released in the
            // same tick. A whole drag takes eleven ticks, the press included.
            if (phase++ < kDragFrames) return false;
            input.InjectRelease(to);
            return true;
        }
    }
    return true;
}

// Gives the screen point for a press, or logs the reason and returns nullopt, which Advance takes
// as the end of the step.
std::optional<Vec2> ScriptRunner::Locate(const Step& s, World& world) {
    GameObject* object = world.Find(s.arg);
    if (!object) {
        Error(s.line, "no object \"" + Excerpt(s.arg) + "\"");
        return std::nullopt;
    }
    if (!object->ActiveInHierarchy()) {
        Error(s.line, "\"" + Excerpt(s.arg) + "\" is not active");
        return std::nullopt;
    }
    if (object->GetComponent<RectTransform>()) {
        auto node = UiTree::Find(object->GetTransform());
        // The rect's centre is in the node's own space, so it has to go through the node's
        // transform to become a screen point.
        if (node && node->onScreen) return node->toScreen.Apply(node->localRect.Center());
        Error(s.line, "\"" + Excerpt(s.arg) + "\" is on no canvas that shows");
        return std::nullopt;
    }
    CameraView* camera = CameraView::Main(world);
    if (!camera) {
        Error(s.line, "no main camera to find \"" + Excerpt(s.arg) + "\" on screen");
        return std::nullopt;
    }
    return camera->WorldToScreen(object->GetTransform().Position());
}

}  // namespace eng
