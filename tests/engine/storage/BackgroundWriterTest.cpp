// The background writer: the newest text is what ends on disk, Flush and the destructor wait for
// it, and a failing disk is reported once each way.
#include <filesystem>
#include <string>

#include "engine/TempDirTest.h"
#include "engine/core/Log.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/DataDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class BackgroundWriterTest : public TempDirTest {
protected:
    BackgroundWriterTest() : TempDirTest("writer") {}
    // Each text written and waited for in turn.
    void WriteEach(BackgroundWriter& writer, const std::string& prefix) {
        for (int i = 0; i < 3; ++i) {
            writer.Write(prefix + std::to_string(i));
            writer.Flush();
        }
    }
};

TEST_F(BackgroundWriterTest, NewestTextWinsAndFlushWaitsForIt) {
    const std::string file = (dir / "store.json").string();
    auto text = [](int i) { return std::to_string(i) + std::string(200000, char('a' + i % 26)); };
    BackgroundWriter writer(file);
    writer.Flush();  // nothing handed over yet: returns at once
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 40; ++i) writer.Write(text(round * 40 + i));
        writer.Flush();
        EXPECT_EQ(DataDir::ReadAll(file), text(round * 40 + 39));
    }
    // Only the file itself is left: no temporary of a dropped or finished write.
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().string(), file);

    {
        BackgroundWriter last(file);
        last.Write("written before the writer goes");
    }
    EXPECT_EQ(DataDir::ReadAll(file), "written before the writer goes");
}

TEST_F(BackgroundWriterTest, FailuresAreReportedOnceEachWay) {
    const std::string file = (dir / "later" / "store.json").string();
    BackgroundWriter writer(file);
    LogCapture log;
    WriteEach(writer, "lost ");
    ASSERT_EQ(log.Lines().size(), 1u);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(file), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("No such file or directory"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("progress is not being kept"), std::string::npos) << log.Errors()[0];

    fs::create_directories(dir / "later");
    log.Clear();
    WriteEach(writer, "kept ");
    ASSERT_EQ(log.Lines().size(), 1u);
    ASSERT_EQ(log.Infos().size(), 1u);
    EXPECT_NE(log.Infos()[0].find(file), std::string::npos) << log.Infos()[0];
    EXPECT_NE(log.Infos()[0].find("works again"), std::string::npos) << log.Infos()[0];
    EXPECT_EQ(DataDir::ReadAll(file), "kept 2");
}

}  // namespace
}  // namespace eng
