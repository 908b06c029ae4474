#pragma once
// The app's online services start-up (accounts, cloud data). The local provider has nothing to reach.

#include <functional>
#include <string>

#include "platform/services/Consent.h"
#include "platform/services/Post.h"

namespace platform::services {

class OnlineServices {
public:
    virtual ~OnlineServices() = default;
    /// Starts the services in `environment`; `done` is posted with an error or none.
    virtual void Initialize(const std::string& environment, std::function<void(ServiceError)> done) = 0;
};

/// Nothing to start on the device: done on the next frame.
class LocalOnlineServices : public OnlineServices {
public:
    explicit LocalOnlineServices(Post post) : post_(std::move(post)) {}
    void Initialize(const std::string&, std::function<void(ServiceError)> done) override {
        if (done) post_([done] { done(std::nullopt); });
    }

private:
    Post post_;
};

}  // namespace platform::services
