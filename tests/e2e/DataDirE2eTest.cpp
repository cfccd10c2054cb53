// The real executable and its data directory: one game at a time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "E2eSupport.h"

TEST(DataDirE2e, ASecondGameOnTheSameDirectoryRefusesToStart) {
    auto dir = e2e::FreshDir("locked");
    // Stands for a first game that is still running.
    const int fd = ::open((dir / "swarmhold.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_NE(e2e::Run(dir, "--quit-after 1"), 0);
    EXPECT_NE(e2e::ReadFile(dir / "output.txt").find("another Swarmhold is using " + dir.string()), std::string::npos)
        << e2e::ReadFile(dir / "output.txt");
    EXPECT_FALSE(std::filesystem::exists(dir / "store.json"));
    ::close(fd);

    ASSERT_EQ(e2e::Run(dir, "--quit-after 3"), 0) << e2e::ReadFile(dir / "output.txt");
    EXPECT_EQ(e2e::Profile(dir)["Resources"]["gold"], 250);
}
