#pragma once
// Paying by card: a code of pictures pops up in a row of slots, and the child taps the keys bearing them in order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BexaBase/Core/MiniGameAudio.h"
#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::Payment {

/// One a game. The slots show the shuffled code; a key whose sprite is named "<anything>_<pattern>" stands for the
/// pattern sprite of that name (folders aside). Once the last slot is filled the keys are ignored.
class CardPaymentHandler : public engine::Component {
public:
    using Clip = MiniGameAudioHandler::Clip;

    static void Describe(engine::Type<CardPaymentHandler>& type);

    static constexpr float kAppearSeconds = 0.5f;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kDoneScale = 0.8f;
    static constexpr float kGameOverDelay = 2;
    static constexpr float kKeyPunch = 0.05f;
    static constexpr float kKeyPunchSeconds = 0.2f;

    /// The first live handler: the keys reach theirs through it.
    static engine::Handle<CardPaymentHandler> Instance() { return _instance; }

    /// Shows the slots, pops them in one after another and then opens the keys.
    void StartGame();
    void SetButtons(bool on);
    /// Judges a tapped key against the next slot; true when it was the right one.
    bool CheckPattern(engine::Handle<engine::Object> button);
    bool IsComplete() const { return _counter >= int(patternSequenceList.size()); }
    int Counter() const { return _counter; }

    /// The pattern a key stands for: what follows the first underscore of its sprite's own name, or nothing.
    static std::string KeyOf(std::string_view spriteName);

    engine::EventList<> gameOverEvent;
    std::vector<engine::Handle<engine::Object>> buttonObjects;
    std::vector<std::shared_ptr<const engine::Sprite>> patternSpritesList;
    std::vector<engine::Handle<engine::SpriteRenderer>> patternSequenceList;
    engine::Handle<MiniGameAudioHandler> miniGameAudioHandler;
    Clip appearingAudioClip;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Pulse(int slot);

    inline static engine::Handle<CardPaymentHandler> _instance;
    int _counter = 0;
    engine::Handle<engine::Object> _sequenceOwner;
    bool _started = false;
};

}  // namespace BexaBase::GameTemplates::Payment
