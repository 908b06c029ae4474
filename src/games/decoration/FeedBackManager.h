/*
 * Links scene events to a counter: one operation sets the step, one adds it and one zeroes the
 * count while the step stays.
 */
#pragma once

#include "BexaBase/GameUtils/Counter.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

/// Adds a set step to a counter for each good drop.
class FeedBackManager : public engine::Component {
public:
    static void Describe(engine::Type<FeedBackManager>& type) {
        type.Field("_index", &FeedBackManager::_index)
            .Field("_counter", &FeedBackManager::_counter)
            .Operation("Set_Index", &FeedBackManager::Set_Index)
            .Operation("CorrectHandler", &FeedBackManager::CorrectHandler)
            .Operation("ResetCounter", &FeedBackManager::ResetCounter);
    }

    void Set_Index(int curindex) { _index = curindex; }
    void CorrectHandler();
    void ResetCounter();

    // An amount, not a position: after Set_Index(3), two calls of CorrectHandler ask the counter
    // for 3 more each time.
    int _index = 0;
    engine::Handle<BexaBase::GameUtils::Counter> _counter;
};
