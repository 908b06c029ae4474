#pragma once
// The connectivity probe: one small request that tells whether the outside can be reached.

#include <functional>
#include <string>

#include "platform/services/Http.h"

namespace platform::services {

/// What one probe found.
struct ProbeAnswer {
    HttpOutcome outcome = HttpOutcome::ConnectionError;
    bool timedOut = false;
};

class Connectivity {
public:
    virtual ~Connectivity() = default;
    /// The address probed, for the log.
    virtual std::string Target() const = 0;
    /// Probes once; `done` is posted when the probe ends.
    virtual void Probe(double timeoutSeconds, std::function<void(ProbeAnswer)> done) = 0;
};

/// Probes with a HEAD request to one http(s) address.
class HttpConnectivity : public Connectivity {
public:
    HttpConnectivity(std::string url, HttpClient& client) : url_(std::move(url)), client_(client) {}
    std::string Target() const override { return url_; }
    void Probe(double timeoutSeconds, std::function<void(ProbeAnswer)> done) override;

private:
    std::string url_;
    HttpClient& client_;
};

}  // namespace platform::services
