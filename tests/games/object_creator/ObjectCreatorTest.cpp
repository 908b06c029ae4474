// The build-a-model games: the swipe that turns the model (on again for every new model), parts dragged on in
// batches and flying back from a wrong drop, a row of alternatives per slot, and panels of variants per category.

#include <gmock/gmock.h>

#include "../../engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UIRect.h"
#include "games/Families.h"
#include "games/interact3d/DragDropHandler.h"
#include "games/object_creator/InputHandler.h"
#include "games/object_creator/ObjectCreatorTypeA.h"
#include "games/object_creator/ObjectCreatorTypeB.h"
#include "games/object_creator/ObjectCreatorTypeC.h"

namespace enginetest {
namespace objectcreatortest {
namespace {

using BexaCore3d::DragDropHandler;
using namespace ObjectCreator;

// These tests drive three model creators and the handler that turns the model. Each one builds a
// small scene by hand, fills in the creator's fields, then raises drag events, taps or button
// clicks and steps frames before checking what is shown. Copies offered to the player are found as
// children of the creator or through its list of active parts, while the parts on the model are
// reached through the creator's own records. The turning switch InputHandler::RotateObject is
// static, so the handler and the drag test share it, and it outlives a single test.
class ModelCreator : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::interact3d::Register();
        games::object_creator::Register();
        engine::Screen::SetWindowSize({1280, 720});
    }
    engine::Object& Make(const std::string& name, engine::Transform* parent = nullptr) {
        return world_->CreateObject(name, parent);
    }
    /// A part on the model: a drop target whose child 0 is its ghost and child 1 its real look.
    engine::Object& Part(const std::string& name, engine::Transform& model, glm::vec3 at) {
        // The order of the two children matters: the tests read the ghost as Child(0) and the real
        // look as Child(1), so a child made before them would shift both.
        engine::Object& part = Make(name, &model);
        part.GetTransform().SetPosition(at);
        auto& box = part.AddComponent<engine::physics3d::BoxCollider>();
        box.isTrigger = true;
        Make("Ghost", &part.GetTransform());
        Make("Real", &part.GetTransform()).SetActive(false);
        part.AddComponent<DragDropHandler>().IsDropTarget = true;
        return part;
    }
    /// The copies in the panel, shown or not.
    std::vector<engine::Object*> Copies(engine::Object& creator) {
        std::vector<engine::Object*> out;
        for (engine::Object* o : creator.GetTransform().ChildObjects()) out.push_back(o);
        return out;
    }
    static int Shown(const std::vector<engine::Object*>& copies) {
        int n = 0;
        // ActiveSelf gives 0 or 1, so the sum is the number of copies switched on themselves,
        // whatever the state of their parents.
        for (auto* o : copies) n += o->ActiveSelf();
        return n;
    }
};

TEST_F(ModelCreator, EveryNewInputHandlerSwitchesTurningBackOnSoAModelLeftMidDragDoesNotStickTheNext) {
    InputHandler::RotateObject = false;  // a part was held when the last game was left
    engine::Object& model = Make("Model");
    auto& handler = Make("Input").AddComponent<InputHandler>();
    handler._rotator = model.GetTransform();
    handler._rotationSpeed = 0.1f;
    // No frame has run since the component was added, so adding the handler is by itself enough to
    // set the switch.
    EXPECT_TRUE(InputHandler::RotateObject);

    // The same swipe turns the model one way above the screen's middle and the other way below it.
    RoutePointer();
    Frames(1);
    // Each swipe travels 200 to the right and returns the model's total turn so far, not the turn
    // of that swipe alone.
    auto swipe = [&](float y) {
        auto& input = engine::Input::Instance();
        input.Press(0, {800, y});
        Frames(1);
        input.Move(0, {1000, y});
        Frames(1);
        input.Release(0, {1000, y});
        Frames(2);
        return model.GetTransform().Euler().y;
    };
    // 200 of travel at a speed of 0.1 is 20 degrees. The lower swipe takes the same 20 off again,
    // which is why the next line expects 0 and not -20.
    EXPECT_NEAR(20, swipe(900), 1e-3f);
    EXPECT_NEAR(0, swipe(200), 1e-3f);
    InputHandler::RotateObject = false;
    EXPECT_NEAR(0, swipe(900), 1e-3f) << "not while a part is held";
    // The switch is static, so leaving it false would carry over into whatever runs next in the
    // process.
    InputHandler::RotateObject = true;
}

TEST_F(ModelCreator, DraggedPartsComeInBatchesOfThePanelsPlacesAndTheLastPlacedEndsTheGame) {
    engine::Object& model = Make("Model");
    auto& creator = Make("ModelCreator").AddComponent<ObjectCreatorTypeA>();
    for (int i = 0; i < 7; ++i) {
        // Part i stands at x = i and y = 5, so the first part's place can be told from the panel's
        // places, which are all at y 0.
        engine::Object& part = Part("Part" + std::to_string(i), model.GetTransform(), {float(i), 5, 0});
        creator._partInfos.push_back({engine::Handle<engine::Object>(&part), glm::vec3(0.5f), glm::vec3(1)});
    }
    // Three places for seven parts give batches of 3, 3 and 1, so the last batch is a partly
    // filled one.
    creator._spawnPositions = {{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}};
    int complete = 0;
    creator.OnGameComplete.AddListener([&] { ++complete; });
    creator.Initialize();
    Frames(40);
    auto copies = Copies(creator.GetObject());
    // All seven copies exist from the start, and only the current batch is switched on. The list
    // keeps the order of the parts, so copies[i] belongs to _partInfos[i].
    ASSERT_EQ(7u, copies.size());
    EXPECT_EQ(3, Shown(copies));
    EXPECT_EQ(glm::vec3(0.5f), copies[0]->GetTransform().LocalScale());
    EXPECT_TRUE(copies[0]->GetTransform().Child(1).GetObject().ActiveSelf()) << "a copy shows the real part";
    EXPECT_EQ(7u, creator.ActivePartsList.size());

    // Raises the handler's events directly, so no pointer or collider takes part. The frames after
    // the correct drop let the placing finish, and only then is turning expected to be on again.
    auto place = [&](engine::Object& copy) {
        DragDropHandler& drag = *copy.GetComponent<DragDropHandler>();
        EXPECT_TRUE(drag.IsDraggable);
        // The part on the model was made a drop target. Its copy has the roles the other way
        // round: it can be dragged and is no target itself.
        EXPECT_FALSE(drag.IsDropTarget);
        drag.PointerDownEvent.Raise();
        EXPECT_FALSE(InputHandler::RotateObject);
        drag.CorrectEvent.Raise();
        Frames(40);
        EXPECT_TRUE(InputHandler::RotateObject);
    };
    // A wrong drop flies back to where it was picked up, at its panel size, and can be taken again after.
    DragDropHandler& first = *copies[0]->GetComponent<DragDropHandler>();
    const glm::vec3 home = copies[0]->GetTransform().Position();
    first.PointerDownEvent.Raise();
    // Stands in for the drag: the copy is moved far from its place, so the return has a distance
    // to cover.
    copies[0]->GetTransform().SetPosition({9, 9, 9});
    first.IncorrectEvent.Raise();
    // Checked before any frame runs: the copy is locked as soon as the drop fails, so it can't be
    // picked up in flight.
    EXPECT_FALSE(first.IsDraggable);
    Frames(40);
    EXPECT_EQ(home, copies[0]->GetTransform().Position());
    EXPECT_EQ(glm::vec3(0.5f), copies[0]->GetTransform().LocalScale());
    EXPECT_TRUE(first.IsDraggable);

    place(*copies[0]);
    place(*copies[1]);
    // Placed copies leave the creator's children, so the panel is read afresh here. Entries of the
    // old list are used only until their copy is placed.
    EXPECT_EQ(1, Shown(Copies(creator.GetObject()))) << "the next batch waits for the whole of this one";
    EXPECT_EQ(glm::vec3(0, 5, 0), creator._partInfos[0].Part->GetTransform().Position());
    EXPECT_TRUE(creator._partInfos[0].Part->GetTransform().Child(1).GetObject().ActiveSelf());
    EXPECT_FALSE(creator._partInfos[0].Part->GetTransform().Child(0).GetObject().ActiveSelf());
    place(*copies[2]);
    EXPECT_EQ(3, Shown(Copies(creator.GetObject())));
    // Placing parts 3 to 5 empties the second batch and leaves only the seventh part on show, with
    // the game not yet complete.
    for (int i = 3; i < 6; ++i) place(*copies[size_t(i)]);
    EXPECT_EQ(1, Shown(Copies(creator.GetObject())));
    EXPECT_EQ(0, complete);
    place(*copies[6]);
    EXPECT_EQ(1, complete);
    EXPECT_TRUE(creator.ActivePartsList.empty());
    EXPECT_TRUE(Copies(creator.GetObject()).empty());
}

TEST_F(ModelCreator, EachSlotOffersARowWhoseTapPutsThatAlternativeOnTheModelAndPastTheLastTheGameEnds) {
    engine::Object& model = Make("Model");
    engine::Object& next = Make("Next");
    next.SetActive(false);
    auto& creator = Make("ModelCreator").AddComponent<ObjectCreatorTypeB>();
    creator._nextButton = next;
    engine::Object& placeholder = Make("Plain Bun", &model.GetTransform());
    ObjectCreatorTypeB::PartInfoGroup buns{placeholder, {}};
    for (const char* name : {"Sesame", "Brioche"}) {
        engine::Object& part = Make(name, &model.GetTransform());
        part.AddComponent<engine::physics3d::BoxCollider>().SetEnabled(false);
        part.SetActive(false);
        // The size is read before the new entry goes in, so the first alternative gets x = 0 and
        // the second x = 3.
        buns.PartInfos.push_back({part, {float(buns.PartInfos.size()) * 3, 0, 0}, {0, 45, 0}, glm::vec3(2)});
    }
    // The second slot has neither placeholder nor alternatives. The groups are copied in here, so
    // later checks go through the creator and not through buns.
    creator._partInfoGroups = {buns, {}};
    int complete = 0;
    creator.OnGameComplete.AddListener([&] { ++complete; });
    creator.Initialize();
    Frames(40);
    ASSERT_EQ(2u, creator.ActiveParts().size());
    engine::Object& brioche = *creator.ActiveParts()[1];
    EXPECT_EQ(glm::vec3(2), brioche.GetTransform().LocalScale());
    EXPECT_EQ(glm::vec3(3, 0, 0), brioche.GetTransform().LocalPosition());
    EXPECT_TRUE(brioche.GetComponent<engine::physics3d::BoxCollider>()->Enabled());

    engine::PointerEvent tap;
    // Both alternatives are tapped in turn, so the second tap has to hide the first choice as well
    // as show its own.
    for (engine::Object* offered : {creator.ActiveParts()[0].TryGet(), &brioche})
        offered->GetComponent<engine::EventTrigger>()->OnPointerClick(tap);
    EXPECT_FALSE(placeholder.ActiveSelf());
    EXPECT_FALSE(creator._partInfoGroups[0].PartInfos[0].Part->ActiveSelf());
    EXPECT_TRUE(creator._partInfoGroups[0].PartInfos[1].Part->ActiveSelf()) << "the later tap switches the model";
    EXPECT_TRUE(next.ActiveSelf());

    creator.ShowNextParts();  // an empty slot offers nothing and waits
    Frames(40);
    // The offered copy is still read after the list of active parts has let go of it, so it has to
    // be switched off here and not destroyed.
    EXPECT_FALSE(brioche.ActiveSelf()) << "the row shrinks away";
    EXPECT_TRUE(creator.ActiveParts().empty());
    EXPECT_EQ(0, complete);
    creator.ShowNextParts();
    EXPECT_EQ(1, complete);
}

TEST_F(ModelCreator, EveryCategoryChosenInAnyOrderShowsTheFinishAndAVariantBeforeAnyCategoryActsOnTheFirst) {
    engine::Object& model = Make("Model");
    engine::Object& finish = Make("Finish");
    finish.SetActive(false);
    engine::Object& panel = Make("Sub Panel");
    auto& rect = panel.AddComponent<engine::UIRect>();
    auto& creator = Make("ModelCreator").AddComponent<ObjectCreatorTypeC>();
    creator._subPanelRectTransform = rect;
    creator._finishButton = finish;
    for (int c = 0; c < 4; ++c) {
        engine::Object& sub = Make("Variants" + std::to_string(c), &panel.GetTransform());
        sub.SetActive(c == 0);
        creator._subPanels.emplace_back(&sub);
        ObjectCreatorTypeC::PartInfo info;
        // Only the first category has a placeholder. The others keep an empty handle, so choosing
        // a variant there has to work without one.
        if (c == 0) info.PlaceholderPart = Make("Grey Body", &model.GetTransform());
        for (int v = 0; v < 3; ++v) {
            engine::Object& variant = Make("Part" + std::to_string(c) + std::to_string(v), &model.GetTransform());
            variant.SetActive(false);
            info.Parts.emplace_back(&variant);
        }
        creator._partInfos.push_back(info);
    }
    Frames(1);
    EXPECT_FALSE(finish.ActiveSelf());

    // No category has been opened yet, so this click counts for category 0.
    creator.OnSubPanelButtonClick(2);
    EXPECT_FALSE(creator._partInfos[0].PlaceholderPart->ActiveSelf());
    EXPECT_TRUE(creator._partInfos[0].Parts[2]->ActiveSelf());
    // Category 3 comes twice on purpose. By the last pass four variants have been clicked, but
    // only categories 0, 1 and 3 are covered, so the finish must still be hidden; a plain count of
    // clicks would show it too early.
    for (const int category : {3, 1, 3, 2}) {
        creator.OnMainPanelButtonClick(category);
        Frames(3);
        // Three frames in, the panel is still away from its resting x of -180. The longer wait
        // below lets it come back with the new category's variants.
        EXPECT_GT(rect.anchoredPosition.x, -180) << "the panel slides out first";
        Frames(80);
        EXPECT_EQ(glm::vec2(-180, 0), rect.anchoredPosition);
        EXPECT_TRUE(creator._subPanels[size_t(category)]->ActiveSelf());
        EXPECT_EQ(category, creator.SelectedSubPanel());
        EXPECT_FALSE(finish.ActiveSelf());
        creator.OnSubPanelButtonClick(1);
    }
    EXPECT_TRUE(finish.ActiveSelf());
    EXPECT_FALSE(creator._subPanels[3]->ActiveSelf());
    EXPECT_TRUE(creator._partInfos[2].Parts[1]->ActiveSelf());
    EXPECT_FALSE(creator._partInfos[2].Parts[0]->ActiveSelf());
}

}  // namespace
}  // namespace objectcreatortest
}  // namespace enginetest
