#pragma once
// The drawing page's swatches (colours and shapes) and the decal brushes that paint on the pizza.

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "games/maker3d/IObject.h"

namespace engine::render3d {
class DecalPainter;
class MeshRenderer3D;
}  // namespace engine::render3d

namespace pizzaMaker {

/// A colour or shape swatch: a tap selects it and shows its ring.
class IOTapOnPalletteObj : public IObject {
public:
    static constexpr int kTapSound = 0;
    static void Describe(engine::Type<IOTapOnPalletteObj>& type);
    IObject* OnPointerDown(const PointerData& e) override;
    IObject* OnPointerUp(const PointerData&) override { return nullptr; }
    engine::Routine OnTap() override;
    void SwitchingSprite();
    void SpriteSwitchOn();
    void SpriteSwitchOff();

    engine::Handle<engine::Object> borderSprite;
    bool selected = false;
    std::string uniqueID = "Heart";
    std::string commonID = "Shape";
    int brushDecalNo = 0;

protected:
    void CreationStep() override;
};

/// A swatch whose picture follows the chosen colour.
class IOTapOnSwitchColorPalObj : public IOTapOnPalletteObj {
public:
    static void Describe(engine::Type<IOTapOnSwitchColorPalObj>& type);
    /// Shows the first picture whose name's second "_" part is `name`.
    void ChangeBrushSprite(const std::string& name);

    engine::Handle<engine::render3d::MeshRenderer3D> sprite;
    std::vector<std::shared_ptr<const engine::Sprite>> diffSprite;

protected:
    void CreationStep() override;
    void FirstFrameStep() override;
};

/// Switches the decal brushes and their colour.
class paintDecalManager : public engine::Component {
public:
    static void Describe(engine::Type<paintDecalManager>& type);
    void activateBrush(int x);
    void setColor(glm::vec4 c);
    void deactivateAll();
    /// The decals of the current pizza, found again after a reset.
    std::vector<engine::render3d::DecalPainter*> Decals() const;

    std::vector<engine::Handle<engine::Object>> brushes;
    glm::vec4 color{1};
};

/// On a brush object: while it is active and the turntable's press paints, stamps its shape under the finger on
/// the pizza's nearest painted layer.
class DecalBrush : public engine::Component {
public:
    static void Describe(engine::Type<DecalBrush>& type);
    std::shared_ptr<const engine::Sprite> shape;
    float size = 0.1f;

protected:
    void Update() override;
    void OnDisable() override { stroking_ = false; }

private:
    bool stroking_ = false;
    engine::Handle<engine::render3d::DecalPainter> painter_;
};

}  // namespace pizzaMaker
