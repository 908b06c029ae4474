/*
 * Binds the kit's types to string names in the engine's shared registry, one Add call per type.
 * The prefix in a name need not mirror the C++ scope: the breakables, button effects and relays
 * are declared in the global namespace yet registered under SceneKit.
 */
#include "SceneKit/Register.h"

#include "SceneKit/AnimationKeys.h"
#include "SceneKit/Breakables.h"
#include "SceneKit/ButtonEffects.h"
#include "SceneKit/FloatingEffects.h"
#include "SceneKit/Relays.h"
#include "SceneKit/SceneTag.h"
#include "SceneKit/ScreenTransition.h"
#include "SceneKit/SliderControls.h"
#include "SceneKit/SliderHandler.h"
#include "SceneKit/TestHooks.h"
#include "engine/data/Type.h"

namespace SceneKit {

// Keeps no record of having run, so a second call repeats every Add on the same registry.
void Register() {
    auto& registry = engine::Registry::Instance();
    // The names are separate literals, so renaming a C++ class leaves its registered name as it
    // was. Changing a literal does the reverse: a lookup by the old name no longer finds the type.
    registry.Add<SceneTag>("SceneKit.SceneTag");
    registry.Add<TransitionSettings>("SceneKit.TransitionSettings");
    registry.Add<ScreenTransition>("SceneKit.ScreenTransition");
    registry.Add<UIFloatingEffect>("SceneKit.UIFloatingEffect");
    registry.Add<BalloonEffect>("SceneKit.BalloonEffect");
    // These three carry their own namespace as the prefix, unlike the two floating effects above,
    // which are global classes named under SceneKit.
    registry.Add<Zub::GameUtils::FloatingEffect2D>("Zub.GameUtils.FloatingEffect2D");
    registry.Add<Zub::GameUtils::FloatingEffect3D>("Zub.GameUtils.FloatingEffect3D");
    registry.Add<Zub::GameUtils::FloatingEffectUI>("Zub.GameUtils.FloatingEffectUI");
    registry.Add<UIButtonShineEffect>("SceneKit.UIButtonShineEffect");
    registry.Add<UIShadowEffect>("SceneKit.UIShadowEffect");
    registry.Add<SliderHandler>("SceneKit.SliderHandler");
    registry.Add<RotateWithSlider>("SceneKit.RotateWithSlider");
    registry.Add<ScaleWithSlider>("SceneKit.ScaleWithSlider");
    registry.Add<ObjectController>("SceneKit.ObjectController");
    registry.Add<ObjectSpawner>("SceneKit.ObjectSpawner");
    registry.Add<DestroyAllObjects>("SceneKit.DestroyAllObjects");
    registry.Add<AnimStateEntry>("SceneKit.AnimStateEntry");
    registry.Add<AnimDataHolder>("SceneKit.AnimDataHolder");
    registry.Add<ActiveAnimatorControl>("SceneKit.ActiveAnimatorControl");
    registry.Add<ClickHandler>("SceneKit.ClickHandler");
    registry.Add<DragDropHandler>("SceneKit.DragDropHandler");
    registry.Add<TouchHandler>("SceneKit.TouchHandler");
    registry.Add<GameEvent>("SceneKit.GameEvent");
    registry.Add<RigidBodyTriggers>("SceneKit.RigidBodyTriggers");
    // Development-scene hooks: registered so a test scene can use them; no shipped content does.
    registry.Add<TestingPluginHandler>("SceneKit.TestingPluginHandler");
    registry.Add<Test>("SceneKit.Test");
}

}  // namespace SceneKit
