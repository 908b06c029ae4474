#pragma once
// Plain HTTP requests on worker threads, with answers delivered through a poster.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/Post.h"

namespace platform::services {

enum class HttpMethod { Head, Get };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    double timeoutSeconds = 10;
    size_t maxBodyBytes = 1 << 20;  // a longer answer ends the request as a data error
};

/// How a request ended; an error status from the server still counts as an answer.
enum class HttpOutcome { Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::ConnectionError;
    long status = 0;  // the server's status code, 0 without an answer
    std::string body;
    std::string error;  // what went wrong, for the log
    bool timedOut = false;
};

/// The name of an outcome, as logged.
const char* HttpOutcomeName(HttpOutcome outcome);

/// Runs each request on a worker thread of its own. Destroying the client aborts what is in flight and joins every
/// worker promptly; answers of aborted requests are dropped, never posted.
class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Post post);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts `request`; `done` is posted once it ends. Only http and https addresses are sent.
    void Send(HttpRequest request, Done done);
    /// Aborts every request in flight and joins the workers; later requests are refused.
    void Shutdown();

    /// The request on the calling thread (the workers' body; tests). `abort` is polled while it runs.
    static HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>& abort);

private:
    void Reap();

    Post post_;
    std::shared_ptr<std::atomic<bool>> abort_ = std::make_shared<std::atomic<bool>>(false);
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::mutex mutex_;
    std::vector<Worker> workers_;
};

}  // namespace platform::services
