#pragma once
// Build from panels: a category button slides in that category's panel of variants, and a variant button puts that
// variant on the model; the finish button shows once every category has had a choice.

#include <glm/glm.hpp>
#include <set>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIRect.h"

namespace ObjectCreator {

class ObjectCreatorTypeC : public engine::Component {
public:
    /// One category: what the model shows until it is chosen (may be none) and its variants, as its panel's buttons.
    struct PartInfo {
        static void Describe(engine::Type<PartInfo>& type) {
            type.Field("PlaceholderPart", &PartInfo::PlaceholderPart).Field("Parts", &PartInfo::Parts);
        }
        engine::Handle<engine::Object> PlaceholderPart;
        std::vector<engine::Handle<engine::Object>> Parts;
    };

    static void Describe(engine::Type<ObjectCreatorTypeC>& type);
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSwapDelay = 0.5f;
    static constexpr float kInDelay = 0.6f;

    void OnMainPanelButtonClick(int buttonIndex);
    void OnSubPanelButtonClick(int buttonIndex);
    void SubPanelIn(float delay) { Slide(_subPanelInPos, delay); }
    void SubPanelOut(float delay) { Slide(_subPanelOutPos, delay); }
    int SelectedSubPanel() const { return _selectedSubPanel; }

    engine::Handle<engine::UIRect> _subPanelRectTransform;
    glm::vec3 _subPanelInPos{-180, 0, 0};
    glm::vec3 _subPanelOutPos{0};
    engine::Handle<engine::Object> _finishButton;
    std::vector<engine::Handle<engine::Object>> _subPanels;
    std::vector<PartInfo> _partInfos;

protected:
    void OnEnable() override;

private:
    void Slide(glm::vec3 to, float delay);

    bool _enabledOnce = false;
    int _selectedSubPanel = 0;
    std::set<int> _partsSelected;
};

}  // namespace ObjectCreator
