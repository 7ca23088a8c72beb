/*
 * Checks how recorded service events reach the disk: one JSON object a line, appended to a
 * separate file for each service in a chosen folder. Written lines are sure to be there only after
 * Flush, so the tests call it before they read. The recorder also keeps a list in memory, which
 * Take hands over and empties, and a failed write takes nothing off that list.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "services/analytics/event_file_writer.hpp"
#include "services/analytics/service_recorder.hpp"

namespace {

namespace fs = std::filesystem;
using services::ServiceRecorder;

class RecorderFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        // The process id and the test's name keep parallel runs apart, and removing the folder
        // first clears anything left by a run that broke off.
        dir = fs::temp_directory_path() / ("recorder_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        platform::Log::SetEcho(true);
    }
    // A missing file gives an empty list, because the stream fails to open and the loop never
    // runs.
    std::vector<std::string> Lines(const std::string& service) const {
        std::ifstream in(dir / ServiceRecorder::FileName(service));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    fs::path dir;
};

TEST_F(RecorderFilesTest, EachServiceAppendsJsonLinesToItsOwnFile) {
    platform::World world;
    ServiceRecorder& recorder = ServiceRecorder::Of(world);
    recorder.SetFolder(dir);
    recorder.Record(ServiceRecorder::ANALYTICS, "Day_0001", {{"type", "progression"}, {"status", "Start"}});
    recorder.Record(ServiceRecorder::APP_ANALYTICS, "level_start", {{"level_name", "Day_0001"}});
    recorder.Record(ServiceRecorder::ANALYTICS, "Stamp", {{"type", "progression"}, {"status", "Start"}});
    recorder.Flush();
    const auto analytics = Lines("analytics");
    ASSERT_EQ(analytics.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(analytics[0])["name"], "Day_0001");
    EXPECT_EQ(nlohmann::json::parse(analytics[1])["params"]["status"], "Start");
    EXPECT_EQ(Lines("app-analytics").size(), 1u);
    // Nothing was recorded for this service, and setting the folder alone must not create its
    // file.
    EXPECT_FALSE(fs::exists(dir / ServiceRecorder::FileName("attribution")));
    EXPECT_EQ(recorder.Take().size(), 3u) << "the driver's list is kept beside the files";
    EXPECT_TRUE(recorder.Take().empty());
}

// A directory or a pipe where the file should be: every event there is dropped, one log
// line says so, and recording (and the frames) goes on at once.
TEST_F(RecorderFilesTest, AWriteThatFailsDropsItsEventWithOneLineAndNeverStalls) {
    fs::create_directory(dir / ServiceRecorder::FileName("analytics"));
    // Opening a directory for writing fails at once, but opening a pipe for writing normally
    // blocks until something reads from it. An ordinary open would therefore hang the writer, and
    // Flush with it.
    ASSERT_EQ(::mkfifo((dir / ServiceRecorder::FileName("attribution")).c_str(), 0600), 0);
    platform::World world;
    ServiceRecorder& recorder = ServiceRecorder::Of(world);
    recorder.SetFolder(dir);
    // Fifty rounds of two events and the one after the loop make the 101 listed below. The hundred
    // failures, spread over two bad targets, share a single log line.
    for (int i = 0; i < 50; ++i) {
        recorder.Record(ServiceRecorder::ANALYTICS, "Day_" + std::to_string(i));
        recorder.Record(ServiceRecorder::ATTRIBUTION, "ad_revenue");
        world.Step(1.0 / 60);
    }
    recorder.Record(ServiceRecorder::APP_ANALYTICS, "level_end");
    recorder.Flush();
    std::size_t lines = 0;
    for (const auto& line : platform::Log::Lines())
        lines += line.text.find("could not write an event") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(recorder.Take().size(), 101u) << "what the game sent is still listed";
    EXPECT_EQ(Lines("app-analytics").size(), 1u) << "other files are written as before";
    EXPECT_EQ(world.time().frameCount, 50u);
}

// Capacity 0 makes the very first Post the overflow case, so the result does not depend on how
// fast lines are written.
TEST(EventFileWriter, AFullQueueDropsInsteadOfWaiting) {
    services::EventFileWriter writer(/*capacity=*/0);
    EXPECT_FALSE(writer.Post("/nonexistent/never", "line"));
    EXPECT_EQ(writer.TakeOverflowCount(), 1u);
}

}  // namespace
