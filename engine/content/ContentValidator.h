// --validate: checks every file under content/ that the game reads. The scenes, templates and
// data assets are checked by ValidateContent; every other kind of file is checked by a checker
// that the module reading it registers here, so each file is checked by the code that reads it.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

class ContentValidator {
public:
    // Runs with Content::Root() set to the folder being checked; returns one line per problem.
    using Checker = std::function<std::vector<std::string>()>;

    // Adds a checker (from a static initialiser of the module); returns true.
    static bool Register(std::string name, Checker checker);
    // Every problem of the content folder `root`, in a stable order.
    static std::vector<std::string> Run(const std::string& root);

    // The error lines that `load` logs: the checker of a reader that reports through the log.
    static std::vector<std::string> ErrorsOf(const std::function<void()>& load);
    // Content-relative paths of the regular files under `folder` whose extension (".png") is
    // one of `extensions`, sorted.
    static std::vector<std::string> FilesUnder(const std::string& folder, const std::vector<std::string>& extensions);
};

}  // namespace eng
