#pragma once
// The screen before home: its app buttons filled from the pre-home catalogue, a list that scrolls by itself, and a
// large play button beside it that leads home.

#include <vector>

#include "Quibbo/Modules/MoreApps/CatalogueCache.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRect.h"

namespace Quibbo::Modules::MoreApps {

/// Holds the pre-home catalogue and fills the screen's app buttons with its entries.
class PreHomeScreenMoreAppLinkHandler : public engine::Component {
public:
    static void Describe(engine::Type<PreHomeScreenMoreAppLinkHandler>& type) {
        type.Field("buttons", &PreHomeScreenMoreAppLinkHandler::buttons)
            .Field("moreAppButtonsPanel", &PreHomeScreenMoreAppLinkHandler::moreAppButtonsPanel)
            .Operation("ShowInternetIssue", &PreHomeScreenMoreAppLinkHandler::ShowInternetIssue);
    }

    static constexpr const char* LocalPath = "PreHomeScreenMoreApps/";
    static constexpr const char* PreHomeScreenMoreAppVersionPref = "PreHomeScreenMoreAppsVersion";
    static constexpr int Dimension = 256;

    /// The retry: with no connection the no-internet popup, otherwise the refresh and the filling start again.
    void ShowInternetIssue();
    bool CanShowPreHomeScreenMoreApps() const { return cache_.Ready(); }
    const std::optional<std::vector<MoreApp>>& GetMoreApps() const { return cache_.MoreApps(); }
    static std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& spriteName);

    std::vector<engine::Handle<engine::Button>> buttons;
    engine::Handle<engine::Object> moreAppButtonsPanel;

protected:
    void Awake() override;

private:
    engine::Routine LoadMoreApps();
    static void Tap(const MoreApp& app);

    CatalogueCache cache_{PreHomeCatalogue()};
};

/// Moves a vertical list up and down by itself, and rests for a second whenever a finger moves it.
class MoreAppsAutoScroll : public engine::Component {
public:
    static void Describe(engine::Type<MoreAppsAutoScroll>& type) {
        type.Field("scrollRect", &MoreAppsAutoScroll::scrollRect)
            .Field("autoScrollSpeed", &MoreAppsAutoScroll::autoScrollSpeed)
            .Field("scrollDirection", &MoreAppsAutoScroll::scrollDirection);
    }

    static constexpr float kChangeThreshold = 0.001f;
    static constexpr float kRestSeconds = 1;

    void OnScrollValueChanged(glm::vec2 position);
    bool UserInteracting() const { return userInteracting; }
    float ScrollDirection() const { return scrollDirection; }

    engine::Handle<engine::ScrollView> scrollRect;
    float autoScrollSpeed = 0.1f;
    float scrollDirection = -1;
    float lastScrollPos = 1;
    bool userInteracting = false;

protected:
    void Start() override;

private:
    engine::Routine AutoScrollRoutine();
    engine::Routine ResumeAutoScroll();

    engine::RoutineHandle resume_;
    /// Set while the list is moved by this component, so its own steps are not taken for a finger's.
    bool stepping_ = false;
};

/// Sizes the play button to the free space beside the list, never under a finger's size, and leads home.
class MoreAppsScreenHandler : public engine::Component {
public:
    static void Describe(engine::Type<MoreAppsScreenHandler>& type) {
        type.Field("canvas", &MoreAppsScreenHandler::canvas)
            .Field("moreAppsPanel", &MoreAppsScreenHandler::moreAppsPanel)
            .Field("playButton", &MoreAppsScreenHandler::playButton)
            .Operation("GoToHomeScreen", &MoreAppsScreenHandler::GoToHomeScreen);
    }

    static constexpr float kMinButton = 110;

    /// The play button's side for a canvas of this size and the free width beside the list.
    static float PlayButtonSide(float canvasHeight, float freeWidth);
    void GoToHomeScreen();

    engine::Handle<engine::UIRect> canvas;
    engine::Handle<engine::UIRect> moreAppsPanel;
    engine::Handle<engine::UIRect> playButton;

protected:
    void Start() override;

private:
    engine::Routine LayOut();
};

}  // namespace Quibbo::Modules::MoreApps
