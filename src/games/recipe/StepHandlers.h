#pragma once
// The recipe root's two step starters: drag steps and tracing steps by index.

#include <vector>

#include "BexaBase/GameTemplates/Tracing/TracingGameManager.h"
#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "games/recipe/CookingDragSetup.h"

/// Arms the recipe's drag steps by index.
class DraggingGameHandler : public engine::Component {
public:
    static void Describe(engine::Type<DraggingGameHandler>& type) {
        type.Field("_draggingGames", &DraggingGameHandler::_draggingGames)
            .Operation("LoadDraggingGame", &DraggingGameHandler::LoadDraggingGame);
    }
    void LoadDraggingGame(int index);

    std::vector<engine::Handle<CookingDragSetup>> _draggingGames;
};

/// Shows a tracing step by index; its completion hides it and lets the recipe animation go on.
class TracingGameHandler : public engine::Component {
public:
    static void Describe(engine::Type<TracingGameHandler>& type) {
        type.Field("_animator", &TracingGameHandler::_animator)
            .Field("_tracingGames", &TracingGameHandler::_tracingGames)
            .Operation("LoadTracingGame", &TracingGameHandler::LoadTracingGame);
    }
    void LoadTracingGame(int index);

    engine::Handle<engine::Animator> _animator;
    std::vector<engine::Handle<BexaBase::GameTemplates::Tracing::TracingGameManager>> _tracingGames;
};

namespace Bakery {
/// The bakery scenes' copy of the tracing starter, reached from their bindings and clip events.
class TracingGameHandler : public ::TracingGameHandler {
public:
    static void Describe(engine::Type<TracingGameHandler>& type) { type.Base<::TracingGameHandler>(); }
};
}  // namespace Bakery
