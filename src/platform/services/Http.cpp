/*
 * Runs HTTP requests through libcurl, with one thread for each accepted Send. The thread blocks in
 * Perform, then posts the response. The mutex guards the worker list, and the shared abort flag
 * lets Shutdown cut transfers short before joining their threads. Finished threads are joined by
 * the next Send, and after Shutdown the client accepts no more requests.
 */
#include "platform/services/Http.h"

#include <curl/curl.h>

#include <cmath>

namespace platform::services {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

// What the curl callbacks share with Perform. The two pointers are borrowed, which holds because
// Perform blocks until the transfer has ended.
struct Transfer {
    const HttpRequest* request;
    const std::atomic<bool>* abort;
    std::string body;
    bool tooLong = false;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // With a limit of 1000, 900 bytes held and 200 arriving make 1100, so the piece is refused
    // whole and body stays at 900. Reaching the limit exactly is allowed.
    if (transfer->body.size() + bytes > transfer->request->maxBodyBytes) {
        transfer->tooLong = true;
        return 0;  // ends the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// Polled about once a second even while nothing arrives, and often while data flows: lets shutdown end a request.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero result makes curl abort the transfer.
    return static_cast<Transfer*>(user)->abort->load() ? 1 : 0;
}

bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

const char* HttpOutcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Success:
            return "Success";
        case HttpOutcome::ConnectionError:
            return "ConnectionError";
        case HttpOutcome::ProtocolError:
            return "ProtocolError";
        case HttpOutcome::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

HttpClient::HttpClient(Post post) : post_(std::move(post)) {}

HttpClient::~HttpClient() { Shutdown(); }

HttpResponse HttpClient::Perform(const HttpRequest& request, const std::atomic<bool>& abort) {
    // A local static is set up once even if several threads arrive together, and before any of
    // them creates a handle.
    static CurlGlobal global;
    HttpResponse response;
    if (!IsWebAddress(request.url)) {
        response.error = "only http and https addresses are requested";
        return response;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "no HTTP handle";
        return response;
    }
    Transfer transfer{&request, &abort, {}, false};
    // Zeroed so that an empty text later means curl gave no detail. It must live as long as the
    // handle uses it.
    char errorText[CURL_ERROR_SIZE] = {};
    // 2.5 seconds becomes 2500. A result of 0, as from 0.0004 seconds, means no overall time limit
    // to curl.
    const long timeoutMs = std::lround(request.timeoutSeconds * 1000);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // Keeps curl from using signals for its timeouts, which would not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Redirects may not leave http and https.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Curl leaves progress reports off by default; without this OnProgress would not be called and
    // Shutdown would have to wait for the timeout.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (request.method == HttpMethod::Head) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);

    response.body = std::move(transfer.body);
    response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    // Curl reports a 404 as OK, so the status is tested separately. Among failures, a body over
    // the limit is a DataProcessingError, while a timeout counts as ConnectionError even if a
    // status had already arrived.
    if (code == CURLE_OK) {
        response.outcome = response.status >= 400 ? HttpOutcome::ProtocolError : HttpOutcome::Success;
    } else if (transfer.tooLong || code == CURLE_WEIRD_SERVER_REPLY || code == CURLE_UNSUPPORTED_PROTOCOL ||
               code == CURLE_PARTIAL_FILE || code == CURLE_BAD_CONTENT_ENCODING ||
               (response.status > 0 && !response.timedOut)) {
        // The server answered, but not with something usable.
        response.outcome = HttpOutcome::DataProcessingError;
    } else {
        response.outcome = HttpOutcome::ConnectionError;
    }
    if (code != CURLE_OK) response.error = errorText[0] ? errorText : curl_easy_strerror(code);
    if (response.outcome == HttpOutcome::ProtocolError) response.error = "status " + std::to_string(response.status);
    return response;
}

void HttpClient::Send(HttpRequest request, Done done) {
    const std::lock_guard lock(mutex_);
    Reap();
    // After Shutdown the request is dropped and done is not called.
    if (abort_->load()) return;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The thread takes copies of what it needs and does not capture the client itself.
    std::thread thread([request = std::move(request), done = std::move(done), post = post_, abort = abort_, finished] {
        HttpResponse response = Perform(request, *abort);
        // A response that comes in during shutdown is discarded.
        if (!abort->load() && done) post([done, response = std::move(response)] { done(response); });
        // Set last, so the join in Reap waits for no more than the thread's final steps.
        finished->store(true);
    });
    workers_.push_back({std::move(thread), std::move(finished)});
}

void HttpClient::Shutdown() {
    std::vector<Worker> workers;
    {
        const std::lock_guard lock(mutex_);
        // Set under the same lock that Send holds, so no worker can be added after the list is
        // taken. The joins then run without the lock. A second call finds an empty list, so the
        // destructor may follow an explicit Shutdown.
        abort_->store(true);
        workers.swap(workers_);
    }
    for (auto& worker : workers)
        if (worker.thread.joinable()) worker.thread.join();
}

void HttpClient::Reap() {
    std::erase_if(workers_, [](Worker& worker) {
        if (!worker.finished->load()) return false;
        // Destroying a thread that is still joinable ends the program, so the join has to come
        // before the erase.
        worker.thread.join();
        return true;
    });
}

}  // namespace platform::services
