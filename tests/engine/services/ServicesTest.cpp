/*
 * Covers three services that deal with the outside: reading and writing dates, opening links, and
 * HTTP transfers. The date and link tests call their types directly, with a simulated device that
 * records opened links and notices to the player. The web tests send real requests to a loopback
 * server, which is told its answer beforehand and keeps the requests it got.
 */
#include <gmock/gmock.h>

#include "desktop/simulation/SimulatedPlatform.h"
#include "support/LoopbackServer.h"
#include "support/TestRun.h"

namespace qh {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(DateTime, ReadsBackWhatItWritesAndNothingElse) {
    const auto leapDay = DateTime::FromIso8601("2028-02-29T23:59:58Z");
    ASSERT_TRUE(leapDay);
    // Seconds since the start of 1970 in UTC.
    EXPECT_EQ(leapDay->seconds, 1'835'481'598);
    EXPECT_EQ(leapDay->Year(), 2028);
    // 24 hours lead to 1 March at the same time, and the 25th crosses midnight into 2 March.
    EXPECT_EQ(leapDay->PlusHours(25).ToIso8601(), "2028-03-02T00:59:58Z");

    // In turn: nothing, 29 February in a common year, month 13, hour 24, no closing Z, a sign in
    // the year, and another notation.
    for (const char* text : {"", "2027-02-29T00:00:00Z", "2028-13-01T00:00:00Z", "2028-01-01T24:00:00Z",
                             "2028-01-01T00:00:00", "-028-01-01T00:00:00Z", "01.02.2028 10:00:00"}) {
        EXPECT_FALSE(DateTime::FromIso8601(text)) << text;
    }
}

TEST(Device, OpensOnlyWebAndStoreAddresses) {
    SimulatedDevice device;
    for (const char* address : {"", "https://", "https:///etc", "file:///etc/passwd", "/bin/sh", "--help",
                                "javascript:alert(1)", "https://example.org/a b", "https://example.org/\nrm"}) {
        EXPECT_FALSE(device.OpenLink(address)) << address;
    }
    EXPECT_TRUE(device.OpenLink("https://example.org/policy?a=1&b=2"));
    EXPECT_TRUE(device.OpenLink("market://details?id=com.quillhaven"));
    EXPECT_EQ(device.openedLinks.size(), 2);
    // One notice for each of the nine refused addresses and none for the two that opened.
    EXPECT_EQ(device.notices.size(), 9);
}

TEST(Device, TellsThePlayerOfALinkThatNothingOpens) {
    SimulatedDevice device;
    // The address is of an accepted kind, so the failure comes from the device and not from the
    // check of the address.
    device.linksOpen = false;
    EXPECT_FALSE(device.OpenLink("market://details?id=com.quillhaven"));
    ASSERT_EQ(device.notices.size(), 1);
    EXPECT_EQ(device.notices[0].key, "noticeLinkFailed");
    EXPECT_EQ(device.notices[0].English(), "This link cannot be opened here:\nmarket://details?id=com.quillhaven");
}

class Web : public testing::Test {
protected:
    // Transfers move on with the frames, so this steps until the transfer is done, whether it
    // succeeded or failed. The loop has no limit of its own.
    HttpTransfer Finish(HttpRequest request) {
        const auto transfer = run.GetPlatform().GetHttp().Send(std::move(request));
        while (!transfer->done) {
            run.Step();
        }
        return *transfer;
    }

    // Declared before the run, so it is destroyed after it and still stands while the run shuts
    // down.
    LoopbackServer server;
    TestRun run;
};

TEST_F(Web, DownloadsAndPostsEscapedForms) {
    server.Answer(200, "hello");
    const HttpTransfer download = Finish({.url = server.Url("/file")});
    EXPECT_TRUE(download.Succeeded()) << download.error;
    EXPECT_EQ(download.body, "hello");
    EXPECT_EQ(download.progress, 1);

    // The answer set above serves this request too. An & or = inside a value must be escaped, or
    // "1&b=2" would arrive as a second field b.
    EXPECT_TRUE(Finish({.url = server.Url("/form"), .form = {{"a", "1&b=2"}, {"c d", "e"}}}).Succeeded());
    EXPECT_THAT(server.Requests(), ElementsAre(StartsWith("GET /file "),
                                               AllOf(StartsWith("POST /form "), EndsWith("a=1%26b%3D2&c%20d=e"))));
}

TEST_F(Web, FailsOnErrorsOversizedAnswersAndOtherProtocols) {
    server.Answer(404, "gone");
    EXPECT_FALSE(Finish({.url = server.Url("/")}).Succeeded());

    // One byte over the limit is enough to fail, and the part already received is not handed out.
    server.Answer(200, std::string(101, 'x'));
    const HttpTransfer oversized = Finish({.url = server.Url("/"), .maxBytes = 100});
    EXPECT_THAT(oversized.error, HasSubstr("longer than 100 bytes"));
    EXPECT_EQ(oversized.body, "");

    const std::string localFile = "file://" + TestRun::ShippedContent() + "/templates/services.yaml";
    EXPECT_FALSE(Finish({.url = localFile}).Succeeded());
    // The refusal of file addresses must also hold when a server redirects to one.
    server.Answer(302, "", "Location: " + localFile + "\r\n");
    EXPECT_FALSE(Finish({.url = server.Url("/")}).Succeeded());
}

}  // namespace
}  // namespace qh
