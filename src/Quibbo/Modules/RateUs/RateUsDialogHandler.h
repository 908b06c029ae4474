/*
 * Declares a component whose public methods serve both code and content: Describe publishes fields
 * and operations by name, and the buttons wired in Start reach the same methods. The open state is
 * one integer, rateUsIndex, which holds a list index, kClassic or kNoneOpen. Every way of opening
 * ends in the private Open, so its checks for an earlier rating and an open dialog hold for all of
 * them.
 */
#pragma once
// Opens and closes the app's own rate-us dialogs and leads a rating to the store or, behind the gate, to a mail.

#include <climits>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

class RateUsDialogHandler : public engine::Component {
public:
    static void Describe(engine::Type<RateUsDialogHandler>& type) {
        // These strings are the names content uses, so renaming a member must leave them alone.
        // OpenRateUsDialog is bound through OpenRateUsDialogAt, since the address of an overloaded
        // method would be ambiguous here.
        type.Field("rateUsDialog", &RateUsDialogHandler::rateUsDialog)
            .Field("rateUsDialogs", &RateUsDialogHandler::rateUsDialogs)
            .Field("giveFeedbackBtn", &RateUsDialogHandler::giveFeedbackBtn)
            .Field("ratingButtons", &RateUsDialogHandler::ratingButtons)
            .Field("closeButton", &RateUsDialogHandler::closeButton)
            .Operation("OpenRateUsDialog", &RateUsDialogHandler::OpenRateUsDialogAt)
            .Operation("OpenClassicRateUsDialog", &RateUsDialogHandler::OpenClassicRateUsDialog)
            .Operation("CloseRateUsDialog", &RateUsDialogHandler::CloseRateUsDialog)
            .Operation("UserRatingSelected", &RateUsDialogHandler::UserRatingSelected)
            .Operation("OnClick_RateUs", &RateUsDialogHandler::OnClick_RateUs)
            .Operation("OnClick_GiveFeedback", &RateUsDialogHandler::OnClick_GiveFeedback)
            .Operation("OnClick_ShowFeedbackButton", &RateUsDialogHandler::OnClick_ShowFeedbackButton)
            .Operation("OnClick_CloseButton", &RateUsDialogHandler::OnClick_CloseButton);
    }

    // Negative, so it can't collide with an index into rateUsDialogs.
    static constexpr int kClassic = -1;
    // Must differ from kClassic and from every list index, because IsOpen compares against it
    // alone.
    static constexpr int kNoneOpen = INT_MIN + 1;
    // The key of the stored flag; a changed key would make players who already rated count as
    // unrated.
    static constexpr const char* kRatedKey = "Rated";
    static constexpr float kGateDelay = 0.5f;
    /// Ratings from here up go to the store; lower ones to the feedback mail.
    static constexpr int kGoodRating = 4;

    // Static, so other dialogs can read or set the flag without an instance of this handler.
    static bool IsRated();
    static void SetRated();

    void OpenRateUsDialog(int index);
    void OpenRateUsDialog() { OpenClassicRateUsDialog(); }
    void OpenRateUsDialogAt(int index) { OpenRateUsDialog(index); }
    void OpenClassicRateUsDialog();
    void CloseRateUsDialog();
    void UserRatingSelected(int stars);
    void OnClick_RateUs();
    void OnClick_GiveFeedback();
    void OnClick_ShowFeedbackButton();
    void OnClick_CloseButton();
    bool IsOpen() const { return rateUsIndex != kNoneOpen; }

    engine::Handle<engine::Object> rateUsDialog;
    std::vector<engine::Handle<engine::Object>> rateUsDialogs;
    // Held as a plain object, because its Button component is looked up for the click and its
    // parent is activated to reveal it.
    engine::Handle<engine::Object> giveFeedbackBtn;
    /// The classic dialog's stars, one to five: each gives its rating.
    std::vector<engine::Handle<engine::Button>> ratingButtons;
    engine::Handle<engine::Button> closeButton;
    int rateUsIndex = kNoneOpen;

protected:
    void Start() override;

private:
    engine::Object* Dialog(int index) const;
    void Open(int index);
};
