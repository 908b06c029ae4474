#include "platform/AppUpdate.h"

namespace platform::AppUpdate {

std::shared_ptr<Request> RequestInfo() {
    // No store to ask: the request fails at once, which the caller treats as "nothing to do".
    auto request = std::make_shared<Request>();
    request->done = true;
    return request;
}

std::shared_ptr<Request> StartImmediateUpdate(const Info& info) {
    auto request = std::make_shared<Request>();
    request->info = info;
    request->done = true;
    return request;
}

}  // namespace platform::AppUpdate
