/*
 * Enters the kit's components and their data types in the engine's type registry, each under a
 * dotted name. Most names are put together from one of three prefixes and a short type name, and
 * the rest are written in full. The registered name is a string apart from the C++ type, so
 * renaming or moving a class does not change it. A new type needs its header included here and an
 * Add of its own.
 */
#include "BexaBase/GameUtils/Register.h"

#include "BexaBase/GameUtils/AnimationEventEntry.h"
#include "BexaBase/GameUtils/AutoScroll.h"
#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Counter.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/EraserHoverAction.h"
#include "BexaBase/GameUtils/ForcepsHoverAction.h"
#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "BexaBase/GameUtils/IdleDragHint.h"
#include "BexaBase/GameUtils/ParticleEffectsHelper.h"
#include "BexaBase/GameUtils/PhotoTemplateWrapper.h"
#include "BexaBase/GameUtils/Pickup.h"
#include "BexaBase/GameUtils/ScaleSpriteToScreen.h"
#include "BexaBase/GameUtils/ScreenShotManager.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "BexaBase/GameUtils/SwipeDetection.h"
#include "BexaBase/GameUtils/Tappable.h"
#include "BexaBase/GameUtils/TimerHoverAction.h"
#include "BexaBase/GameUtils/Trigger.h"
#include "BexaBase/GameUtils/TriggerHoverAction.h"
#include "BexaBase/GameUtils/TriggerZone.h"

namespace BexaBase::GameUtils {

void Register() {
    auto& r = engine::Registry::Instance();
    // Each prefix ends in a dot because the two parts are joined with nothing between them: kHover
    // with "TimerHoverAction" gives
    // "BexaBase.GameUtils.Scripts.Basic.HoverAction.TimerHoverAction".
    constexpr const char* kScripts = "BexaBase.GameUtils.Scripts.";
    constexpr const char* kBasic = "BexaBase.GameUtils.Scripts.Basic.";
    constexpr const char* kHover = "BexaBase.GameUtils.Scripts.Basic.HoverAction.";
    // The first part is made a std::string because two char pointers cannot be added.
    auto name = [](const char* space, const char* type) { return std::string(space) + type; };

    r.Add<Entity>(name(kScripts, "Entity"));
    r.Add<SpriteRendererGroup>(name(kScripts, "SpriteRendererGroup"));
    // Declared in SpriteRendererGroup.h, so no include carries its name.
    r.Add<SceneLogger>(name(kScripts, "SceneLogger"));
    r.Add<Draggable>(name(kBasic, "Draggable"));
    r.Add<Container>(name(kBasic, "Container"));
    r.Add<Pickup>(name(kBasic, "Pickup"));
    r.Add<TriggerZone>(name(kBasic, "TriggerZone"));
    r.Add<EraserHoverAction>(name(kHover, "EraserHoverAction"));
    r.Add<ForcepsHoverAction>(name(kHover, "ForcepsHoverAction"));
    r.Add<Forceps>(name(kScripts, "Forceps"));
    r.Add<TimerHoverAction>(name(kHover, "TimerHoverAction"));
    r.Add<TriggerHoverAction>(name(kHover, "TriggerHoverAction"));
    r.Add<Trigger>(name(kScripts, "Trigger"));
    r.Add<Tappable>(name(kScripts, "Tappable"));
    // Nested in Counter, but registered without the outer class in its name; the nested types of
    // AnimationEventEntry below follow the same pattern.
    r.Add<Counter::CounterValueEvent>(name(kBasic, "CounterValueEvent"));
    r.Add<Counter>(name(kBasic, "Counter"));
    r.Add<SwipeDetection>(name(kScripts, "SwipeDetection"));
    // This name has no "Scripts" part, so none of the prefixes fits; the same holds for
    // IdleDragHint.
    r.Add<AutoScroll>("BexaBase.GameUtils.AutoScroll");
    r.Add<ScaleSpriteToScreen>(name(kScripts, "ScaleSpriteToScreen"));
    r.Add<AnimationEventEntry::AnimationEventData>(name(kBasic, "AnimationEventData"));
    r.Add<AnimationEventEntry::ClipEventData>(name(kBasic, "ClipEventData"));
    r.Add<AnimationEventEntry>(name(kBasic, "AnimationEventEntry"));
    r.Add<EventData>(name(kBasic, "EventData"));
    r.Add<AnimationEventListHandler>(name(kBasic, "AnimationEventListHandler"));
    r.Add<ParticleEffectOnShow>(name(kBasic, "ParticleEffectOnShow"));
    r.Add<ParticleEffectsHelper>(name(kBasic, "ParticleEffectsHelper"));
    r.Add<HandAnimation>(name(kScripts, "HandAnimation"));
    r.Add<HandTutorialHandler>(name(kScripts, "HandTutorialHandler"));
    r.Add<IdleDragHint>("BexaBase.GameUtils.IdleDragHint");
    r.Add<ScreenShotManager>(name(kScripts, "ScreenShotManager"));
    r.Add<PhotoTemplateWrapper>(name(kScripts, "PhotoTemplateWrapper"));
    // Declared beside the wrapper in PhotoTemplateWrapper.h, so it needs no include of its own.
    r.Add<GetScreenshot>(name(kScripts, "GetScreenshot"));
}

}  // namespace BexaBase::GameUtils
