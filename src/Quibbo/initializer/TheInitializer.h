#pragma once
// Runs the start-up modules one at a time in their set order, parking those that need the internet while offline.

#include <deque>
#include <memory>
#include <vector>

#include "Quibbo/initializer/ModuleInitializer.h"
#include "engine/scene/Handle.h"
#include "utilities/SingletonComponent.h"

namespace Quibbo::Initializer {

/// The start-up of the outside services. A pass takes modules from the front of one queue, waits for each report,
/// and re-queues failures that may retry; modules needing the internet while offline wait in a second queue, which
/// a check every INTERNET_CHECK_TIME seconds moves back once the connection is there.
class TheInitializer : public utilities::SingletonComponent<TheInitializer> {
public:
    static constexpr double INTERNET_CHECK_TIME = 30;

    static void Describe(engine::Type<TheInitializer>& type) {
        type.Field("_moduleInitializers", &TheInitializer::_moduleInitializers);
    }

    std::vector<engine::Handle<ModuleInitializer>> _moduleInitializers;

    size_t QueuedCount() const { return queue_.size(); }
    size_t ParkedCount() const { return parked_.size(); }
    /// Passes now running (two may run side by side).
    int RunningPasses() const { return runningPasses_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Pass();
    void CheckParked();

    std::deque<engine::Handle<ModuleInitializer>> queue_;
    std::deque<engine::Handle<ModuleInitializer>> parked_;
    double startTime_ = 0;
    int runningPasses_ = 0;
};

}  // namespace Quibbo::Initializer
