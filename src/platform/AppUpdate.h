#pragma once
// The in-app update service. A Linux build is updated by its package manager, so the local provider always
// answers that no store update is available.

#include <memory>
#include <string>

namespace platform::AppUpdate {

struct Info {
    bool updateAvailable = false;
    std::string version;
};

/// An asynchronous request; `done` turns true on a later call of the service (never inside the request).
struct Request {
    bool done = false;
    bool ok = false;
    Info info;
};

std::shared_ptr<Request> RequestInfo();
std::shared_ptr<Request> StartImmediateUpdate(const Info& info);

}  // namespace platform::AppUpdate
