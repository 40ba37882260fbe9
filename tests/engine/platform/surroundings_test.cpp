// The settings, the assets, the calendar and the device.
#include "drive/temporary_folder.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/calendar.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/settings.hpp"
#include "support/log_capture.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace engine::test {
namespace {

using namespace testing;

struct SettingsTest : Test {
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned. Opening it truncates, so a second call replaces the first text.
    const std::string& fileWith(std::string_view text) {
        std::ofstream(file) << text;
        return file;
    }

    // Must stay above file, whose initialiser asks it for the path.
    snooker::TemporaryFolder folder;
    std::string file = folder.path() + "/services.json";
};

TEST_F(SettingsTest, AFileOverridesOnlyWhatItNames) {
    const Settings read(
        fileWith(R"({"leaderboard": {"address": "http://a"}, "pages.store": "b"})"));
    EXPECT_EQ(read.text("leaderboard.address"), "http://a");
    EXPECT_EQ(read.text("pages.store"), "b");
    EXPECT_EQ(read.text("leaderboard.secret"), "");
}

TEST_F(SettingsTest, AMalformedFileIsOneLineThatNamesItAndQuotesNothing) {
    const auto oneLine = ThrowsMessage<std::runtime_error>(
        AllOf(HasSubstr(folder.path()), Not(HasSubstr("\n")), Not(HasSubstr("hunter2"))));
    // Must run before the loop below: nothing has written the file yet, and the first fileWith
    // creates it.
    EXPECT_THAT([&] { Settings missing(file); }, oneLine);
    EXPECT_THAT([&] { Settings notAFile(folder.path()); }, oneLine);
    // A wrong top-level type, a text cut off midway, a string where a group belongs, a number
    // where a text belongs, and 1e999, which is beyond the range of a double.
    for (const char* text :
         {"", "[]", R"({"leaderboard": {"secret": "hunter2)", R"({"leaderboard": "hunter2"})",
          R"({"leaderboard": {"address": 5}})", R"({"a": {"b": 1e999}})"}) {
        EXPECT_THAT([&] { Settings malformed(fileWith(text)); }, oneLine) << text;
    }
}

TEST(Assets, AMissingOneIsNamed) {
    EXPECT_THAT([] { readAsset("no/such.svg"); },
                ThrowsMessage<MissingAsset>(HasSubstr("no/such.svg")));
}

TEST(Calendar, ReadsAndWritesIso8601) {
    // Larger than 2,147,483,647, the most that a signed 32-bit count of seconds can hold.
    constexpr Timestamp kPast2038 = 2'208'988'805;
    EXPECT_EQ(formatTimestamp(kPast2038), "2040-01-01T00:00:05Z");
    // An offset is taken off to reach UTC: 05:30:05 less 5:30 is 00:00:05, and 23:00:05.250 plus
    // one hour is 00:00:05 on the next day, with the fraction dropped.
    for (const char* text :
         {"2040-01-01T00:00:05Z", "2040-01-01T05:30:05+05:30", "2039-12-31T23:00:05.250-01:00"}) {
        EXPECT_EQ(parseTimestamp(text), kPast2038) << text;
    }
    for (const char* text :
         {"", "1/2/2040 00:00:05", "2040-13-01T00:00:05Z", "2040-01-01T00:00:05Zx"}) {
        EXPECT_EQ(parseTimestamp(text), std::nullopt) << text;
    }
}

TEST(Calendar, ATimeThatIsUnreadableOrInTheFutureCountsAsNow) {
    const std::string earlier = Calendar().nowText();
    const Calendar tomorrow(86400);
    // The two calendars differ by 86400 seconds, one day; the tolerance covers the time that
    // passes between both readings.
    EXPECT_NEAR(tomorrow.secondsSince(earlier), 86400, 60);
    EXPECT_EQ(tomorrow.secondsSince("soon"), 0);
    // A future time gives 0 and not a negative count.
    EXPECT_EQ(tomorrow.secondsSince("2999-01-01T00:00:00Z"), 0);
}

TEST(Device, OpensOnlyWebAddresses) {
    const LogCapture log;
    Device simulated;
    EXPECT_TRUE(simulated.openPage("https://example.org/game"));
    for (const char* address : {"", "file:///bin/sh", "--help"})
        EXPECT_FALSE(simulated.openPage(address)) << address;
}

}  // namespace
}  // namespace engine::test
