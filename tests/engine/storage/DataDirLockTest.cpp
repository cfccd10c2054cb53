// The lock on a data directory: one holder at a time, released with its holder, never a link.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/DataDirLock.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

TEST(DataDirLockTest, OneHolderAtATime) {
    const fs::path dir = fs::temp_directory_path() / ("swarm-lock-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        auto first = std::make_unique<DataDirLock>(dir.string());
        ASSERT_TRUE(first->Held()) << first->Problem();
        DataDirLock second(dir.string());
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.Busy());
        EXPECT_EQ(second.Problem(), "another Swarmhold is using " + dir.string());
        first.reset();
        DataDirLock third(dir.string());
        EXPECT_TRUE(third.Held()) << third.Problem();
    }
    // A link planted at the lock file's name is not opened.
    const fs::path outside = dir / "outside";
    fs::remove(dir / "swarmhold.lock");
    fs::create_symlink(outside, dir / "swarmhold.lock");
    DataDirLock linked(dir.string());
    EXPECT_FALSE(linked.Held());
    EXPECT_FALSE(linked.Busy());
    EXPECT_NE(linked.Problem().find("symbolic link"), std::string::npos) << linked.Problem();
    EXPECT_FALSE(fs::exists(outside));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace eng
