/*
 * Swaps one sliding panel between categories and applies the variant picked in it. A category
 * button sends the panel out, changes its content after a delay and brings it back;
 * _selectedSubPanel then tells OnSubPanelButtonClick which category a variant button belongs to.
 * That index is used for both _subPanels and _partInfos, so the two lists must share one order.
 */
#include "games/object_creator/ObjectCreatorTypeC.h"

#include <algorithm>
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

#include "engine/tween/Tween.h"
#include "utilities/ComponentExtensions.h"

namespace ObjectCreator {

void ObjectCreatorTypeC::Describe(engine::Type<ObjectCreatorTypeC>& type) {
    type.Field("_subPanelRectTransform", &ObjectCreatorTypeC::_subPanelRectTransform)
        .Field("_subPanelInPos", &ObjectCreatorTypeC::_subPanelInPos)
        .Field("_subPanelOutPos", &ObjectCreatorTypeC::_subPanelOutPos)
        .Field("_finishButton", &ObjectCreatorTypeC::_finishButton)
        .Field("_subPanels", &ObjectCreatorTypeC::_subPanels)
        .Field("_partInfos", &ObjectCreatorTypeC::_partInfos)
        .Operation("OnMainPanelButtonClick", &ObjectCreatorTypeC::OnMainPanelButtonClick)
        .Operation("OnSubPanelButtonClick", &ObjectCreatorTypeC::OnSubPanelButtonClick)
        .Operation("SubPanelIn", &ObjectCreatorTypeC::SubPanelIn)
        .Operation("SubPanelOut", &ObjectCreatorTypeC::SubPanelOut);
}

void ObjectCreatorTypeC::OnEnable() {
    // Later enables must not run the check again.
    if (_enabledOnce) return;
    _enabledOnce = true;
    // Without placeholders the finish button is offered at once, before any choice.
    const bool anyPlaceholder =
        std::any_of(_partInfos.begin(), _partInfos.end(), [](const PartInfo& p) { return bool(p.PlaceholderPart); });
    if (!anyPlaceholder)
        if (engine::Object* finish = _finishButton.TryGet()) finish->SetActive(true);
}

void ObjectCreatorTypeC::OnMainPanelButtonClick(int buttonIndex) {
    SubPanelOut(0);
    engine::Handle<ObjectCreatorTypeC> self(this);
    // The slide out takes 0 to 0.5 s, the swap comes at 0.5 s and the slide in starts at 0.6 s, so
    // the content changes while the panel is out.
    utilities::ComponentExtensions::Invoke(
        *this,
        [self, buttonIndex] {
            if (!self) return;
            // Hiding comes first: when the same category is pressed again, the reverse order would
            // leave its panel hidden.
            self->_subPanels.at(size_t(self->_selectedSubPanel))->SetActive(false);
            self->_subPanels.at(size_t(buttonIndex))->SetActive(true);
            self->_selectedSubPanel = buttonIndex;
        },
        kSwapDelay);
    SubPanelIn(kInDelay);
}

void ObjectCreatorTypeC::OnSubPanelButtonClick(int buttonIndex) {
    _partsSelected.insert(_selectedSubPanel);
    // The set ignores repeats: with three panels, choices in 0, 0 and 2 count as two, and the
    // button waits for panel 1.
    if (_partsSelected.size() == _subPanels.size())
        if (engine::Object* finish = _finishButton.TryGet()) finish->SetActive(true);
    PartInfo& category = _partInfos.at(size_t(_selectedSubPanel));
    if (engine::Object* placeholder = category.PlaceholderPart.TryGet(); placeholder && placeholder->ActiveSelf())
        placeholder->SetActive(false);
    for (const auto& part : category.Parts)
        if (part) part->SetActive(false);
    category.Parts.at(size_t(buttonIndex))->SetActive(true);
}

void ObjectCreatorTypeC::Slide(glm::vec3 to, float delay) {
    engine::UIRect* panel = _subPanelRectTransform.TryGet();
    if (!panel) return;
    engine::Handle<engine::UIRect> rect(panel);
    // The tween works on four components, so the 2D position is padded with zeros and cut back on
    // each write.
    tween::To(
        panel, [rect] { return glm::vec4(rect->anchoredPosition, 0, 0); },
        [rect](const glm::vec4& v) { rect->anchoredPosition = glm::vec2(v); }, glm::vec4(to.x, to.y, 0, 0),
        kSlideSeconds)
        .Delay(delay);
}

}  // namespace ObjectCreator
