#pragma once
// The turntable's listener: a press that nothing else claims turns the pizza sideways, or paints on it while the
// drawing page is open; it also holds the camera presets, the swatch choice and the colour table.

#include <array>
#include <string>
#include <vector>

#include "games/maker3d/IObject.h"

namespace pizzaMaker {

class CakeColoring;
class IOTapOnPalletteObj;
class IOTapOnSwitchColorPalObj;

/// One per scene, on "ScrollingObject"; always offered a pointer last and always claims it.
class IOScrollingObject : public IObject {
public:
    static constexpr float kMaxTurnPerFrame = 8;                        // degrees
    static constexpr float kTopBandWidth = 1200, kTopBandHeight = 220;  // pixels: the banner and back button
    static constexpr float kGlideStep = 0.2f;
    static void Describe(engine::Type<IOScrollingObject>& type);
    static engine::Handle<IOScrollingObject> Instance;

    IObject* OnPointerDown(const PointerData& e) override;
    IObject* OnPointerUp(const PointerData& e) override;
    void IUpdate() override;
    engine::physics2d::BoxCollider2D* ScrollingCollider() override;

    void SetReference();
    void SetReference(engine::Object* pizza, engine::Object* icing);
    void SetTargetObj(engine::Object* object) { targetObj = engine::Handle<engine::Object>(object); }
    void GetLists(std::vector<engine::Handle<IObject>> l1, std::vector<engine::Handle<IObject>> l2);
    void ChangeInBrush(const std::string& id, const std::string& kind, IOTapOnPalletteObj& swatch);
    void ChangePalBrushColor(const std::string& hex);
    void ChangeCreamingColor(glm::vec4 color);
    void AddSwitchColorPalObjs(IOTapOnSwitchColorPalObj& swatch);
    void OnTapCameraButton();
    void setCamtoDefaultView();
    /// True while the current press paints rather than turns.
    bool Drawing() const { return pointerId != EMPTY && shouldDraw && touchFail; }
    /// "RRGGBB" to a colour; nothing when it is not six hex digits.
    static std::optional<glm::vec4> ParseHex(const std::string& hex);

    int pointerId = EMPTY;
    glm::vec3 lastTouch{0}, currentTouch{0}, draggedDistance{0};
    glm::vec3 posA{0}, posB{0}, posC{0}, posD{0};
    engine::Handle<engine::Object> targetObj, creamingObj;
    engine::RoutineHandle moveTowardsCamera;
    engine::Handle<CakeColoring> cake;
    engine::Handle<engine::Object> starOnDrag;
    glm::vec4 currentColor{1};
    bool touchFail = false;
    bool shouldDraw = true;
    std::vector<engine::Handle<IObject>> listCat1, listCat2;
    std::vector<engine::Handle<IOTapOnSwitchColorPalObj>> switchColorPalObjs;
    std::array<std::array<std::string, 2>, 8> colorArr;
    bool horizontalOnly = true, verticalOnly = true;
    bool toggleButton = true;

protected:
    void CreationStep() override;
    void FirstFrameStep() override;

private:
    engine::Routine Glide(glm::vec3 angles, glm::vec3 position);
    void StartGlide(glm::vec3 angles, glm::vec3 position);
    bool HitsPizza(glm::vec2 screen);
    void SelectFirst(std::vector<engine::Handle<IObject>>& list);
};

}  // namespace pizzaMaker
