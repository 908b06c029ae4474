// The sticker book: a strip paged a screenful at a time with wrap-around, stickers made by a drag or a tap from its
// buttons, kept on their own area, shrunk away on the delete area and dropped anywhere else.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/StickerBook/Register.h"
#include "BexaBase/GameTemplates/StickerBook/StickerBookGameHandler.h"
#include "BexaBase/GameTemplates/StickerBook/StickerBookSpawnable.h"
#include "BexaBase/GameTemplates/StickerBook/StickerController.h"
#include "BexaBase/GameTemplates/Utilities/Register.h"
#include "BexaBase/GameTemplates/Utilities/WorldSpaceLayoutGroup.h"
#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"

namespace kittest {
namespace stickerbooktest {
namespace {

using namespace BexaBase::GameTemplates::StickerBook;
using BexaBase::GameUtils::Container;
using BexaBase::GameUtils::Draggable;

constexpr const char* kDelete = "Delete";

class StickerBook : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        BexaBase::GameTemplates::Utilities::Register();
        page_ = &world_->CreateObject("Page");
        counter_ = &Area("Counter", "food", {0, 1, 0}, {4, 2});
        shelf_ = &Area("Shelf", "toy", {0, 2.5f, 0}, {4, 2});  // over the counter's top half-unit
        bin_ = &Area("Bin", kDelete, {-6, 1, 0}, {2, 2});
        cake_ = &StickerTemplate("Cake Sticker", "food");
        buttonTemplate_ = &ButtonTemplate();
    }

    Container& Area(const std::string& name, const std::string& tag, glm::vec3 at, glm::vec2 size) {
        return Make<Container>(
            name, at, [tag](Container& c) { c.tagToCompare = tag; }, size, &page_->GetTransform());
    }

    /// A sticker as the scene's templates make one: a sorting group, a Draggable, its controller and its shrink.
    engine::Object& StickerTemplate(const std::string& name, const std::string& tag) {
        engine::Object& o = world_->CreateObject(name);
        o.SetActive(false);
        o.GetTransform().SetPosition({100, 100, 0});  // out of sight
        o.AddComponent<engine::SpriteRenderer>().sprite = square_;
        o.AddComponent<engine::physics2d::BoxCollider2D>().size = {1, 1};
        o.AddComponent<engine::SortingGroup>().layer = engine::DrawLayer::Foreground;
        o.AddComponent<Draggable>().tagToCompare = tag;
        auto& shrink = o.AddComponent<engine::TweenAnimation>();
        shrink.id = StickerController::kShrinkAnimation;
        shrink.to = glm::vec3(0);
        shrink.duration = 0.3f;
        shrink.autoPlay = false;
        auto& controller = o.AddComponent<StickerController>();
        controller.tagToCompare = tag;
        controller.deleteTag = kDelete;
        o.SetActive(true);
        return o;
    }

    engine::Object& ButtonTemplate() {
        engine::Object& o = world_->CreateObject("Sticker Button");
        o.SetActive(false);
        o.GetTransform().SetPosition({-100, 100, 0});
        auto& image = o.AddComponent<engine::SpriteRenderer>();
        image.sprite = square_;
        o.AddComponent<engine::physics2d::BoxCollider2D>().size = {1, 1};
        auto& spawnable = o.AddComponent<StickerBookSpawnable>();
        auto& tapAndDrag = o.AddComponent<CreateTapAndDrag>();
        spawnable._Image = engine::Handle<engine::SpriteRenderer>(&image);
        spawnable._tapAndDrag = engine::Handle<CreateTapAndDrag>(&tapAndDrag);
        o.SetActive(true);
        return o;
    }

    /// A book of `count` cake stickers whose strip is four buttons wide.
    StickerBookGameHandler& Book(int count) {
        engine::Object& strip = world_->CreateObject("Strip");
        strip.GetTransform().SetPosition({0, -4, 0});
        strip.GetTransform().SetLocalScale({4.5f, 1, 1});
        strip.AddComponent<engine::SpriteRenderer>().sprite = square_;
        engine::Object& content = world_->CreateObject("Content");
        content.GetTransform().SetPosition({0, -4, 0});
        content.AddComponent<BexaBase::GameTemplates::Utilities::WorldSpaceHorizontalLayoutGroup>()._itemSize = 1.1f;
        engine::Object& root = world_->CreateObject("Book");
        root.SetActive(false);
        auto& book = root.AddComponent<StickerBookGameHandler>();
        book.spawnableUIButton = engine::Handle<engine::Object>(buttonTemplate_);
        book._backgrounds = {engine::Handle<engine::Object>(page_)};
        book._contentPanel = engine::Handle<engine::Transform>(&content.GetTransform());
        book._viewPortPanel = engine::Handle<engine::Transform>(&strip.GetTransform());
        for (int i = 0; i < count; ++i) {
            auto icon = std::make_shared<engine::Sprite>(*square_);
            icon->name = "icon " + std::to_string(i);
            book.stickersData.push_back({icon, engine::Handle<engine::Object>(cake_)});
        }
        book.onStickerPlacedEvent.AddListener(notes_.Note("placed"));
        root.SetActive(true);
        book.InitializeGame();
        Frames(2);
        return book;
    }

    /// The names of the icons on the buttons shown now, in the strip's order.
    static std::vector<std::string> Shown(const StickerBookGameHandler& book) {
        std::vector<std::string> names;
        for (auto& button : book.VisibleItems())
            names.push_back(button->GetComponent<engine::SpriteRenderer>()->sprite->name);
        return names;
    }

    /// The shown button at `index`, wired as the scene wires it.
    StickerBookSpawnable& Button(StickerBookGameHandler& book, size_t index) {
        auto& spawnable = *book.VisibleItems().at(index)->GetComponent<StickerBookSpawnable>();
        auto& maker = *spawnable._tapAndDrag;
        maker.OnEndDragEvent.AddListener([&maker] { maker.CheckAndHandlePlaceEvent(); });
        maker.OnPointerUpEvent.AddListener([&spawnable] { spawnable.OnPointerUpSetParent(); });
        maker.OnTapEvent.AddListener([&spawnable] { spawnable.OnClick(); });
        maker.OnEndDragEvent.AddListener([&spawnable] { spawnable.OnClick(); });
        return spawnable;
    }

    /// A new sticker dragged from a button and dropped at `to`; what the button made (which may be gone).
    engine::Handle<engine::Object> DragSticker(StickerBookSpawnable& button, glm::vec3 to) {
        Drag(button.GetTransform().Position(), to);
        engine::Handle<engine::Object> made = button._tapAndDrag->CreatedObject;
        Frames(1);
        return made;
    }

    engine::Object* page_ = nullptr;
    Container *counter_ = nullptr, *shelf_ = nullptr, *bin_ = nullptr;
    engine::Object *cake_ = nullptr, *buttonTemplate_ = nullptr;
    Notes notes_;
};

TEST_F(StickerBook, PagesAScreenfulAtATimeAndWrapsAtBothEnds) {
    auto& book = Book(10);
    ASSERT_EQ(4, book.ItemsPerScreen());
    auto icons = [](std::initializer_list<int> indices) {
        std::vector<std::string> names;
        for (int i : indices) names.push_back("icon " + std::to_string(i));
        return names;
    };
    EXPECT_EQ(icons({0, 1, 2, 3}), Shown(book));
    book.OnNextClick();
    EXPECT_EQ(icons({4, 5, 6, 7}), Shown(book));
    book.OnNextClick();
    EXPECT_EQ(icons({8, 9}), Shown(book));
    book.OnNextClick();
    EXPECT_EQ(icons({0, 1, 2, 3}), Shown(book));
    book.OnPreviousClick();
    EXPECT_EQ(icons({6, 7, 8, 9}), Shown(book)) << "the last screenful, not the last page boundary";
    Frames(2);
    const auto* content = world_->Find("Content");
    ASSERT_EQ(4, content->GetTransform().ChildCount()) << "the buttons of earlier screens are gone";
    EXPECT_LT(content->GetTransform().Child(0).Position().x, content->GetTransform().Child(3).Position().x);

    // With no stickers to show, the strip stays as it is.
    book.stickersData.clear();
    book.ShowElements(0);
    EXPECT_EQ(4u, book.VisibleItems().size());
}

TEST_F(StickerBook, ADraggedStickerStaysOnItsAreaShrinksOnTheBinAndGoesElsewhere) {
    auto& book = Book(3);
    auto& button = Button(book, 0);
    EXPECT_EQ("food", button._tapAndDrag->tagToCompare) << "the button takes its sticker's kind";

    // On its own area: kept on the page where it was dropped, with the correct events.
    engine::Handle<engine::Object> kept = DragSticker(button, {1, 0.5f, 0});
    ASSERT_TRUE(kept);
    EXPECT_EQ(page_, kept->Parent());
    EXPECT_NEAR(1, kept->GetTransform().Position().x, 0.05f);
    EXPECT_NEAR(0.5f, kept->GetTransform().Position().y, 0.05f);
    EXPECT_EQ("placed", notes_.Joined());

    // Over nothing, or over another kind's area only, it goes.
    EXPECT_FALSE(DragSticker(button, {5, -1, 0}));
    EXPECT_FALSE(DragSticker(button, {0, 3.5f, 0}));
    EXPECT_TRUE(kept);

    // Over the bin it shrinks away and can no longer be picked up.
    engine::Handle<engine::Object> binned = DragSticker(button, bin_->GetTransform().Position());
    ASSERT_TRUE(binned);
    auto* controller = binned->GetComponent<StickerController>();
    EXPECT_TRUE(controller->IsDeleted());
    EXPECT_FALSE(controller->GetDraggable()->isDraggable);
    Seconds(0.4);
    EXPECT_NEAR(0, binned->GetTransform().LocalScale().x, 1e-3f);
}

TEST_F(StickerBook, AStickerOverItsOwnAreaAndAnotherKindsStays) {
    // A crate made before a tray of the sticker's kind, so that the areas meet in both orders.
    Area("Crate", "toy", {4, -2, 0}, {1.5f, 1.5f});
    Container& tray = Area("Tray", "food", {5, -2, 0}, {1.5f, 1.5f});
    auto& book = Book(1);
    auto& button = Button(book, 0);
    int correct = 0;
    for (Container* own : {counter_, &tray})
        own->onHandleInteraction.AddListener([&](engine::Handle<engine::Transform>) { ++correct; });
    // Where the shelf's bottom edge lies over the counter's top, and where the crate and the tray meet.
    for (glm::vec3 at : {glm::vec3(0, 2.1f, 0), glm::vec3(4.5f, -2, 0)}) {
        engine::Handle<engine::Object> made = DragSticker(button, at);
        Frames(2);
        ASSERT_TRUE(made) << "placed on its own area at " << at.x << ", it is not destroyed for touching another";
        EXPECT_EQ(page_, made->Parent());
    }
    EXPECT_EQ(2, correct);
}

TEST_F(StickerBook, ATapPutsAStickerOnItsAreaOrOnTheMiddleLineWhenNoneShows) {
    auto& book = Book(2);
    auto& button = Button(book, 0);
    Press(button.GetTransform().Position());
    Release();
    engine::Handle<engine::Object> first = button._tapAndDrag->CreatedObject;
    ASSERT_TRUE(first);
    EXPECT_EQ(counter_->GetTransform().Position(), first->GetTransform().Position());
    EXPECT_EQ(page_, first->Parent());
    EXPECT_EQ("placed", notes_.Joined());

    // The page's areas hidden: somewhere on the horizontal line through the middle.
    counter_->GetObject().SetActive(false);
    Press(button.GetTransform().Position());
    Release();
    engine::Handle<engine::Object> second = button._tapAndDrag->CreatedObject;
    ASSERT_TRUE(second);
    ASSERT_NE(first, second);
    const glm::vec3 at = second->GetTransform().Position();
    EXPECT_LE(std::abs(at.x), CreateTapAndDrag::kTapSpread);
    EXPECT_EQ(0, at.y);

    // Each new sticker is drawn in front of the ones before.
    EXPECT_GT(second->GetComponent<engine::SortingGroup>()->order, first->GetComponent<engine::SortingGroup>()->order);
}

}  // namespace
}  // namespace stickerbooktest
}  // namespace kittest
