/*
 * Ties the engine's parts together in two steps: RegisterEngineTypes puts the component and data
 * types in the shared Registry under their "Engine." names, and InstallStages hooks the per-frame
 * work into a World. Input, physics, tweens, animation and UI each add their own part, so a new
 * subsystem with types or frame work is joined up here.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraModule.h"
#include "engine/data/Type.h"
#include "engine/paint/PaintModule.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/KeepInView.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render3d/Render3D.h"
#include "engine/scene/MainThread.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/RestWhenIdle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiModule.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterEngineTypes() {
    auto& registry = Registry::Instance();
    // Object's operation is added by hand through the Type wrapper, which lets data call SetActive
    // by name.
    Type<Object> object(registry.Add<Object>("Engine.Object"));
    object.Operation("SetActive", &Object::SetActive);
    registry.Add<Camera>("Engine.Camera");
    registry.Add<KeepInView>("Engine.KeepInView");
    registry.Add<SpriteRenderer>("Engine.SpriteRenderer");
    registry.Add<SortingGroup>("Engine.SortingGroup");
    registry.Add<ParticleSystem>("Engine.ParticleSystem");
    // The two key types are registered ahead of Gradient, and all three are plain entries beside
    // the components.
    registry.Add<ColorKey>("Engine.ColorKey");
    registry.Add<AlphaKey>("Engine.AlphaKey");
    registry.Add<Gradient>("Engine.Gradient");
    registry.Add<TrailRenderer>("Engine.TrailRenderer");
    registry.Add<SpriteMask>("Engine.SpriteMask");
    registry.Add<AudioSource>("Engine.AudioSource");
    registry.Add<Button>("Engine.Button");
    registry.Add<TweenAnimation>("Engine.TweenAnimation");
    registry.Add<RestWhenIdle>("Engine.RestWhenIdle");
    registry.Add<VideoPlayer>("Engine.VideoPlayer");
    // These subsystems register their own types, so their names are found in their own Register
    // functions rather than in this list.
    physics2d::Register();
    physics3d::Register();
    render3d::Register();
    animation::Register();
    RegisterUiTypes();
    paint::Register();
    camera::Register();
}

void InstallStages(World& world) {
    // Work queued for the main thread is run in the input stage, at a fixed point of the frame
    // instead of in the middle of another stage.
    world.AddStage(Stage::Input, [] { MainThread::Drain(); });
    physics2d::Install(world);
    physics3d::Install(world);
    world.AddStage(Stage::Tweens, [&world] {
        // Both clocks are read afresh at each step, and the runner gets the scaled and the
        // unscaled time together. The runner is a single shared instance, so each world given
        // these stages steps the same tweens.
        tween::Runner::Instance().Step(world.Time().deltaTime, world.Time().unscaledDeltaTime);
    });
    animation::Install(world);
    InstallUi(world);
}

}  // namespace engine
