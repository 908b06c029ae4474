// HTTP on worker threads against loopback servers: outcomes, answers posted (never run on the worker), prompt
// shutdown with a request in flight.

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "Loopback.h"
#include "ManualPost.h"
#include "platform/services/Http.h"

namespace {

using platform::services::HttpClient;
using platform::services::HttpMethod;
using platform::services::HttpOutcome;
using platform::services::HttpRequest;
using platform::services::HttpResponse;

// Runs one request on the calling thread, with no worker or poster involved and an abort flag that
// stays false, so only the server, the timeout or the body cap (1 MiB by default) decides how it
// ends.
HttpResponse Fetch(const std::string& url, HttpMethod method = HttpMethod::Get, double timeout = 5,
                   size_t maxBody = 1 << 20) {
    const std::atomic<bool> abort{false};
    HttpRequest request;
    request.method = method;
    request.url = url;
    request.timeoutSeconds = timeout;
    request.maxBodyBytes = maxBody;
    return HttpClient::Perform(request, abort);
}

TEST(Http, OutcomesOfEachKindOfServer) {
    loopback::Server ok;
    ok.body = R"({"Country":"russia"})";
    loopback::Server failing;
    failing.status = 500;
    loopback::GarbageServer garbage;
    loopback::Server slow;
    // Requests are held for up to 30 s, far beyond the 0.5 s timeout used below. The server's
    // destructor releases them, so the test does not sit out the hold.
    slow.Hold();
    const std::string absent = "http://127.0.0.1:" + std::to_string(loopback::FreePort()) + "/";

    struct Case {
        const char* what;
        std::string url;
        HttpMethod method;
        double timeout;
        HttpOutcome outcome;
        long status;
    };
    // Status is 0 wherever no valid HTTP answer came. ConnectionError covers a refused connection,
    // a timeout and an address that is not a web one, which is why timedOut is checked separately
    // below.
    const Case cases[] = {
        {"answers", ok.Url("/config.json"), HttpMethod::Get, 5, HttpOutcome::Success, 200},
        {"answers a HEAD", ok.Url(), HttpMethod::Head, 5, HttpOutcome::Success, 200},
        {"an error status is still an answer", failing.Url(), HttpMethod::Head, 5, HttpOutcome::ProtocolError, 500},
        {"garbage", garbage.Url(), HttpMethod::Head, 5, HttpOutcome::DataProcessingError, 0},
        {"nothing listens", absent, HttpMethod::Head, 5, HttpOutcome::ConnectionError, 0},
        {"too slow", slow.Url(), HttpMethod::Head, 0.5, HttpOutcome::ConnectionError, 0},
        {"not a web address", "file:///etc/passwd", HttpMethod::Get, 5, HttpOutcome::ConnectionError, 0},
    };
    for (const auto& c : cases) {
        const HttpResponse response = Fetch(c.url, c.method, c.timeout);
        EXPECT_EQ(c.outcome, response.outcome) << c.what << ": " << response.error;
        EXPECT_EQ(c.status, response.status) << c.what;
    }
    EXPECT_EQ(R"({"Country":"russia"})", Fetch(ok.Url()).body);
    EXPECT_TRUE(Fetch(slow.Url(), HttpMethod::Head, 0.5).timedOut);
    // The body is 20 bytes and the cap is 4, so the fetch fails even though the server answered
    // 200.
    EXPECT_EQ(HttpOutcome::DataProcessingError, Fetch(ok.Url(), HttpMethod::Get, 5, 4).outcome) << "body over the cap";
}

TEST(Http, AnswersArePostedAndRunWhereTheyAreDrained) {
    loopback::Server server;
    loopback::ManualPost post;
    HttpClient client(post.Poster());
    // Stays empty until the callback runs, so an answer that never came cannot pass for one run on
    // this thread.
    std::optional<std::thread::id> ranOn;
    long status = 0;
    client.Send({HttpMethod::Head, server.Url(), 5}, [&](const HttpResponse& r) {
        ranOn = std::this_thread::get_id();
        status = r.status;
    });
    // The drain waits up to 20 s, longer than the request's 5 s timeout, so even a failed request
    // would have been posted by then.
    ASSERT_TRUE(post.DrainOne());
    EXPECT_EQ(std::this_thread::get_id(), ranOn);
    EXPECT_EQ(200, status);
}

TEST(Http, ShutdownAbortsARequestInFlightAndDropsItsAnswer) {
    loopback::Server server;
    server.Hold();  // the server would keep the request for 30 s
    // Declared outside the client's scope, so the queue outlives the client and can be inspected
    // after it is destroyed.
    loopback::ManualPost post;
    bool answered = false;
    {
        HttpClient client(post.Poster());
        // The 60 s timeout is longer than the server's 30 s hold, so neither explains a quick end:
        // only the abort does.
        client.Send({HttpMethod::Get, server.Url(), 60}, [&](const HttpResponse&) { answered = true; });
        while (server.holding == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        client.Shutdown();  // returns once the worker has joined, though the server still holds the request
        // Still holding means that Shutdown did not get its way by waiting for the answer.
        EXPECT_EQ(1, server.holding.load());
        client.Send({HttpMethod::Get, server.Url(), 60}, [&](const HttpResponse&) { answered = true; });
    }
    // Nothing is drained in this test, so the flag alone would miss an answer left in the queue;
    // the empty queue shows that it was dropped.
    EXPECT_EQ(0u, post.Pending());
    EXPECT_FALSE(answered);
    EXPECT_EQ(1, server.requests.load()) << "a request after shutdown is refused";
}

}  // namespace
