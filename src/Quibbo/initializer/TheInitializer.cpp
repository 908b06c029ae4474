/*
 * Works through the modules with a routine, Pass, that suspends on each one until it reports.
 * Start fills queue_ and begins the first pass; Update calls CheckParked each time, which moves
 * parked modules back to queue_ and begins another pass if needed. Pass and CheckParked share both
 * queues, and startTime_ holds the time of Start or of the latest check.
 */
#include "Quibbo/initializer/TheInitializer.h"

#include "Quibbo/PluginManager.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace Quibbo::Initializer {

namespace {
double Now(const engine::Component& by) { return by.Time().time; }
}  // namespace

void TheInitializer::Start() {
    for (auto& module : _moduleInitializers) queue_.push_back(module);
    startTime_ = Now(*this);
    StartRoutine(Pass());
}

void TheInitializer::Update() { CheckParked(); }

engine::Routine TheInitializer::Pass() {
    ++runningPasses_;
    // The pass's completion flag, shared with the callbacks it hands out: a late report only sets it.
    auto done = std::make_shared<bool>(false);
    const engine::Handle<TheInitializer> self(this);
    while (!queue_.empty()) {
        engine::Handle<ModuleInitializer> module = queue_.front();
        queue_.pop_front();
        if (!module) continue;  // destroyed while queued
        if (!module->RequiresInternet || PluginManager::HasInternetConnection(nullptr)) {
            *done = false;
            // Each call gets its own latch, so a module reporting twice cannot end a later wait.
            auto reported = std::make_shared<bool>(false);
            auto onSuccess = [done, reported] {
                if (*reported) return;
                *reported = true;
                *done = true;
            };
            auto onFailure = [done, reported, self, module] {
                if (*reported) return;
                *reported = true;
                // Queued before the flag is set, so the pass finds the module when it wakes. It
                // goes to the back: if A fails with B still waiting, B runs next and then A.
                if (self && module && module->RetryOnFailure) self->queue_.push_back(module);
                *done = true;
            };
            // The module may report during this very call, which is why the flag is cleared
            // beforehand.
            module->Initialize(onSuccess, onFailure);
            const engine::Wait finished = engine::Until([done] { return *done; });
            co_await finished;
        } else {
            // Parking happens in the callback, so the module's own OnFailure logs the reason
            // first. There is no wait here; the pass goes straight on to the next module.
            module->OnFailure("No internet connection", [self, module] {
                if (self) self->parked_.push_back(module);
            });
        }
    }
    --runningPasses_;
}

void TheInitializer::CheckParked() {
    if (parked_.empty()) return;
    // Counted from the start or the last check, not from the parking: a module parked at 12
    // seconds waits until 30, counted from Start.
    if (Now(*this) - startTime_ < INTERNET_CHECK_TIME) return;
    startTime_ = Now(*this);
    if (!PluginManager::HasInternetConnection(nullptr)) {
        platform::Write(platform::LogKind::Log, "No internet found, delaying module initialization to next check.");
        return;
    }
    const size_t moved = parked_.size();
    while (!parked_.empty()) {
        queue_.push_back(parked_.front());
        parked_.pop_front();
    }
    // True only if queue_ was empty before the move. With 2 moved onto 1 waiting, 3 is more than 2
    // and the pass already under way takes them. An empty queue may still have a pass waiting on
    // its last module, so two can overlap.
    if (queue_.size() <= moved) StartRoutine(Pass());
}

}  // namespace Quibbo::Initializer
