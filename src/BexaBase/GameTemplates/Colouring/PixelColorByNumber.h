#pragma once
// Pixel colour by number: each cell of a reference picture carries its colour's number, and only that colour
// fills it.

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "BexaBase/GameUtils/StrokeSound.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::PixelColoring {

using Core::GameTemplates::Coloring::PaintBoard;

/// A number drawn as a picture on a world sprite: the sprite of its digit.
class NumberSprite : public engine::Component {
public:
    static void Describe(engine::Type<NumberSprite>& type) {
        type.Field("digits", &NumberSprite::digits).Operation("SetNumber", &NumberSprite::SetNumber);
    }
    void SetNumber(std::string number);
    std::vector<std::shared_ptr<const engine::Sprite>> digits;  // 0 to 9
};

/// On the canvas object. A colour key is the colour's red, green and blue as six upper-case hex digits.
class PixelColorByNumber : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::DragHandler,
                           public engine::PointerUpHandler {
public:
    struct Data {
        static void Describe(engine::Type<Data>& type) {
            type.Field("Color", &Data::Color).Field("Number", &Data::Number);
        }
        glm::vec4 Color{1};
        std::string Number;
    };

    static void Describe(engine::Type<PixelColorByNumber>& type) {
        type.Field("resultSprite", &PixelColorByNumber::_resultSprite)
            .Field("brushSprite", &PixelColorByNumber::_brushSprite)
            .Field("buttonPanel", &PixelColorByNumber::_buttonPanel)
            .Field("colorButton", &PixelColorByNumber::_colorButton)
            .Field("colorNumbers", &PixelColorByNumber::_colorNumbers)
            .Field("numberCanvas", &PixelColorByNumber::_numberCanvas)
            .Field("numberText", &PixelColorByNumber::_numberText)
            .Field("strokeSound", &PixelColorByNumber::strokeSound)
            .Field("OnGameComplete", &PixelColorByNumber::OnGameComplete)
            .Operation("SelectColor", &PixelColorByNumber::SelectColor);
    }

    static std::string ColorKey(glm::vec4 colour);
    void SelectColor(int index);
    /// Cells still to paint in a colour.
    size_t Remaining(glm::vec4 colour) const;
    bool Ready() const { return bool(_paintManager); }
    int Cell(int cx, int cy) const;
    engine::Object* ColourButton(int index) const {
        return size_t(index) < _buttonList.size() ? _buttonList[size_t(index)].TryGet() : nullptr;
    }

    /// Every touch of the canvas answers with the stroke sound, a cell filled or not.
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    std::shared_ptr<const engine::Sprite> _resultSprite, _brushSprite;
    engine::Handle<engine::Transform> _buttonPanel;
    engine::Handle<engine::Object> _colorButton;
    std::vector<Data> _colorNumbers;
    engine::Handle<engine::Transform> _numberCanvas;
    engine::Handle<engine::Object> _numberText;
    BexaBase::StrokeSound::Clip strokeSound;  // none: the app's common stroke sound
    engine::EventList<> OnGameComplete;

protected:
    void Start() override { StartRoutine(Prepare()); }

private:
    engine::Routine Prepare();
    void Paint(glm::vec2 screen);
    void SelectFirstActive();

    engine::Handle<PaintBoard> _paintManager;
    std::map<std::string, std::vector<int>> _colorData;
    std::map<std::string, std::string> _hexToNumberLookup;
    std::vector<int> _cellData;
    std::vector<engine::Handle<engine::Object>> _buttonList;
    glm::vec4 _selectedColor{1};
    float _pixelWorldSize = 1;
    bool _completed = false;
    BexaBase::StrokeSound stroke_;
};

}  // namespace BexaBase::GameTemplates::PixelColoring
