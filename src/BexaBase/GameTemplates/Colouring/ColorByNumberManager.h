#pragma once
// Colour by number on a multi-part page: each numbered area has one right colour, picked from numbered buttons.

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "BexaBase/GameTemplates/Colouring/ColoringMultipleSprites.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace BexaBase::GameTemplates::ColorByNumber {

using BexaBase::Core::GameTemplates::Coloring::ColoringMultipleSprites;
using BexaBase::Core::GameTemplates::Coloring::PaintBoard;

/// The areas are flooded from markers placed inside them, so area k is the k-th marker over all colours in order.
class ColorByNumberManager : public engine::Component {
public:
    /// One colour: its areas' markers, and where its first area falls in the page's part numbers.
    struct Data {
        static void Describe(engine::Type<Data>& type) {
            type.Field("Color", &Data::Color).Field("Number", &Data::Number).Field("ColorAreas", &Data::ColorAreas);
        }
        glm::vec4 Color{1};
        std::string Number;
        std::vector<engine::Handle<engine::Transform>> ColorAreas;
        int Address = 0;
        int Index = 0;
    };

    static void Describe(engine::Type<ColorByNumberManager>& type) {
        type.Field("colorData", &ColorByNumberManager::_colorData)
            .Field("button", &ColorByNumberManager::_button)
            .Field("buttonParent", &ColorByNumberManager::_buttonParent)
            .Field("OnCorrectColor", &ColorByNumberManager::OnCorrectColor)
            .Field("OnIncorrectColor", &ColorByNumberManager::OnIncorrectColor)
            .Field("OnGameComplete", &ColorByNumberManager::OnGameComplete)
            .Operation("SelectColor", &ColorByNumberManager::SelectColor);
    }

    void SelectColor(int index);
    void OnPartDown(int part);
    void OnPartUp();

    const std::vector<Data>& Colors() const { return _colorData; }
    int AreasColored(int entry) const { return _areasColored.at(size_t(entry)); }
    engine::Object* Button(int entry) const;

    std::vector<Data> _colorData;
    engine::Handle<engine::Object> _button;
    engine::Handle<engine::Transform> _buttonParent;
    engine::EventList<> OnCorrectColor, OnIncorrectColor, OnGameComplete;

    static constexpr float kRightFillSpeed = 5, kWrongFillSpeed = 10;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Handle<ColoringMultipleSprites> _coloringManager;
    Data _currentData;
    std::map<int, glm::vec4> _targetColors, _currentColors;
    engine::Handle<engine::Image> _highlight;
    bool _gameCompleteInvoked = false;
    std::vector<int> _areasColored;
    std::vector<engine::Handle<engine::Object>> _buttons;
};

}  // namespace BexaBase::GameTemplates::ColorByNumber
