#pragma once
// Toppings, icing and tongs: palette sources that spawn a topping under the finger, the topping laid on the
// pizza's surface as it is dragged, the tongs that follow it, the icing buttons and an inert image.

#include <array>

#include "games/maker3d/IObject.h"

namespace engine::render3d {
class MeshRenderer3D;
}

namespace pizzaMaker {

/// A topping source on the palette: a press spawns `item` there and hands it the same pointer.
class IODraggable : public IObject {
public:
    static void Describe(engine::Type<IODraggable>& type);
    IObject* OnPointerDown(const PointerData& e) override;
    IObject* OnPointerUp(const PointerData& e) override;

    engine::Handle<engine::Object> item;
    float scale = 4;
    bool isCustomScale = false;
    glm::vec3 orientationAngle{0};
    glm::vec3 customScaleVal{4, 4, 4};
    glm::vec2 offsetTouch{0};
};

/// A topping being placed, or placed: floats over the finger, lies on the pizza under it, sticks or goes at release.
class IOProperPlace : public IObject {
public:
    static constexpr int kPickSound = 1, kPlaceSound = 11, kLostSound = 15;
    static constexpr float kKeepDistance = 4;  // from the pizza, when only the second ray hit
    static void Describe(engine::Type<IOProperPlace>& type);

    IObject* OnPointerDown(const PointerData& e) override;
    IObject* OnPointerUp(const PointerData& e) override;
    void IUpdate() override;
    void OnHover() override;
    void OnInteractee() override;

    glm::vec3 pos{0};
    engine::Ray ray_;
    engine::physics3d::RaycastHit hitInfo_;
    bool sidePlaceFlat = false;
    glm::vec3 objAngleVector{0, 90, 0};
    int sideFaceAngle = 70;
    int sideFaceAngleZ = 0;
    int sideLowerAngle = 0;
    float sideFaceDepth = 0;
    float normalDepth = 0;

private:
    void RotateObj();
    void RotateObj2();
    void RotateObj3();
    float Yaw(glm::vec3 from) const;
    static glm::vec3 GetSurfaceNormalAtPosition(glm::vec3 position);
};

/// The tongs that hold a dragged topping.
class Tong : public engine::Component {
public:
    static void Describe(engine::Type<Tong>& type);
    static engine::Handle<Tong> Instance;
    void SetPosition(glm::vec3 position);
    void HideMesh();
    void UnhideMesh();
    bool Shown() const;
    engine::Handle<engine::render3d::MeshRenderer3D> meshRenderer;

protected:
    void Awake() override;
};

/// An icing button: a tap switches the pizza's icing layers.
class IOCreaming : public IObject {
public:
    static constexpr int kTapSound = 0;
    static void Describe(engine::Type<IOCreaming>& type);
    IObject* OnPointerDown(const PointerData& e) override;
    IObject* OnPointerUp(const PointerData& e) override;
    void IUpdate() override {}
    engine::Routine OnTap() override;
    void CallOnce();
    static void ReverseCallOnce();

    glm::vec4 creamingColor{1};
    engine::Handle<engine::render3d::MeshRenderer3D> spriteRenderer;
    bool isReverse = false, mainIcing = false;
    bool unicornIcing1 = false, unicornIcing2 = false, unicornIcing3 = false, unicornIcing4 = false,
         unicornIcing5 = false, unicornIcing6 = false, unicornIcing7 = false;

protected:
    void FirstFrameStep() override;

private:
    void Apply();
};

/// An inert image that swallows presses.
class IOStaticImg : public IObject {
public:
    static void Describe(engine::Type<IOStaticImg>& type);
    void IUpdate() override {}
    IObject* OnPointerDown(const PointerData&) override { return this; }
    IObject* OnPointerUp(const PointerData&) override { return nullptr; }
};

}  // namespace pizzaMaker
