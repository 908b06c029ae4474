#pragma once
// Runs the start-up modules one after another, in the order given in content.

#include <deque>
#include <vector>

#include "Quibbo/Modules/Ads/startup/ModuleInitializer.h"
#include "engine/scene/Routine.h"

namespace Quibbo {

/// Starts each module once the one before it has reported; a failed module is queued again at the back when it
/// asks to be retried.
class TheInitializer : public engine::Component {
public:
    static void Describe(engine::Type<TheInitializer>& type) {
        type.Field("_moduleInitializers", &TheInitializer::_moduleInitializers);
    }

    std::vector<engine::Handle<ModuleInitializer>> _moduleInitializers;

protected:
    void Start() override;

private:
    engine::Routine Pass();
    std::deque<engine::Handle<ModuleInitializer>> queue_;
};

}  // namespace Quibbo
