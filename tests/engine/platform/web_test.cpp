/*
 * Checks URL escaping, then runs requests and pings through the engine's client and network
 * against a fake server. A test first tells the server what to answer, then starts requests and
 * polls the client until none is open. The outcome is read from the request handle, while the
 * server's own list shows what really reached it.
 */
#include "engine/platform/web.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/platform/network.hpp"
#include "support/fake_server.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace engine::test {
namespace {

struct WebTest : testing::Test {
    // Fixed so that the outcome doesn't hang on the network of the machine that runs the tests.
    WebTest() { network.fixReachability(Reachability::LocalNetwork); }

    // Has no limit of its own: it ends when each request and ping has finished or timed out.
    // Release a held path first, or give the request a short timeout.
    void drain() {
        for (; client.openRequests() > 0 || network.openPings() > 0; std::this_thread::yield())
            client.poll();
    }
    WebRequest fetch(const std::string& url, float timeout = 10) {
        const WebRequest request = client.get(url, timeout);
        drain();
        return request;
    }

    // Members are destroyed in reverse order, so the client goes before the network and the server
    // it talks to.
    FakeServer server;
    Network network;
    Web client;
};

TEST(EscapeUrl, EscapesTheUnsafeBytesInLowerCase) {
    // The escaping works on UTF-8 bytes: ë is the two bytes C3 AB and gives %c3%ab. A space
    // becomes a plus, which is why a real plus must become %2b below.
    EXPECT_EQ(escapeUrl("Zoë A-z_9.~*()"), "Zo%c3%ab+A-z_9.~*()");
    EXPECT_EQ(escapeUrl("@&;:<>=?\"'/\\!#%+$,{}|^[]`\n\x7F"),
              "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60%0a%7f");
}

TEST_F(WebTest, ReadsABodyAsUtf8AndFollowsARedirect) {
    // EB is ë in ISO-8859-1 but is not valid UTF-8 by itself, so the text comes out right only if
    // the charset in the header is heeded.
    server.answer("/latin", {"Zo\xEB", 200, "text/plain; charset=\"ISO-8859-1\""});
    server.answer("/plain", {"Zoë"});
    server.answer("/moved", {.status = 302, .location = "/plain"});
    for (const char* path : {"/latin", "/plain", "/moved"}) {
        const WebRequest request = fetch(server.address() + path);
        EXPECT_TRUE(request.succeeded()) << path;
        EXPECT_EQ(request.text(), "Zoë") << path;
    }
}

TEST_F(WebTest, AFailureHasAnErrorAndNoBody) {
    server.answer("/refused", {"why", 400});
    // One byte over the limit, the smallest body that must be turned down.
    server.answer("/huge", {std::string(Web::kMostReplyBytes + 1, 'x')});
    server.answer("/trick", {.status = 302, .location = "file:///etc/passwd"});
    const std::string base = server.address();
    // The literals are wrapped in std::string because a braced list in a range-for needs one
    // element type.
    for (const std::string& url :
         {base + "/refused", base + "/huge", base + "/trick", std::string("file:///etc/passwd"),
          std::string("/no/host"), FakeServer().address()}) {
        const WebRequest request = fetch(url);
        EXPECT_FALSE(request.succeeded()) << url;
        EXPECT_NE(request.error(), "") << url;
        EXPECT_EQ(request.text(), "") << url;
    }
}

TEST_F(WebTest, AStallHoldsUpNoPollAndEndsInATimeOut) {
    server.hold("/stall");
    const WebRequest stalled = client.get(server.address() + "/stall");
    while (server.requests().empty()) client.poll();
    // The server has the request by now but holds back its reply. A poll that waited for the reply
    // would hang here.
    client.poll();
    EXPECT_FALSE(stalled.isDone());
    // Must come before drain, which would otherwise wait for a reply that is still held.
    server.release();
    drain();
    EXPECT_TRUE(stalled.succeeded());

    server.hold("/stall");
    EXPECT_THAT(fetch(server.address() + "/stall", 0.05F).error(), testing::HasSubstr("Timeout"));
}

TEST_F(WebTest, SendsWhatNobodyAwaitsButNothingWhileOffline) {
    // The returned handle is dropped at once, yet the request must still go out.
    client.get(server.address() + "/forgotten");
    drain();
    network.fixReachability(Reachability::None);
    EXPECT_FALSE(fetch(server.address() + "/offline").succeeded());
    // ElementsAre matches the whole list, so a request sent while offline would fail here too.
    EXPECT_THAT(server.requests(), testing::ElementsAre("/forgotten"));
}

TEST_F(WebTest, PingsLoopbackAndLetsAFixedReplyTakeItsTime) {
    GameClock clock;
    const Ping real = network.ping("127.0.0.1");
    drain();
    EXPECT_TRUE(real.isDone());

    network.fixPingTime(40);
    const Ping fixed = network.ping("127.0.0.1");
    // Looks after none, one and two frames have begun, and the ping must be unfinished each time.
    // The third beginFrame runs before the time is read below.
    for (int frame = 0; frame < 3; ++frame, clock.beginFrame()) EXPECT_FALSE(fixed.isDone());
    EXPECT_EQ(fixed.milliseconds(), 40);
}

}  // namespace
}  // namespace engine::test
