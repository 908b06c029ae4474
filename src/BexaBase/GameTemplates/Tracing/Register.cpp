/*
 * Enters the tracing components in the engine's registry, each under a dotted name made of one
 * shared prefix and a literal. Every call pairs a C++ type with its name, so the types must be
 * complete here, which is why their headers are included.
 */
#include "BexaBase/GameTemplates/Tracing/Register.h"

#include "BexaBase/GameTemplates/Tracing/ConnectTheDots.h"
#include "BexaBase/GameTemplates/Tracing/EvadeAndCollect.h"
#include "BexaBase/GameTemplates/Tracing/PathTracing.h"
#include "BexaBase/GameTemplates/Tracing/ScratchCardManager.h"
#include "BexaBase/GameTemplates/Tracing/TraceCues.h"
#include "BexaBase/GameTemplates/Tracing/TraceDemo.h"
#include "BexaBase/GameTemplates/Tracing/TracingGameManager.h"
#include "BexaBase/GameTemplates/Tracing/VoxelMap.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::Tracing {

void Register() {
    auto& r = engine::Registry::Instance();
    // A std::string, so that + can join it to each literal below. The dots are part of the
    // registered name and are separate from the C++ namespace: renaming a class or moving it to
    // another namespace leaves its registered name as it was until the literal here changes too.
    const std::string space = "BexaBase.GameTemplates.Tracing.";
    r.Add<TracingGameManager>(space + "TracingGameManager");
    r.Add<TraceCues>(space + "TraceCues");
    r.Add<CTDPen>(space + "CTDPen");
    r.Add<CTDHandler>(space + "CTDHandler");
    r.Add<ScratchCardManager>(space + "ScratchCardManager");
    r.Add<TracingCharacterController>(space + "TracingCharacterController");
    r.Add<DrawingSwipeHandler>(space + "DrawingSwipeHandler");
    r.Add<PathTracingGameHandler>(space + "PathTracingGameHandler");
    r.Add<PathTracingObstacle>(space + "PathTracingObstacle");
    r.Add<EvadeAndCollectTracingCharacterController>(space + "EvadeAndCollectTracingCharacterController");
    r.Add<EvadeAndCollectDrawSwipeHandler>(space + "EvadeAndCollectDrawSwipeHandler");
    r.Add<EvadeAndCollectPathTracingGameHandler>(space + "EvadeAndCollectPathTracingGameHandler");
    r.Add<Background>(space + "Background");
    r.Add<TraceDemo>(space + "TraceDemo");
    r.Add<VoxelGrid>(space + "VoxelGrid");
    r.Add<VoxelMap>(space + "VoxelMap");
    r.Add<VoxelEditor>(space + "VoxelEditor");
}

}  // namespace BexaBase::GameTemplates::Tracing
