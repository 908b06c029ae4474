#pragma once
// The palette: pages of tools that slide in from the right edge, one page per making step; turning a page tears
// its items down and builds the next page from templates.

#include <array>
#include <string>
#include <vector>

#include "games/maker3d/IObject.h"

namespace engine {
namespace ui {
class Button;
}
namespace physics3d {
class MeshCollider;
}
}  // namespace engine

namespace pizzaMaker {

class tutorialController;

/// The templates of one page: its header and its two columns.
struct Object_Category {
    static void Describe(engine::Type<Object_Category>& type);
    engine::Handle<engine::Object> selection;
    std::vector<engine::Handle<engine::Object>> category_1, category_2;
};

/// One per scene, below the input root. Holds a press on its background so it does not turn the pizza behind.
class IEPalette : public IObject {
public:
    static constexpr float kSlideSpeed = 20;  // world units a second
    static void Describe(engine::Type<IEPalette>& type);
    static engine::Handle<IEPalette> Instance;
    static bool justOneForScale;

    void IUpdate() override {}
    IObject* OnPointerDown(const PointerData& e) override;
    IObject* OnPointerUp(const PointerData& e) override;

    void TogglePalette();
    void SpawnDestroyAllButton(int tempPos);
    void DestroyAllButton(int tempPos);
    void SetReference(engine::physics3d::MeshCollider* above, engine::Object* icing, engine::Object* mainIcing);
    void SetReference(engine::physics3d::MeshCollider* above, engine::Object* icing, engine::Object* mainIcing,
                      const std::array<engine::Handle<engine::Object>, 7>& unicorn);
    void ActiveIcing(int status);
    void hideAllUnicornIcing();
    /// The done tick shows and stays shown.
    void ShowDoneTick();
    int Page() const { return curPalettePos; }
    int PageCount() const { return int(allObj.size()); }
    engine::physics3d::MeshCollider* AboveCollider() const;
    void EnableAboveCollider(bool enabled);
    engine::Object* UnicornLayer(int index) const;  // 1 to 7

    bool isShowing = true;
    engine::Handle<engine::Object> contents, scrollContent, subScrollContent;
    engine::Handle<engine::Object> shapePanel, shapePanelBg;
    glm::vec3 showPosition{0}, hidePosition{0};
    engine::Handle<engine::Object> selectingButton;
    engine::RoutineHandle slideRoutine;
    std::vector<engine::Handle<IObject>> listCat1, listCat2, listCat3;
    std::vector<Object_Category> allObj;
    std::vector<engine::Handle<engine::Object>> shapeTemplates;
    engine::Handle<engine::Object> chocolatePos;
    int curPalettePos = 1;
    engine::Handle<engine::physics3d::MeshCollider> aboveCollider;
    engine::Handle<engine::Object> icingObj, mainIcingObj;
    std::array<engine::Handle<engine::Object>, 7> unicornIcingObjs;
    bool isIcing = false, isMainIcing = false;
    float offSetCategoryBtn = 0.1f;
    float btnlocalScale = 1;
    std::string sceneName;
    engine::Handle<engine::Object> GreenTickDoneBtn;
    engine::Handle<tutorialController> tutorialController_;
    engine::Handle<engine::Object> paletteBG;

protected:
    void CreationStep() override;
    void FirstFrameStep() override;

private:
    void PlacingSelectionPallette(int p);
    void TurnPage(int step, bool brushesOff);
    IObject* Place(const engine::Object& original, engine::Object& parent);
    engine::Routine Slide(glm::vec3 target);
    engine::Routine StartCheck();
    bool Mermaid() const { return sceneName == "MermaidScene"; }
};

/// A palette arrow: turns the page on every press.
class IOMovePallette : public IObject {
public:
    static constexpr int kPageSound = 2;
    static void Describe(engine::Type<IOMovePallette>& type);
    void IUpdate() override {}
    IObject* OnPointerDown(const PointerData& e) override;
    int changePosition = 1;
};

}  // namespace pizzaMaker
