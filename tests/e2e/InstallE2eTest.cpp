// The installed game: `cmake --install` into a fresh prefix puts the executable in bin/ and the
// content in share/swarmhold/content; run from elsewhere, the executable finds that content by
// its own place, and --content names another folder.
#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

// Runs `command` in `dir` with SDL's dummy drivers; output to dir/output.txt.
int RunIn(const std::filesystem::path& dir, const std::string& command) {
    std::string cmd = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + command + " > '" +
                      (dir / "output.txt").string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InstallE2e, InstalledGameRunsFromAnotherFolderWithItsOwnContent) {
    auto prefix = e2e::FreshDir("install-prefix");
    auto elsewhere = e2e::FreshDir("install-elsewhere");
    ASSERT_EQ(RunIn(elsewhere, std::string("'") + SWARMHOLD_CMAKE + "' --install '" + SWARMHOLD_BUILD_DIR +
                                   "' --prefix '" + prefix.string() + "'"),
              0)
        << e2e::ReadFile(elsewhere / "output.txt");
    const std::string exe = (prefix / "bin/swarmhold").string();
    const std::string content = (prefix / "share/swarmhold/content").string();
    ASSERT_TRUE(std::filesystem::exists(exe));
    ASSERT_TRUE(std::filesystem::exists(content + "/scenes/game.json"));

    std::string run = "'" + exe + "' --headless --quit-after 1 --data-dir '" + (elsewhere / "data").string() + "'";
    ASSERT_EQ(RunIn(elsewhere, run), 0) << e2e::ReadFile(elsewhere / "output.txt");
    std::string output = e2e::ReadFile(elsewhere / "output.txt");
    EXPECT_NE(output.find("Content in " + content + "\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;

    EXPECT_EQ(RunIn(elsewhere, "'" + exe + "' --validate --content '" + content + "'"), 0)
        << e2e::ReadFile(elsewhere / "output.txt");
    EXPECT_NE(e2e::ReadFile(elsewhere / "output.txt").find("content is valid"), std::string::npos);
    EXPECT_EQ(RunIn(elsewhere, "'" + exe + "' --validate --content '" + (elsewhere / "none").string() + "'"), 2);
    EXPECT_NE(e2e::ReadFile(elsewhere / "output.txt").find("--content takes a content folder"), std::string::npos);
}

}  // namespace
