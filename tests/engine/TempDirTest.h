// A fixture for tests that work on files: a fresh directory of the test's own, removed again,
// with the log's stderr echo muted so that expected error lines do not clutter the output.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace eng {

class TempDirTest : public ::testing::Test {
protected:
    explicit TempDirTest(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / ("swarm-" + name + "-" + std::to_string(getpid()))) {}
    void SetUp() override {
        Log::SetEcho(false);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        Log::SetEcho(true);
    }

    const std::filesystem::path dir;
};

}  // namespace eng
