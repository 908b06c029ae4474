#pragma once
// The runner's score bar: it fills towards the boxes delivered and pops at each delivery.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace PizzaRunner {

/// Glides the bar's fill towards the score; pops the bar on demand.
class UIManager : public engine::Component {
public:
    static void Describe(engine::Type<UIManager>& type);

    inline static engine::Handle<UIManager> Instance;

    void ScoreUpdate();
    void TriggerPopUpEffect(engine::Handle<engine::Object> ObjectToAnimate, bool AnimationIn, bool AnimationOut);
    void ResetSlider();

    engine::Handle<engine::Object> SliderImage;
    engine::Handle<engine::Image> Slider;
    int Score = 0;
    float CurrentValue = 0;
    float fillAmount = 0;
    float popUpDuration = 0.1f;
    glm::vec3 popUpScale{1};
    glm::vec3 originalScale{1};

    static constexpr float kPopGrowth = 0.1f;
    static constexpr float kPopPause = 0.1f;
    static constexpr float kGlideRate = 2;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Pop(engine::Handle<engine::Object> target, bool in, bool out);
};

}  // namespace PizzaRunner
