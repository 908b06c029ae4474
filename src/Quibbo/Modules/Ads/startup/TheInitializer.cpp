/*
 * Copies the configured modules into a queue at start and drains it in a single routine, which
 * waits for one module's report before it takes the next.
 */
#include "Quibbo/Modules/Ads/startup/TheInitializer.h"

#include <memory>

namespace Quibbo {

void TheInitializer::Start() {
    for (auto& module : _moduleInitializers) queue_.push_back(module);
    StartRoutine(Pass());
}

engine::Routine TheInitializer::Pass() {
    while (!queue_.empty()) {
        engine::Handle<ModuleInitializer> module = queue_.front();
        queue_.pop_front();
        if (!module) continue;
        // Shared with both callbacks, so the flag outlives whichever side finishes first.
        auto done = std::make_shared<bool>(false);
        engine::Handle<TheInitializer> self(this);
        module->Initialize([done] { *done = true; },
                           [done, module, self] {
                               // Queued again before the flag is set, so the loop finds the retry
                               // when it wakes.
                               if (self && module && module->RetryOnFailure) self->queue_.push_back(module);
                               *done = true;
                           });
        const engine::Wait reported = engine::Until([done] { return *done; });
        co_await reported;
    }
}

}  // namespace Quibbo
