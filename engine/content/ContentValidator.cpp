/*
 * Gathers content problems as lines of text: those from ValidateContent come first, then those of
 * the registered checkers in name order. A checker takes no arguments and finds the folder through
 * Content::Root(), which Run sets beforehand and puts back afterwards. ErrorsOf and FilesUnder are
 * helpers for writing checkers.
 */
#include "engine/content/ContentValidator.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// By name, so that the order of the lines does not hang on the order of static initialisers.
std::map<std::string, ContentValidator::Checker>& Checkers() {
    // Built on first use, so Register works from static initialisers in other source files,
    // whatever order they run in.
    static std::map<std::string, ContentValidator::Checker> checkers;
    return checkers;
}
}  // namespace

bool ContentValidator::Register(std::string name, Checker checker) {
    // A second checker under the same name replaces the first.
    Checkers()[std::move(name)] = std::move(checker);
    return true;
}

std::vector<std::string> ContentValidator::Run(const std::string& root) {
    std::vector<std::string> problems = ValidateContent(root);
    const std::string oldRoot = Content::Root();
    Content::SetRoot(root);
    for (const auto& [name, check] : Checkers())
        for (std::string& line : check()) problems.push_back(std::move(line));
    Content::SetRoot(oldRoot);
    return problems;
}

std::vector<std::string> ContentValidator::ErrorsOf(const std::function<void()>& load) {
    LogCapture capture;
    load();
    return capture.Errors();
}

std::vector<std::string> ContentValidator::FilesUnder(const std::string& folder, const std::vector<std::string>& extensions) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    const fs::path root(Content::Root());
    for (auto it = fs::recursive_directory_iterator(root / folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string ext = it->path().extension().string();
        // "A.PNG" matches ".png" this way, but the entries of `extensions` must be lower case
        // themselves.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end())
            files.push_back(fs::relative(it->path(), root, ec).generic_string());
    }
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace eng
