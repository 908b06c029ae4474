/*
 * Runs the card code from set-up to game over. Start locks the keys, shuffles the patterns and
 * hides the slots; StartGame pops the slots in, then unlocks the keys and pulses the first slot.
 * Each tapped key goes through CheckPattern, which compares it with the pattern at `_counter` and
 * moves on when they match. That counter ties the steps together: slots below it are done and the
 * one at it is awaited.
 */
#include "BexaBase/GameTemplates/Payment/CardPaymentHandler.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "utilities/CustomExtensions.h"

namespace BexaBase::GameTemplates::Payment {

void CardPaymentHandler::Describe(engine::Type<CardPaymentHandler>& type) {
    type.Field("gameOverEvent", &CardPaymentHandler::gameOverEvent)
        .Field("buttonObjects", &CardPaymentHandler::buttonObjects)
        .Field("patternSpritesList", &CardPaymentHandler::patternSpritesList)
        .Field("patternSequenceList", &CardPaymentHandler::patternSequenceList)
        .Field("miniGameAudioHandler", &CardPaymentHandler::miniGameAudioHandler)
        .Field("appearingAudioClip", &CardPaymentHandler::appearingAudioClip)
        .Operation("StartGame", &CardPaymentHandler::StartGame)
        .Operation("SetButtons", &CardPaymentHandler::SetButtons)
        .Check([](const CardPaymentHandler& h) -> std::string {
            // Slot i shows pattern i after the shuffle, so spare patterns are fine and simply go
            // unused in that game.
            if (h.patternSpritesList.size() < h.patternSequenceList.size())
                return "fewer patterns than slots: a slot would have nothing to show";
            for (const auto& button : h.buttonObjects) {
                const auto* renderer = button ? button->GetComponent<engine::SpriteRenderer>() : nullptr;
                // Keys without a renderer or sprite pass this check; CheckPattern gets an empty
                // key for them and never accepts them.
                if (!renderer || !renderer->sprite) continue;
                if (KeyOf(renderer->sprite->name).empty())
                    return "the key sprite \"" + renderer->sprite->name +
                           "\" has no underscore before the pattern it stands for";
            }
            return "";
        });
}

// For "keys/btn_star_2" the folder goes first, leaving "btn_star_2"; the cut after the first
// underscore leaves "star_2", and the part up to the next one is "star". A pattern whose own name
// holds an underscore can therefore never equal a key.
std::string CardPaymentHandler::KeyOf(std::string_view spriteName) {
    const size_t slash = spriteName.rfind('/');
    if (slash != std::string_view::npos) spriteName.remove_prefix(slash + 1);
    const size_t underscore = spriteName.find('_');
    if (underscore == std::string_view::npos) return "";
    spriteName.remove_prefix(underscore + 1);
    return std::string(spriteName.substr(0, spriteName.find('_')));
}

namespace {

/// A sprite's own name, without the folder its address carries.
std::string_view OwnName(std::string_view name) {
    const size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

void CardPaymentHandler::Awake() {
    if (!_instance) _instance = engine::Handle<CardPaymentHandler>(this);
}

void CardPaymentHandler::OnDestroy() {
    // Only the registered handler clears the shared handle, so destroying a second one leaves the
    // first reachable.
    if (_instance.TryGet() == this) _instance.Reset();
}

void CardPaymentHandler::Start() {
    _counter = 0;
    SetButtons(false);
    // The shuffle must come before the slots are filled: CheckPattern later reads this same list
    // by slot index, so changing the order afterwards would make the shown code differ from the
    // judged one.
    utilities::CustomExtensions::Shuffle(patternSpritesList);
    for (size_t i = 0; i < patternSequenceList.size(); ++i) {
        auto& slot = patternSequenceList[i];
        if (!slot) continue;
        if (i < patternSpritesList.size()) slot->sprite = patternSpritesList[i];
        slot->GetObject().SetActive(false);
        if (slot->GetTransform().ChildCount() > 0) slot->GetTransform().Child(0).GetObject().SetActive(false);
    }
}

void CardPaymentHandler::StartGame() {
    // A second run would queue another pop-in and another pulse on the same slots.
    if (_started) return;
    _started = true;
    // The callbacks run later and hold a handle rather than `this`, so they can tell when the
    // handler has gone.
    engine::Handle<CardPaymentHandler> self(this);
    auto& sequence = tween::NewSequence(this);
    for (auto& slot : patternSequenceList) {
        if (!slot) continue;
        slot->GetObject().SetActive(true);
        if (slot->GetTransform().ChildCount() > 0) slot->GetTransform().Child(0).GetObject().SetActive(true);
        engine::Handle<engine::Transform> t(&slot->GetTransform());
        // Each slot grows from 0 to the scale it has now. Appended tweens run one after another,
        // so four slots take 4 x 0.5 = 2 seconds, with the clip played at the start of each.
        sequence.Append(tween::Scale(t, 0.f, kAppearSeconds).From().Ease(tween::InOutElastic).OnStart([self] {
            if (self && self->miniGameAudioHandler) self->miniGameAudioHandler->PlaySound(self->appearingAudioClip);
        }));
    }
    // Queued last, so the keys stay locked until every slot has popped in.
    sequence.AppendCallback([self] {
        if (!self) return;
        self->SetButtons(true);
        self->Pulse(self->_counter);
    });
}

void CardPaymentHandler::SetButtons(bool on) {
    for (auto& button : buttonObjects) {
        if (!button) continue;
        if (auto* c = button->GetComponent<engine::physics2d::Collider2D>()) c->SetEnabled(on);
        // The collider may sit on the key or on its first child, so both are switched.
        if (button->GetTransform().ChildCount() > 0)
            if (auto* c = button->GetTransform().Child(0).GetObject().GetComponent<engine::physics2d::Collider2D>())
                c->SetEnabled(on);
    }
}

void CardPaymentHandler::Pulse(int slot) {
    if (slot < 0 || slot >= int(patternSequenceList.size()) || !patternSequenceList[size_t(slot)]) return;
    engine::Handle<engine::Transform> t(&patternSequenceList[size_t(slot)]->GetTransform());
    // Swings without end between the slot's own scale and 1, until CheckPattern kills it.
    tween::Scale(t, 1.f, kPulseSeconds).Loops(-1, tween::LoopType::Yoyo);
}

bool CardPaymentHandler::CheckPattern(engine::Handle<engine::Object> button) {
    // Every slot is filled: the keys have nothing left to match.
    if (!button || IsComplete()) return false;
    const auto* renderer = button->GetComponent<engine::SpriteRenderer>();
    const std::string key = renderer && renderer->sprite ? KeyOf(renderer->sprite->name) : "";
    engine::Handle<engine::Transform> buttonTransform(&button->GetTransform());
    // The key punches before it is judged, so a wrong key reacts to the touch as well.
    tween::PunchScale(buttonTransform, {kKeyPunch, kKeyPunch, 0}, kKeyPunchSeconds, 2, 0.2f);
    const size_t slot = size_t(_counter);
    // The names must be equal to the letter, case included. An empty key is refused outright.
    if (slot >= patternSpritesList.size() || !patternSpritesList[slot] || key.empty() ||
        key != OwnName(patternSpritesList[slot]->name))
        return false;
    if (auto& renderer = patternSequenceList[slot]) {
        engine::Handle<engine::Transform> t(&renderer->GetTransform());
        // The endless pulse has to go first, or it would keep overwriting the done scale.
        tween::Kill(t, true);
        t->SetLocalScale({kDoneScale, kDoneScale, 0});
    }
    // With four slots, the fourth match makes the counter 4 and IsComplete true at once, so taps
    // during the two seconds before the event are already ignored.
    if (++_counter == int(patternSequenceList.size())) {
        engine::Handle<CardPaymentHandler> self(this);
        tween::DelayedCall(this, kGameOverDelay, [self] {
            if (self) self->gameOverEvent.Raise();
        });
    } else {
        Pulse(_counter);
    }
    return true;
}

}  // namespace BexaBase::GameTemplates::Payment
