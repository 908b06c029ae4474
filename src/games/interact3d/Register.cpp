/*
 * Enters the family's classes in the engine registry, each under a fixed dotted name. The names
 * follow the namespace path, so BexaCore3d::Utils::FlipObject is entered as
 * "BexaCore3d.Utils.FlipObject". They are separate string literals: renaming or moving a class in
 * C++ leaves its registered name as it was, and a lookup by name depends on that text alone.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/interact3d/AudioSourceWrapper.h"
#include "games/interact3d/CameraHorizontalMovement.h"
#include "games/interact3d/ChangeParticleEffectColor.h"
#include "games/interact3d/CheckpointManager.h"
#include "games/interact3d/ClickHandler.h"
#include "games/interact3d/CollisionDetection.h"
#include "games/interact3d/DragDropHandler.h"
#include "games/interact3d/EventListManager.h"
#include "games/interact3d/ExtendMeshBound.h"
#include "games/interact3d/FlipObject.h"
#include "games/interact3d/MixingHandler.h"
#include "games/interact3d/RotateObject.h"
#include "games/interact3d/TweenExtensions.h"

namespace games::interact3d {

void Register() {
    using namespace BexaCore3d;
    using namespace BexaCore3d::Utils;
    using namespace BexaCore3d::Utils::TweenExtensions;
    auto& registry = engine::Registry::Instance();
    registry.Add<CollisionDetection>("BexaCore3d.CollisionDetection");
    registry.Add<DragDropHandler>("BexaCore3d.DragDropHandler");
    registry.Add<ClickHandler>("BexaCore3d.ClickHandler");
    // Not a component, but the element type of EventListManager's EventList field, so it has an
    // entry of its own.
    registry.Add<EventData>("BexaCore3d.EventData");
    registry.Add<EventListManager>("BexaCore3d.EventListManager");
    registry.Add<CameraHorizontalMovement>("BexaCore3d.Utils.CameraHorizontalMovement");
    registry.Add<MixingHandler>("BexaCore3d.Utils.MixingHandler");
    registry.Add<RotateObject>("BexaCore3d.Utils.RotateObject");
    registry.Add<FlipObject>("BexaCore3d.Utils.FlipObject");
    // Likewise a plain struct, held by value in CheckpointManager's Checkpoints.
    registry.Add<Checkpoint>("BexaCore3d.Utils.Checkpoint");
    registry.Add<CheckpointManager>("BexaCore3d.Utils.CheckpointManager");
    registry.Add<ChangeParticleEffectColor>("BexaCore3d.Utils.ChangeParticleEffectColor");
    registry.Add<ExtendMeshBound>("BexaCore3d.Utils.ExtendMeshBound");
    registry.Add<AudioSourceWrapper>("BexaCore3d.Utils.AudioSourceWrapper");
    // The tween classes carry one more name level, TweenExtensions, after Utils.
    registry.Add<TweenDisabler>("BexaCore3d.Utils.TweenExtensions.TweenDisabler");
    registry.Add<TweenImageFill>("BexaCore3d.Utils.TweenExtensions.TweenImageFill");
    registry.Add<TweenPositionProvider>("BexaCore3d.Utils.TweenExtensions.TweenPositionProvider");
}

}  // namespace games::interact3d
