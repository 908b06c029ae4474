#pragma once
// The framework operations the scene kit needs that the facade does not offer yet; the app wires them at start-up.

#include <functional>

namespace SceneKit {

struct FrameworkHooks {
    using Action = std::function<void()>;
    /// Shows the grown-ups' gate and calls `onAccessGranted` when it is passed.
    static std::function<void(Action onAccessGranted)> ShowParentalGate;
    /// Opens the framework's settings panel.
    static std::function<void()> ShowSettings;
};

}  // namespace SceneKit
