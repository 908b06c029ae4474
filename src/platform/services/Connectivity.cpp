/*
 * Asks for headers alone and passes on how the request ended. A 404 arrives as ProtocolError,
 * which still shows that a server answered.
 */
#include "platform/services/Connectivity.h"

namespace platform::services {

void HttpConnectivity::Probe(double timeoutSeconds, std::function<void(ProbeAnswer)> done) {
    HttpRequest request;
    request.method = HttpMethod::Head;
    request.url = url_;
    request.timeoutSeconds = timeoutSeconds;
    client_.Send(std::move(request), [done = std::move(done)](const HttpResponse& response) {
        if (done) done({response.outcome, response.timedOut});
    });
}

}  // namespace platform::services
