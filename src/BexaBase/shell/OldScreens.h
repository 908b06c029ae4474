/*
 * Declares a clickable button component and the two screens that clone it from a template into a
 * parent transform. The selection screen reads a text asset assigned by content and finishes
 * within Start, while the sub-selection screen loads a list of fixed name in a routine, so its
 * buttons come some frames later. Both look for a SelectionButtonHandler on each clone and set no
 * title or action on a clone without one.
 */
#pragma once
// The two older selection screens, which build their buttons from a JSON list.

#include <functional>
#include <memory>
#include <string>

#include "BexaBase/Core/Preferences.h"
#include "engine/data/TextAsset.h"
#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// A generated button: picture, title and one click action.
class SelectionButtonHandler : public engine::Component {
public:
    static void Describe(engine::Type<SelectionButtonHandler>& type) {
        type.Field("_button", &SelectionButtonHandler::_button)
            .Field("_thumbnailImage", &SelectionButtonHandler::_thumbnailImage)
            .Field("_title", &SelectionButtonHandler::_title);
    }
    // A null sprite is accepted and clears the picture.
    void SetThumbnail(std::shared_ptr<const engine::Sprite> sprite);
    void SetTitle(const std::string& title);
    /// Replaces every earlier click listener.
    void SetAction(std::function<void()> action);
    // When empty, SetAction drops the action it is given.
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _thumbnailImage;
    engine::Handle<engine::Text> _title;

private:
    // What AddListener returned for the current action, or -1 before SetAction has attached one.
    int listener_ = -1;
};

/// The sub-selection flavour of the generated button.
class SubSelectionButtonHandler : public SelectionButtonHandler {
public:
    // Describes the base's fields and adds none of its own.
    static void Describe(engine::Type<SubSelectionButtonHandler>& type) { type.Base<SelectionButtonHandler>(); }
};

/// The older selection screen: one button per category of its JSON list.
class OldSelectionSceneHandler : public engine::Component {
public:
    static void Describe(engine::Type<OldSelectionSceneHandler>& type) {
        type.Field("_selectionSceneJson", &OldSelectionSceneHandler::_selectionSceneJson)
            .Field("selectionButtonTemplate", &OldSelectionSceneHandler::selectionButtonTemplate)
            .Field("selectionButtonsParentTransform", &OldSelectionSceneHandler::selectionButtonsParentTransform)
            .Operation("OnBackButtonClicked", &OldSelectionSceneHandler::OnBackButtonClicked);
    }
    // Reads the list only during the call; the click actions keep copies, so the caller may
    // discard it afterwards.
    virtual void GenerateButton(const SelectionSceneData& data);
    virtual void OnBackButtonClicked();

    // When empty, the screen is still revealed, with no buttons and no error logged.
    std::shared_ptr<const engine::TextAsset> _selectionSceneJson;
    // Cloned once per record. If this or the parent below is empty, no buttons are made.
    engine::Handle<engine::Object> selectionButtonTemplate;
    engine::Handle<engine::Transform> selectionButtonsParentTransform;

protected:
    void Start() override;
};

/// The older sub-selection screen: one button per game of its JSON list.
class OldSubSelectionSceneHandler : public engine::Component {
public:
    static void Describe(engine::Type<OldSubSelectionSceneHandler>& type) {
        type.Field("selectionButtonTemplate", &OldSubSelectionSceneHandler::selectionButtonTemplate)
            .Field("selectionButtonsParentTransform", &OldSubSelectionSceneHandler::selectionButtonsParentTransform)
            .Operation("OnBackButtonClicked", &OldSubSelectionSceneHandler::OnBackButtonClicked);
    }
    /// The list every visit reads.
    static constexpr const char* kListName = "shell/old_games";

    // Waits a frame before it makes the first button, so the list and handles are read no sooner
    // than that.
    virtual engine::Routine GenerateButton(SubSelectionSceneData data);
    virtual void OnBackButtonClicked();

    engine::Handle<engine::Object> selectionButtonTemplate;
    engine::Handle<engine::Transform> selectionButtonsParentTransform;
    // Filled by BeforeFirstFrame. GenerateButton works on its own copy, so changes made here after
    // the call do not reach the buttons.
    SubSelectionSceneData _subSelectionSceneData;

protected:
    // Only launches the routine; Start returns without waiting for the list.
    void Start() override { StartRoutine(BeforeFirstFrame()); }

private:
    // Can last many frames in spite of its name, since it waits for the loader and then for the
    // list.
    engine::Routine BeforeFirstFrame();
    // Overwritten with kListName on each run, so a value set earlier has no effect.
    std::string _selectionScreenJsonName;
};
