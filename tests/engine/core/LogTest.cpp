// The log file: appended to, and never opened through a symbolic link.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/TempDirTest.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Writes through Log to a file in a temporary directory and reads the raw bytes back to compare
// them. The file is process-wide state, opened and closed by the tests themselves, so the fixture
// also closes it after each one.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class LogTest : public TempDirTest {
protected:
    LogTest() : TempDirTest("log") {}
    // Closes the log before the base class tears down, in case a test left it open.
    void TearDown() override {
        Log::CloseFile();
        TempDirTest::TearDown();
    }
};

TEST_F(LogTest, FileIsAppendedTo) {
    const fs::path file = dir / "swarmhold.log";
    { std::ofstream(file) << "[info] earlier run\n"; }
    Log::OpenFile(file.string());
    Log::Info("one");
    Log::Error("two");
    Log::CloseFile();
    // Written after CloseFile, so this line must be missing from the text compared below.
    Log::Info("after closing");
    EXPECT_EQ(Read(file), "[info] earlier run\n[info] one\n[error] two\n");
}

TEST_F(LogTest, LinkAtTheLogFileIsRefused) {
    const fs::path outside = dir / "outside.txt";
    { std::ofstream(outside) << "precious\n"; }
    const fs::path file = dir / "swarmhold.log";
    fs::create_symlink(outside, file);
    LogCapture log;
    Log::OpenFile(file.string());
    Log::Info("a line");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(file.string()), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("stderr only"), std::string::npos) << log.Errors()[0];
    // Neither the opening nor the logged line may have changed the file behind the link.
    EXPECT_EQ(Read(outside), "precious\n");
}

}  // namespace
}  // namespace eng
