/*
 * Runs a connect-the-dots game in which the pen is dragged to each next dot, or sent there by a
 * tap, until the outline closes and the picture takes on its full colour. CTDHandler::Start
 * prepares the dots, flies them in and frees the pen after a delay. Hovering and tapping both end
 * in OnPenHover, which records the point on the pen, moves currentDotIndex on and has
 * UpdateHighlights shift the pulse and the marker. That index counts from zero while dot names
 * count from one, so the dot at index i is called DotName(i + 1).
 */
#include "BexaBase/GameTemplates/Tracing/ConnectTheDots.h"

#include <cmath>

#include <fmt/format.h>

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Tappable.h"
#include "Quibbo/PluginManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::Tracing {

namespace {
constexpr glm::vec4 kGreen{0, 1, 0, 1};
constexpr float kMoveSeconds = 0.5f;
constexpr float kIntroSeconds = 1.3f;
constexpr float kIntroStagger = 0.15f;
constexpr float kPictureFadeSeconds = 0.75f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kCompleteDelay = 0.5f;
constexpr float kFadeSeconds = 0.6f;
constexpr float kColourSeconds = 2;
constexpr float kFinalScale = 0.92f;
// Sparkles sit on the middle of a line: each end moves this share of the way towards the other.
constexpr float kSparkleInset = 0.7f;
// These lengths are measured on the inset stretch, not between the dots. Both ends move 0.7 of the
// way and so pass each other, which leaves 0.4 of the line: dots 9 apart give a stretch of 3.6.
constexpr float kSparkleMinLength = 0.5f;
constexpr float kSparkleSingleMaxLength = 4;
constexpr float kSparkleSpacing = 2.5f;

void TweenColour(engine::SpriteRenderer& r, glm::vec4 to, float seconds) {
    engine::Handle<engine::SpriteRenderer> h(&r);
    tween::To(
        &r, [h] { return h->color; }, [h](const glm::vec4& c) { h->color = c; }, to, seconds);
}

void TweenLine(engine::LineRenderer& line, glm::vec4 from, glm::vec4 fromEnd, glm::vec4 to, glm::vec4 toEnd,
               float seconds, float delay) {
    engine::Handle<engine::LineRenderer> h(&line);
    // The starting colours are set at once, not after the delay, so a line that is to fade in is
    // already invisible while it waits.
    line.color = from;
    line.endColor = fromEnd;
    tween::To(
        &line, [h] { return h->color; }, [h](const glm::vec4& c) { h->color = c; }, to, seconds)
        .Delay(delay);
    tween::To(
        &line, [h] { return h->endColor; }, [h](const glm::vec4& c) { h->endColor = c; }, toEnd, seconds)
        .Delay(delay);
}
// Only the marker's pictures come and go, so an animation of its own runs on while it is hidden.
void ShowMarker(const engine::Handle<engine::Object>& marker, bool shown) {
    if (!marker) return;
    for (auto* r : marker->GetComponentsInChildren<engine::SpriteRenderer>(true)) r->SetEnabled(shown);
}
}  // namespace

// Pen -------------------------------------------------------------------------------------------------------------

void CTDPen::Describe(engine::Type<CTDPen>& type) {
    type.Base<GameUtils::Draggable>()
        .Field("completedLineRenderer", &CTDPen::completedLineRenderer)
        .Field("currentLineRenderer", &CTDPen::currentLineRenderer)
        .Field("shineForLinerendererLst", &CTDPen::shineForLinerendererLst);
}

void CTDPen::Awake() {
    Draggable::Awake();
    // Both points are equal, so the line has no length until LateUpdate has a connected point to
    // draw from.
    if (currentLineRenderer) currentLineRenderer->SetPositions({glm::vec3(0), glm::vec3(0)});
    hoverAction = engine::Handle<GameUtils::TimerHoverAction>(GetObject().GetComponent<GameUtils::TimerHoverAction>());
}

// Stretches the loose line from the last connected dot to wherever the pen is now. Both points are
// world positions, hence useWorldSpace.
void CTDPen::LateUpdate() {
    if (!currentLineRenderer || completedPositions.empty()) return;
    currentLineRenderer->useWorldSpace = true;
    currentLineRenderer->SetPositions({completedPositions.back(), GetTransform().Position()});
}

// Adds a corner to the finished line and hands the renderer the whole list again. LateUpdate takes
// the last entry as the start of the loose line, so points must come in drawing order.
void CTDPen::AddCompletedPosition(glm::vec3 position) {
    completedPositions.push_back(position);
    if (completedLineRenderer) {
        completedLineRenderer->useWorldSpace = true;
        completedLineRenderer->SetPositions(completedPositions);
    }
    // The first point has no line behind it yet and so gets no sparkles.
    if (completedPositions.size() >= 2) AddSparkles(position, completedPositions[completedPositions.size() - 2]);
}

void CTDPen::AddSparkles(glm::vec3 a, glm::vec3 b) {
    if (shineForLinerendererLst.empty()) return;
    const glm::vec3 aIn = a + (b - a) * kSparkleInset, bIn = b + (a - b) * kSparkleInset;
    const float length = glm::distance(aIn, bIn);
    // Dots less than about 1.25 apart leave a stretch under 0.5 and get no sparkle.
    if (length < kSparkleMinLength) return;
    auto& random = engine::Random::Instance();
    std::vector<glm::vec3> at;
    if (length <= kSparkleSingleMaxLength) {
        // A short stretch gets one sparkle at a random place on it.
        at.push_back(bIn + (aIn - bIn) * random.Value());
    } else {
        // The stretch is longer than 4 here, so the count is at least 1. Dots 15 apart leave a
        // stretch of 6 and a count of 2, which puts sparkles at the start of the stretch and at
        // its middle; the far end gets none.
        const int count = int(std::floor(length / kSparkleSpacing));
        for (int k = 0; k < count; ++k) at.push_back(bIn + (aIn - bIn) * (float(k) / float(count)));
    }
    // Copies go under the pen's parent and not under the pen, so they stay on the line when the
    // pen moves on.
    engine::Transform* parent = GetTransform().Parent();
    for (const auto& p : at) {
        const auto& original = random.Element(shineForLinerendererLst);
        // An empty entry in the list costs this spot its sparkle and nothing more.
        if (!original) continue;
        auto& copy = Instantiate(*original, parent);
        copy.SetActive(true);
        copy.GetTransform().SetPosition(p);
        // The identity rotation in world space keeps the sparkle upright whatever the parent's
        // rotation.
        copy.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    }
}

// Hides both lines now and fades them in after the delay. The scene's colours are read first,
// since TweenLine overwrites them with transparent ones and they are what the fade returns to.
void CTDPen::RendererInit(float delay) {
    for (auto* line : {completedLineRenderer.TryGet(), currentLineRenderer.TryGet()}) {
        if (!line) continue;
        const glm::vec4 c = line->color, e = line->endColor;
        TweenLine(*line, {glm::vec3(c), 0}, {glm::vec3(e), 0}, c, e, kFadeSeconds, delay);
    }
}

// Fades from the colours the lines have at the moment of the call, changing alpha alone.
void CTDPen::FadeLinesOut(float duration) {
    for (auto* line : {completedLineRenderer.TryGet(), currentLineRenderer.TryGet()}) {
        if (!line) continue;
        const glm::vec4 c = line->color, e = line->endColor;
        TweenLine(*line, c, e, {glm::vec3(c), 0}, {glm::vec3(e), 0}, duration, 0);
    }
}

// Game ------------------------------------------------------------------------------------------------------------

void CTDHandler::Describe(engine::Type<CTDHandler>& type) {
    // GameCompleted is listed under the same name that OnPenHover passes to Invoke; the two must
    // stay alike.
    type.Field("dotConnectSound", &CTDHandler::dotConnectSound)
        .Field("gameCompletedSound", &CTDHandler::gameCompletedSound)
        .Field("onDotConnected", &CTDHandler::onDotConnected)
        .Field("onAllDotsConnected", &CTDHandler::onAllDotsConnected)
        .Field("circleColliderRadius", &CTDHandler::circleColliderRadius)
        .Field("finalImageStartColor", &CTDHandler::finalImageStartColor)
        .Field("dotsRenderLst", &CTDHandler::dotsRenderLst)
        .Field("dotScale", &CTDHandler::dotScale)
        .Field("finalImage", &CTDHandler::finalImage)
        .Field("dotsImage", &CTDHandler::dotsImage)
        .Field("dotsParent", &CTDHandler::dotsParent)
        .Field("nextDotMarker", &CTDHandler::nextDotMarker)
        .Operation("GameCompleted", &CTDHandler::GameCompleted);
}

std::string CTDHandler::DotName(int oneBased) { return fmt::format(kDotName, oneBased); }

void CTDHandler::Awake() {
    SingletonComponent::Awake();
    // The pen starts on the dot at index 0, so the first one to connect is index 1, whose name is
    // DotName(2).
    currentDotIndex = 1;
    pen = engine::Handle<CTDPen>(GetObject().GetComponentInChildren<CTDPen>(true));
    if (pen) {
        pen->tagToCompare = DotName(2);
        pen->SetIsDraggable(false);
    }
    if (finalImage) {
        finalImage->SetColor(finalImageStartColor);
        finalImage->SetSortingLayer("Background");
    }
    ShowMarker(nextDotMarker, false);
}

void CTDHandler::Start() {
    if (!dotsParent || !pen) return;
    // The order of the children under dotsParent is the order in which the dots must be connected.
    for (engine::Object* dot : dotsParent->GetTransform().ChildObjects()) dotsPositionTransforms.emplace_back(dot);
    dotsCount = int(dotsPositionTransforms.size());
    dotsRenderTransforms.resize(size_t(dotsCount));

    for (int i = 0; i < dotsCount; ++i) {
        auto& dot = *dotsPositionTransforms[size_t(i)];
        const std::string name = DotName(i + 1);
        dot.SetName(name);
        // Here and below, a component the dot already has is reused and a missing one is added, so
        // scene dots may be bare.
        auto* circle = dot.GetComponent<engine::physics2d::CircleCollider2D>();
        if (!circle) circle = &dot.AddComponent<engine::physics2d::CircleCollider2D>();
        circle->SetEnabled(false);
        circle->radius = circleColliderRadius;
        circle->isTrigger = false;
        circle->SetEnabled(true);
        auto* container = dot.GetComponent<GameUtils::Container>();
        if (!container) container = &dot.AddComponent<GameUtils::Container>();
        // The container carries the dot's own name and the pen carries the name of the dot it is
        // waiting for.
        container->tagToCompare = name;
        // Only the next dot's own timer connects: a timer left running on another dot does nothing.
        container->OnHoverInteractionEvent.AddListener([this, i] {
            if (i == currentDotIndex) OnPenHover();
        });
        auto* tappable = dot.GetComponent<GameUtils::Tappable>();
        if (!tappable) tappable = &dot.AddComponent<GameUtils::Tappable>();
        tappable->tagToCompare = name;
        // Taps stay off until the delayed call at the end of Start turns them on together with
        // dragging.
        tappable->isTappable = false;
        tappable->onTap.AddListener([this, i] { TapDot(i); });

        // The dot's look replaces whatever it held, but for its interaction collider.
        for (engine::Object* child : std::vector<engine::Object*>(dot.GetTransform().ChildObjects()))
            if (child->Name() != InteractionColliderObjectName) DestroyImmediate(*child);
        // Looks are matched to dots by index. A dot without one keeps an empty entry in
        // dotsRenderTransforms, which Pulse and TurnGreen check for.
        if (i < int(dotsRenderLst.size()) && dotsRenderLst[size_t(i)]) {
            auto& look = Instantiate(*dotsRenderLst[size_t(i)], &dot.GetTransform());
            look.SetActive(true);
            look.GetTransform().SetLocalPosition(glm::vec3(0));
            look.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
            dotsRenderTransforms[size_t(i)] = engine::Handle<engine::Object>(&look);
        }
        dot.GetTransform().SetLocalScale(glm::vec3(dotScale));
        auto* group = dot.GetComponent<engine::SortingGroup>();
        if (!group) group = &dot.AddComponent<engine::SortingGroup>();
        group->layer = engine::DrawLayer::Midground;
        group->order = dotsCount - i;  // earlier dots on top
    }
    if (auto* group = dotsParent->GetComponent<GameUtils::SpriteRendererGroup>())
        group->PopulateSpriteRenderersWithChildren();

    // The pen and its first points are placed before the intro loop below, which moves the dots to
    // the middle and would spoil these positions.
    pen->GetTransform().SetPosition(dotsPositionTransforms[0]->GetTransform().Position());
    pen->SetInitialPos(pen->GetTransform().Position());
    // The last dot is entered before the first, so the outline already has its closing side. With
    // 5 dots the line starts as 5 to 1 and then grows through 2, 3, 4 and 5.
    pen->AddCompletedPosition(dotsPositionTransforms.back()->GetTransform().Position());
    pen->AddCompletedPosition(dotsPositionTransforms[0]->GetTransform().Position());

    if (finalImage) finalImage->FadeIn(kPictureFadeSeconds, 0, finalImageStartColor.a);
    for (int i = 0; i < dotsCount; ++i) {
        auto& t = dotsPositionTransforms[size_t(i)]->GetTransform();
        // The resting place has to be read before the dot is moved to its parent's origin, because
        // it is the target of the tween.
        const glm::vec3 place = t.LocalPosition();
        engine::Handle<engine::Transform> h(&t);
        t.SetLocalPosition(glm::vec3(0));
        t.SetLocalScale(glm::vec3(0));
        tween::LocalMove(h, place, kIntroSeconds).Ease(tween::OutBack).Delay(kIntroStagger * float(i));
        tween::Scale(h, dotScale, kIntroSeconds).Ease(tween::OutBack).Delay(kIntroStagger * float(i));
    }

    // With 5 dots this is 5 * 0.15 + 0.5 = 1.25 seconds. The pulse, the lines and the player's
    // control all wait for this one delay, so they start together.
    const float delay = float(dotsCount) * kIntroStagger + 0.5f;
    Pulse(currentDotIndex, delay);
    pen->RendererInit(delay);
    tween::DelayedCall(this, delay, [this] {
        if (pen) pen->SetIsDraggable(true);
        // The pen already stands on the first dot, so that one counts as connected.
        TurnGreen(0);
        for (auto& dot : dotsPositionTransforms)
            if (dot)
                if (auto* t = dot->GetComponent<GameUtils::Tappable>()) t->isTappable = true;
    });
}

// Accepts only the dot the pen is waiting for: while the pen's tag is DotName(3), a tap on index 2
// passes and others are ignored.
void CTDHandler::TapDot(int index) {
    if (!pen || pen->tagToCompare != DotName(index + 1)) return;
    // The point is recorded first, so the finished line reaches the dot at once while the pen
    // glides after it for half a second. Dragging is off meanwhile because it would compete with
    // the tween for the pen's position.
    OnPenHover();
    pen->SetIsDraggable(false);
    const int reached = index == 0 ? 0 : std::min(index, dotsCount - 1);
    engine::Handle<engine::Transform> t(&pen->GetTransform());
    engine::Handle<CTDPen> p = pen;
    tween::Move(t, dotsPositionTransforms[size_t(reached)]->GetTransform().Position(), kMoveSeconds).OnComplete([p] {
        if (p) p->SetIsDraggable(true);
    });
}

// Connects the dot at currentDotIndex; the hover listener and TapDot have already checked that it
// is the right one. With 5 dots, indices 1 to 3 take the ordinary path and index 4 ends the game.
void CTDHandler::OnPenHover() {
    // Once the last dot is reached there is nothing left to connect.
    if (!pen || currentDotIndex >= dotsCount || completed_) return;
    const int i = currentDotIndex;
    const glm::vec3 at = dotsPositionTransforms[size_t(i)]->GetTransform().Position();
    pen->SetInitialPos(at);
    pen->AddCompletedPosition(at);
    if (i >= dotsCount - 1) {
        // Set at once, so further hovers or taps add no points while the closing move and delay
        // are running.
        completed_ = true;
        pen->SetIsDraggable(false);
        engine::Handle<engine::Transform> t(&pen->GetTransform());
        engine::Handle<CTDHandler> self(this);
        // GameCompleted follows about a second after the last dot is reached: 0.5 for the move and
        // 0.5 for the delay.
        tween::Move(t, at, kMoveSeconds).Ease(tween::InOutBack).OnComplete([self] {
            if (self) self->Invoke("GameCompleted", kCompleteDelay);
        });
        // The index now equals dotsCount, which UpdateHighlights takes as the sign that nothing is
        // left. The last dot skips the connect sound and onDotConnected; GameCompleted plays its
        // own sound and raises onAllDotsConnected.
        ++currentDotIndex;
        UpdateHighlights();
        return;
    }
    ++currentDotIndex;
    // Here i is the dot just reached, so the next one has index i + 1 and the name DotName(i + 2).
    // After index 1 the pen waits for DotName(3).
    pen->tagToCompare = DotName(i + 2);
    if (dotConnectSound && ::PluginManager::Instance) ::PluginManager::Instance->PlaySound(dotConnectSound);
    UpdateHighlights();
    onDotConnected.Raise();
}

// Expects the index to have moved on already: it pulses the dot now due and turns the one before
// it green.
void CTDHandler::UpdateHighlights() {
    if (currentDotIndex == dotsCount) {
        TurnGreen(dotsCount - 1);
        // The pulse repeats until killed, so it is stopped here and the look gets back the size it
        // had before.
        if (nextDotTween) nextDotTween->Kill();
        if (pulsing_) pulsing_->SetLocalScale(pulseScale_);
        MarkNext(-1, 0);
    } else if (currentDotIndex > 0 && currentDotIndex < dotsCount) {
        Pulse(currentDotIndex, 0);
        TurnGreen(currentDotIndex - 1);
    }
}

// Hides the marker now and shows it on the given dot after the delay; an index of -1 just hides
// it.
void CTDHandler::MarkNext(int index, float delay) {
    if (!nextDotMarker) return;
    // A call still waiting from an earlier dot would otherwise show the marker there after it has
    // moved on.
    if (markerCall_) markerCall_->Kill();
    ShowMarker(nextDotMarker, false);
    if (index < 0 || index >= int(dotsPositionTransforms.size()) || !dotsPositionTransforms[size_t(index)]) return;
    engine::Handle<engine::Object> marker = nextDotMarker, dot = dotsPositionTransforms[size_t(index)];
    // Placed when it shows: during the intro the dots are still flying to their places.
    markerCall_ = tween::TweenHandle(&tween::DelayedCall(this, delay, [marker, dot] {
        if (!marker || !dot) return;
        marker->GetTransform().SetPosition(dot->GetTransform().Position());
        ShowMarker(marker, true);
    }));
}

// Moves the pulse to another dot. The marker goes first, so it reaches a dot that has no look to
// pulse as well.
void CTDHandler::Pulse(int index, float delay) {
    MarkNext(index, delay);
    if (nextDotTween) {
        // The old look may be caught in mid-pulse, so its saved size is put back before its tween
        // is dropped.
        if (pulsing_) pulsing_->SetLocalScale(pulseScale_);
        nextDotTween->Kill();
    }
    if (index >= int(dotsRenderTransforms.size()) || !dotsRenderTransforms[size_t(index)]) return;
    auto& t = dotsRenderTransforms[size_t(index)]->GetTransform();
    // The look inside the dot is scaled, not the dot itself, whose own scale the intro tween may
    // still be changing.
    pulsing_ = engine::Handle<engine::Transform>(&t);
    // Saved before the tween starts, as this is the size restored when the pulse leaves.
    pulseScale_ = t.LocalScale();
    nextDotTween = tween::TweenHandle(&tween::Scale(pulsing_, kPulseScale, kPulseSeconds)
                                           .Ease(tween::InOutSine)
                                           .Loops(-1, tween::LoopType::Yoyo)
                                           .Delay(delay));
}

// An index outside the list, or a dot without a look, is passed over.
void CTDHandler::TurnGreen(int index) {
    if (index < 0 || index >= int(dotsRenderTransforms.size()) || !dotsRenderTransforms[size_t(index)]) return;
    for (auto* r : dotsRenderTransforms[size_t(index)]->GetComponentsInChildren<engine::SpriteRenderer>())
        TweenColour(*r, kGreen, kMoveSeconds);
}

void CTDHandler::GameCompleted() {
    if (pen) {
        pen->FadeLinesOut(kFadeSeconds);
        if (auto* group = pen->GetSpriteRendererGroup()) group->FadeOut(kFadeSeconds);
    }
    if (dotsImage) {
        // The looks were created in Start, so the group gathers its renderers afresh before it
        // fades them.
        dotsImage->PopulateSpriteRenderersWithChildren();
        dotsImage->FadeOut(kFadeSeconds);
    }
    if (finalImage) {
        // Blends the start tint to white, which shows the picture in its own colours.
        finalImage->DoColor(glm::vec4(1), kColourSeconds);
        engine::Handle<engine::Transform> t(&finalImage->GetTransform());
        tween::Scale(t, kFinalScale, 1).Ease(tween::InOutBack).Delay(0.5f);
    }
    platform::Log("All Dots Connected");
    // Raised while the fades and the picture's tweens are still running, so listeners should not
    // expect the final look yet.
    onAllDotsConnected.Raise();
    if (gameCompletedSound && ::PluginManager::Instance) ::PluginManager::Instance->PlaySound(gameCompletedSound);
}

}  // namespace BexaBase::GameTemplates::Tracing
