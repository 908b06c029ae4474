/*
 * Builds, slides and tears down the pages of tools. CreationStep makes the containers and works
 * out the shown and hidden positions from the camera size, FirstFrameStep then builds the starting
 * page, and a short routine slides the palette in. An arrow press goes through TurnPage, which
 * destroys what the three lists hold and has PlacingSelectionPallette fill them again from the new
 * page's templates. Those lists are the record of what a page owns: an item left out of them would
 * survive the turn. On page 0 the lists hold different things than on other pages.
 */
#include "games/maker3d/IEPalette.h"

#include "engine/data/Type.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/maker3d/Hints.h"
#include "games/maker3d/IOScrollingObject.h"
#include "games/maker3d/InteractiveSystem.h"
#include "games/maker3d/SoundManager.h"
#include "games/maker3d/Swatches.h"
#include "platform/Log.h"

namespace pizzaMaker {
namespace {
// Layout, in the palette's own units (fractions of the visible width W and height H where named so).
constexpr float kColumnFraction = 0.17f, kContentsFraction = 0.23f;
constexpr float kWideInset = 0.3f, kInset = 0.6f, kHiddenBeyond = 10, kBackgroundX = 2.9f;
constexpr float kContentsScale = 0.6f;
// The page's header and its arrows are targets like any other: 110 virtual pixels at least.
constexpr float kHeaderScale = 0.85f, kArrowScale = 0.8f, kRowY = 3.85f;
constexpr glm::vec3 kHeaderAt{-0.4f, kRowY, 0}, kLeftArrowAt{-2.35f, kRowY, -0.7f}, kRightArrowAt{1.5f, kRowY, -0.7f};
constexpr float kColumnLift = 0.75f, kItemZ = -0.4f, kSecondColumnX = -1.65f, kFirstColumnX = 0.5f;
constexpr float kShapeTop = 1.575f, kShapeStep = 1.1f;  // the brushes a target apart
// Pages 0 to 3 use the wider row spacing.
constexpr int kLastCompactPage = 3;

/// Page 0 items take the recorded height. Their depth is kept: a flat (zero) depth would leave a 3D swatch
/// without a lit face.
glm::vec3 PageZeroScale(glm::vec3 scale, float height) { return {scale.x, height, scale.z}; }

// Testing the height first avoids a division by zero; a window without height counts as not wide.
bool Wide() {
    const auto w = engine::Screen::WindowSize();
    return w.y > 0 && w.x / w.y > 1;
}
}  // namespace

engine::Handle<IEPalette> IEPalette::Instance;
// Shared by all palettes and cleared by the first category_1 item placed, so a palette made later
// does not get a first item of its own.
bool IEPalette::justOneForScale = true;

void Object_Category::Describe(engine::Type<Object_Category>& type) {
    type.Field("selection", &Object_Category::selection)
        .Field("category_1", &Object_Category::category_1)
        .Field("category_2", &Object_Category::category_2);
}

void IEPalette::Describe(engine::Type<IEPalette>& type) {
    type.Base<IObject>()
        .Field("shapePanel", &IEPalette::shapePanel)
        .Field("shapePanelBg", &IEPalette::shapePanelBg)
        .Field("selectingButton", &IEPalette::selectingButton)
        .Field("allObj", &IEPalette::allObj)
        .Field("shapeTemplates", &IEPalette::shapeTemplates)
        .Field("chocolatePos", &IEPalette::chocolatePos)
        .Field("curPalettePos", &IEPalette::curPalettePos)
        .Field("offSetCategoryBtn", &IEPalette::offSetCategoryBtn)
        .Field("GreenTickDoneBtn", &IEPalette::GreenTickDoneBtn)
        .Field("tutorialController_", &IEPalette::tutorialController_)
        .Field("paletteBG", &IEPalette::paletteBG)
        .Operation("TogglePalette", &IEPalette::TogglePalette)
        .Operation("SpawnDestroyAllButton", &IEPalette::SpawnDestroyAllButton)
        .Operation("DestroyAllButton", &IEPalette::DestroyAllButton)
        .Operation("ActiveIcing", &IEPalette::ActiveIcing)
        .Operation("hideAllUnicornIcing", &IEPalette::hideAllUnicornIcing);
}

void IEPalette::CreationStep() {
    IObject::CreationStep();
    Instance = engine::Handle<IEPalette>(this);
    engine::Object& c = CreateObject("contents", &GetTransform());
    engine::Object& s = CreateObject("scrollContent", &c.GetTransform());
    engine::Object& sub = CreateObject("subScrollContent", &c.GetTransform());
    // The identity rotation, w being the first argument.
    for (engine::Object* o : {&c, &s, &sub}) o->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    contents = engine::Handle<engine::Object>(c);
    scrollContent = engine::Handle<engine::Object>(s);
    subScrollContent = engine::Handle<engine::Object>(sub);

    if (GetObject().GetScene()) sceneName = GetObject().GetScene()->Name();
    InteractiveSystem* root = GetISystem();
    // Without a root the size is zero, and the positions below fall back to the fixed insets
    // alone.
    const glm::vec3 size = root ? root->cameraSize : glm::vec3(0);
    const float W = size.x, H = size.y;
    if (root) aboveCollider = root->aboveCollider;
    const glm::vec3 here = GetTransform().LocalPosition();
    const float inset = kColumnFraction * W;
    if (Wide()) {
        // With W = 20 the palette rests at x = 10 - 3.4 - 0.3 = 6.3 here and at 6.0 in the
        // narrower layout, where the larger inset moves it further in.
        showPosition = {W / 2 - inset - kWideInset, here.y, here.z};
    } else {
        showPosition = {W / 2 - inset - kInset, here.y, here.z};
        if (paletteBG) {
            glm::vec3 p = paletteBG->GetTransform().LocalPosition();
            p.x = kBackgroundX;
            paletteBG->GetTransform().SetLocalPosition(p);
        }
    }
    // Ten units past the right edge: x = 20 for W = 20. The palette is put there below, so that it
    // starts out of view.
    hidePosition = {W / 2 + kHiddenBeyond, here.y, here.z};
    // The two fractions leave a tenth of the width: for W = 20 and H = 10 the contents sit at x =
    // 10 - 3.4 - 4.6 = 2 and y = 2.
    c.GetTransform().SetLocalPosition({W / 2 - kColumnFraction * W - kContentsFraction * W, 0.2f * H, -1});
    c.GetTransform().SetLocalScale({kContentsScale, kContentsScale, 1});
    GetTransform().SetLocalPosition(hidePosition);
    listCat1.clear(), listCat2.clear(), listCat3.clear();
    if (root) {
        icingObj = root->icingCakeObj;
        mainIcingObj = root->mainIcingObj;
        if (root->isUnicornCake) unicornIcingObjs = root->unicornIcingObjs;
    }
}

void IEPalette::FirstFrameStep() {
    PlacingSelectionPallette(curPalettePos);
    StartRoutine(StartCheck());
}

engine::Routine IEPalette::StartCheck() {
    co_await engine::Seconds(0.1);
    // Compares a squared distance, so kSamePlace is a squared length as well. The palette starts
    // at hidePosition, and this toggle is what first brings it in; one already in place is left
    // alone.
    const glm::vec3 d = GetTransform().LocalPosition() - showPosition;
    if (glm::dot(d, d) >= kSamePlace) TogglePalette();
}

void IEPalette::TogglePalette() {
    // The flag reads the other way round from its name: it starts true while the palette is away,
    // and turning false sends it to showPosition. Code that tests isShowing must allow for this.
    isShowing = !isShowing;
    // Stops a slide under way, since two routines would pull the same transform towards opposite
    // ends.
    if (slideRoutine) StopRoutine(slideRoutine);
    if (isShowing) {
        slideRoutine = StartRoutine(Slide(hidePosition));
    } else {
        GetObject().SetActive(true);
        slideRoutine = StartRoutine(Slide(showPosition));
    }
}

engine::Routine IEPalette::Slide(glm::vec3 target) {
    auto& t = GetTransform();
    while (true) {
        const glm::vec3 d = target - t.LocalPosition();
        if (glm::dot(d, d) < kSamePlace) break;
        const float step = kSlideSpeed * Time().deltaTime;
        const float left = glm::length(d);
        // Lands exactly on the target when the rest is no longer than one step, so the palette
        // cannot swing past it. At 20 units a second, a frame of 0.05 seconds moves 1 unit; with
        // 0.4 left it goes straight to the target.
        t.SetLocalPosition(left <= step ? target : t.LocalPosition() + d / left * step);
        co_await engine::NextFrame();
    }
    slideRoutine = {};
}

IObject* IEPalette::OnPointerDown(const PointerData& e) {
    // One pointer holds the palette at a time. Its id is kept so that OnPointerUp releases for
    // that pointer and returns null for others.
    if (!IsFree()) return nullptr;
    draggingPointerId = e.pointerId;
    targetData = e;
    return this;
}

IObject* IEPalette::OnPointerUp(const PointerData& e) {
    if (draggingPointerId != e.pointerId) return nullptr;
    draggingPointerId = EMPTY;
    targetData.reset();
    return this;
}

// Copies a template under the parent and hands the copy its input root. The result is null when
// the template has no IObject, so callers test it before placing or listing the item.
IObject* IEPalette::Place(const engine::Object& original, engine::Object& parent) {
    engine::Object& made = Instantiate(original, &parent.GetTransform());
    made.SetName(original.Name());
    made.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    IObject* item = made.GetComponent<IObject>();
    if (item) item->SetISystem(GetISystem());
    return item;
}

engine::physics3d::MeshCollider* IEPalette::AboveCollider() const { return aboveCollider.TryGet(); }

void IEPalette::EnableAboveCollider(bool enabled) {
    if (aboveCollider) aboveCollider->SetEnabled(enabled);
}

void IEPalette::ShowDoneTick() {
    if (GreenTickDoneBtn) GreenTickDoneBtn->SetActive(true);
}

void IEPalette::PlacingSelectionPallette(int p) {
    // Page numbers run from 0 to PageCount() - 1; with no pages nothing is built.
    if (p < 0 || p >= PageCount()) return;
    const InteractiveSystem* root = GetISystem();
    const float H = root ? root->cameraSize.y : 0;
    const float o = offSetCategoryBtn;
    const Object_Category& page = allObj[size_t(p)];
    engine::Object& c = *contents;
    // The columns shift these containers further down, so the shift of the page before must be
    // undone first.
    scrollContent->GetTransform().SetLocalPosition(glm::vec3(0));
    subScrollContent->GetTransform().SetLocalPosition(glm::vec3(0));

    IObject* header = page.selection ? Place(*page.selection, c) : nullptr;
    if (header) listCat3.insert(listCat3.begin(), engine::Handle<IObject>(header));
    // On for all pages but the first, where the branch below turns it off again.
    EnableAboveCollider(true);
    const bool last = p == PageCount() - 1;
    if (last) ShowDoneTick();
    IObject* left = nullptr;
    IObject* right = nullptr;
    if (p > 0 && selectingButton) {
        if ((left = Place(*selectingButton, c))) {
            left->GetObject().SetName("slideButton1");
            if (auto* arrow = dynamic_cast<IOMovePallette*>(left)) arrow->changePosition = -1;
            listCat3.emplace_back(left);
        }
    } else if (p == 0) {
        EnableAboveCollider(false);
    }
    if (!last && selectingButton) {
        platform::Log("right slide btn");
        if ((right = Place(*selectingButton, c))) {
            right->GetObject().SetName("slideButton2");
            if (auto* arrow = dynamic_cast<IOMovePallette*>(right)) arrow->changePosition = 1;
            listCat3.emplace_back(right);
            auto& rt = right->GetTransform();
            if (rt.ChildCount() > 0) {
                auto& picture = rt.Child(0);
                glm::vec3 s = picture.LocalScale();
                // Mirrors the arrow through its picture child, so the scale set on the arrow
                // itself below stays positive and uniform.
                picture.SetLocalScale({-s.x, s.y, s.z});
            }
        }
    }
    if (header) {
        header->GetTransform().SetLocalScale(glm::vec3(kHeaderScale));
        header->GetTransform().SetLocalPosition(kHeaderAt);
        header->GetObject().SetName(page.selection->Name());
    }
    if (left) left->GetTransform().SetLocalScale(glm::vec3(kArrowScale)), left->SetLocalPosition(kLeftArrowAt);
    if (right) right->GetTransform().SetLocalScale(glm::vec3(kArrowScale)), right->SetLocalPosition(kRightArrowAt);
    if (chocolatePos) {
        auto& m = chocolatePos->GetTransform();
        m.SetParent(&c.GetTransform(), true);
        m.SetLocalRotation(glm::quat(1, 0, 0, 0));
        // The x is read after the change of parent, so it is already in the contents' space;
        // height and depth are replaced, the height with 5 for H = 10.
        m.SetLocalPosition({m.LocalPosition().x, 0.5f * H, -0.5f});
    }

    const bool compact = p <= kLastCompactPage;
    // For H = 10 rows are 2.9 apart on the compact pages and 2 on later ones.
    const float step = compact ? 0.2f * H + 0.9f : 0.2f * H;
    const bool mermaid = Mermaid();
    auto mermaidScale = [&](IObject& item) {
        if (!mermaid) return;
        if (p == 0 || p == 1) item.GetTransform().SetLocalScale(glm::vec3(0.35f));
        if (p == 2) item.GetTransform().SetLocalScale(glm::vec3(0.7f));
    };

    float y = H / 3;
    // Walks the templates from last to first while y falls, so the last one ends up at the top. y
    // is lowered before use: for H = 10 on a compact page the first row is at 3.33 - 2.9 = 0.43.
    // Empty entries take up no row.
    for (auto it = page.category_1.rbegin(); it != page.category_1.rend(); ++it) {
        if (!*it) continue;
        IObject* item = Place(**it, *scrollContent);
        if (!item) continue;
        if (compact) {
            if (shapePanelBg) shapePanelBg->SetActive(false);
        }
        y -= step;
        if (mermaid) {
            if (compact) {
                scrollContent->GetTransform().SetLocalPosition({-0.5f, kColumnLift, 0});
                subScrollContent->GetTransform().SetLocalPosition({-0.5f, kColumnLift, 0});
                item->SetLocalPosition({o + 0.9f, y, 0});
            }
        } else {
            item->SetLocalPosition({o + kFirstColumnX, y, kItemZ});
            scrollContent->GetTransform().SetLocalPosition({0, kColumnLift, 0});
            subScrollContent->GetTransform().SetLocalPosition({0, kColumnLift, 0});
        }
        if (p == 0 && shapePanelBg) shapePanelBg->SetActive(true);
        listCat1.emplace_back(item);
        auto& t = item->GetTransform();
        // Records the template's own height before mermaidScale can change it. On page 0 each item
        // here overwrites the record, so the second column below takes the height of the last one
        // placed; if this column is empty, the earlier value stays.
        if (justOneForScale) {
            btnlocalScale = t.LocalScale().y;
            justOneForScale = false;
        } else if (p == 0) {
            btnlocalScale = t.LocalScale().y;
            t.SetLocalScale(PageZeroScale(t.LocalScale(), btnlocalScale));
        }
        mermaidScale(*item);
        // Replaces the position set above for the first two pages, so a change to the compact
        // mermaid position shows on pages 2 and 3 alone.
        if (mermaid && (p == 0 || p == 1)) item->SetLocalPosition({o + 1.0f, y, 0.2f});
    }

    y = H / 3;
    size_t inserted = 0;
    for (auto it = page.category_2.rbegin(); it != page.category_2.rend(); ++it) {
        if (!*it) continue;
        // Page 0 puts this column in its own container and its items in listCat1; other pages
        // share scrollContent and use listCat2.
        IObject* item = Place(**it, p == 0 ? *subScrollContent : *scrollContent);
        if (!item) continue;
        auto& t = item->GetTransform();
        if (p == 0) t.SetLocalScale(PageZeroScale(t.LocalScale(), btnlocalScale));
        y -= step;
        item->SetLocalPosition({o + kSecondColumnX, y, kItemZ});
        mermaidScale(*item);
        auto& list = p == 0 ? listCat1 : listCat2;
        // Puts these items ahead of those already listed while keeping their own placing order.
        // With category_1 = a, b and category_2 = c, d, page 0 ends with d, c, b, a.
        list.insert(list.begin() + long(std::min(inserted, list.size())), engine::Handle<IObject>(item));
        ++inserted;
    }

    if (p == 0 && shapePanel) {
        // Brushes also go from last to first, at y = 1.575, 0.475, -0.625 and so on. Since page 0
        // sent its second column to listCat1, listCat2 holds just the brushes here.
        float sy = kShapeTop;
        size_t k = 0;
        for (auto it = shapeTemplates.rbegin(); it != shapeTemplates.rend(); ++it) {
            if (!*it) continue;
            IObject* item = Place(**it, *shapePanel);
            if (!item) continue;
            item->SetLocalPosition({0, sy, 0});
            sy -= kShapeStep;
            listCat2.insert(listCat2.begin() + long(std::min(k++, listCat2.size())), engine::Handle<IObject>(item));
        }
    }
    // Comes last, once both lists are complete, so the scrolling object is given the new page's
    // items.
    if (IOScrollingObject::Instance) IOScrollingObject::Instance->GetLists(listCat1, listCat2);
}

void IEPalette::TurnPage(int step, bool brushesOff) {
    platform::Log("destroy btns");
    const int next = curPalettePos + step;
    // Checked before anything is changed: on page 2 of 3, a step of 1 gives 3 and leaves the page
    // as it stands.
    if (next < 0 || next >= PageCount()) return;  // the arrows never lead outside the pages
    curPalettePos = next;
    InteractiveSystem* root = GetISystem();
    if (curPalettePos != 0) {
        // A turn to page 0 leaves the decals as they are, whichever operation asked for it.
        if (brushesOff && root && root->brushDecals) root->brushDecals->deactivateAll();
        if (tutorialController_) {
            if (curPalettePos == 2) tutorialController_->dragTutorial();
            if (curPalettePos == 1) tutorialController_->hideAllImages();
        }
    }
    if (IOScrollingObject::Instance) IOScrollingObject::Instance->shouldDraw = curPalettePos == 0;
    for (auto* list : {&listCat1, &listCat2, &listCat3}) {
        for (auto& item : *list) {
            if (!item) continue;
            // Taken off the root before its object is destroyed, while the item can still be
            // reached.
            if (root) root->RemoveIObject(*item);
            Destroy(item->GetObject());
        }
        list->clear();
    }
    // Runs after the lists are emptied, because it adds to them and does not clear them itself.
    PlacingSelectionPallette(curPalettePos);
}

void IEPalette::SpawnDestroyAllButton(int tempPos) { TurnPage(tempPos, true); }
void IEPalette::DestroyAllButton(int tempPos) { TurnPage(tempPos, false); }

void IEPalette::SetReference(engine::physics3d::MeshCollider* above, engine::Object* icing, engine::Object* mainIcing) {
    platform::Log("set ref 1");
    aboveCollider = engine::Handle<engine::physics3d::MeshCollider>(above);
    icingObj = engine::Handle<engine::Object>(icing);
    mainIcingObj = engine::Handle<engine::Object>(mainIcing);
    // Overrides the state set when the current page was built; the next page turn sets it again.
    EnableAboveCollider(false);
}

void IEPalette::SetReference(engine::physics3d::MeshCollider* above, engine::Object* icing, engine::Object* mainIcing,
                             const std::array<engine::Handle<engine::Object>, 7>& unicorn) {
    // The shorter overload does the common part, including switching the collider off; the layers
    // are stored after it.
    SetReference(above, icing, mainIcing);
    platform::Log("set ref 2");
    unicornIcingObjs = unicorn;
}

void IEPalette::ActiveIcing(int status) {
    // Any nonzero status counts as on, and the state is kept even when there is no icing object to
    // show.
    isIcing = status != 0;
    if (icingObj) icingObj->SetActive(isIcing);
}

void IEPalette::hideAllUnicornIcing() {
    for (auto& layer : unicornIcingObjs)
        if (layer) layer->SetActive(false);
}

engine::Object* IEPalette::UnicornLayer(int index) const {
    // Layers are numbered from 1: index 1 is slot 0 and 7 is slot 6. Anything outside that range
    // gives null, as does an empty slot, so callers must test the result.
    return index >= 1 && index <= 7 ? unicornIcingObjs[size_t(index - 1)].TryGet() : nullptr;
}

void IOMovePallette::Describe(engine::Type<IOMovePallette>& type) {
    type.Base<IObject>().Field("changePosition", &IOMovePallette::changePosition);
}

IObject* IOMovePallette::OnPointerDown(const PointerData&) {
    // Passes -1 or 1 as set when the arrow was placed. The sound plays even if the turn is refused
    // or no palette exists.
    if (IEPalette::Instance) IEPalette::Instance->SpawnDestroyAllButton(changePosition);
    SoundManager::Play(kPageSound);
    return this;
}

}  // namespace pizzaMaker
