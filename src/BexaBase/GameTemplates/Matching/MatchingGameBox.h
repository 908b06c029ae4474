#pragma once
// One box of the matching game: a line starts from it, follows the finger and is judged where the finger lifts.

#include <string>

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace engine {
class Animator;
}

namespace BexaBase::GameTemplates::Matching {

/// Holds a picture and the pair key it shares with its partner; a matched box starts no more lines.
class MatchingGameBox : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::DragHandler,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler {
public:
    static void Describe(engine::Type<MatchingGameBox>& type);

    static constexpr const char* DragAnimationName = "MatchingGameBoxDrag";
    static constexpr const char* HoverAnimationName = "MatchingGameBoxHover";
    static constexpr const char* HoverExitAnimationName = "MatchingGameBoxHoverExit";
    static constexpr const char* CorrectAnimationName = "MatchingGameBoxCorrect";
    static constexpr const char* WrongAnimationName = "MatchingGameBoxWrong";
    /// A line that missed shrinks back by this share of its length a frame, whatever the frame's length.
    static constexpr float kRetractStep = 0.09f;

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerEnter(engine::PointerEvent& e) override;
    void OnPointerExit(engine::PointerEvent& e) override;
    void PlayAnimation(std::string name);
    bool IsEnabled() const { return isEnabled_; }

    std::string id;
    engine::Handle<engine::Transform> connectorTransform;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<engine::SpriteRenderer> boxSpriteRenderer;

private:
    glm::vec3 WorldAt(glm::vec2 screen) const;
    engine::Routine Retract(engine::Handle<engine::LineRenderer> line);

    engine::Handle<engine::LineRenderer> lineRenderer_;
    bool isEnabled_ = true;
};

}  // namespace BexaBase::GameTemplates::Matching
