#pragma once

#include <set>
#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace engine {
class ScrollView;
}

namespace BexaBase::GameUtils {

/// Plays a one-time scroll of a scroll view, forward then back, to show a child that the list scrolls.
class AutoScroll : public engine::Component {
public:
    static void Describe(engine::Type<AutoScroll>& type);

    void ScrollInit();
    /// The ids already demonstrated in this process.
    static std::set<std::string>& HasExecuted();

    std::string UniqueID;
    float _scrollSpeed = 1;
    float _startDelay = 0.5f;
    glm::vec2 _forwardPosition{1, 1};
    bool _shouldReturn = true;
    float _returnDelay = 0.25f;
    glm::vec2 _backwardPosition{0, 0};
    bool _scrollOnStart = false;
    engine::EventList<> OnScrollStartEvent, OnScrollEndEvent;

protected:
    void Start() override;
    void Update() override;

private:
    void ScrollTo(glm::vec2 to, float delay, bool forward);
    engine::Handle<engine::ScrollView> scrollRect_;
};

}  // namespace BexaBase::GameUtils
