// Tap dress-up: a button per part, named and tagged after it; one counter for all parts, so taps on A, B, A show
// A's outfit 0, B's outfit 1 and A's outfit 2; a part without outfits and an unknown part change nothing.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/TapDressUp/Register.h"
#include "BexaBase/GameTemplates/TapDressUp/TapAndDressUpGameHandler.h"
#include "BexaBase/GameUtils/Tappable.h"
#include "engine/scene/Object.h"

namespace kittest {
namespace tapdressuptest {
namespace {

using namespace BexaBase::GameTemplates::TapDressUp;
using BexaBase::GameUtils::Tappable;

// The fixture sets up a button template, an empty panel and a character, and leaves the handler to
// each test. Taps go through real presses at a button's place in the world, while changes_ counts
// the handler's onPointerDown event, so a test can tell a tap that changed an outfit from one that
// did nothing.
class TapDressUp : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        // Six separate copies of one square: they look alike, but each has its own address, and
        // the tests tell outfits apart by address alone.
        for (int i = 0; i < 6; ++i) {
            auto s = std::make_shared<engine::Sprite>(*square_);
            sprites_.push_back(s);
        }
        button_ = &world_->CreateObject("Button");
        button_->GetTransform().SetPosition({50, 0, 0});  // the template itself, out of the way
        button_->AddComponent<engine::physics2d::BoxCollider2D>().size = {1.2f, 1.2f};
        button_->AddComponent<Tappable>();
        world_->CreateObject("Icon", &button_->GetTransform()).AddComponent<engine::SpriteRenderer>();
        panel_ = &world_->CreateObject("Panel");
        character_ = &world_->CreateObject("Chef");
    }
    // Hangs a new renderer under the character, with no sprite set, by the name that On() later
    // looks up.
    engine::Handle<engine::SpriteRenderer> Renderer(const std::string& name) {
        auto& o = world_->CreateObject(name, &character_->GetTransform());
        return engine::Handle<engine::SpriteRenderer>(&o.AddComponent<engine::SpriteRenderer>());
    }
    /// A part with `outfits` outfits of two sprites each, on a group of two renderers.
    BodyPartCollection Part(const std::string& id, int outfits) {
        // Outfit k pairs sprites_[k] for the first renderer with sprites_[k + 3] for the second,
        // so outfit 1 is sprites 1 and 4. With six sprites a part can have three outfits at most;
        // a fourth would index past the end.
        BodyPartCollection part;
        part.ID = id;
        part.bodyPartIcon = sprites_[0];
        part.bodyParts.push_back({{Renderer(id + " 1"), Renderer(id + " 2")}});
        for (int k = 0; k < outfits; ++k)
            part.customizableSprites.push_back({{sprites_[size_t(k)], sprites_[size_t(k + 3)]}});
        return part;
    }
    // Initialize() is left to the caller, so a test can call OnTapSpriteChange() without building
    // buttons, or check what Initialize() does when the template is missing.
    TapAndDressUpGameHandler& Handler(std::vector<BodyPartCollection> parts, bool withTemplate = true) {
        auto& o = world_->CreateObject("Dress Up");
        auto& h = o.AddComponent<TapAndDressUpGameHandler>();
        if (withTemplate) h.tappableButtonTemplate = engine::Handle<engine::Object>(button_);
        h.ButtonPanelParent = engine::Handle<engine::Transform>(&panel_->GetTransform());
        h.customizableBodyParts = std::move(parts);
        h.onPointerDown.AddListener([this] { ++changes_; });
        return h;
    }
    // Gives null while the renderer has no sprite. The name must belong to a renderer made by
    // Renderer(), since the result of Find is dereferenced unchecked.
    const engine::Sprite* On(const std::string& renderer) const {
        return character_->Find(renderer)->GetComponent<engine::SpriteRenderer>()->sprite.get();
    }
    // Looks the button up by the name the handler gave it and presses where it stands. A failed
    // assertion leaves only this function, so the calling test runs on.
    void TapButton(const std::string& id) {
        engine::Object* b = panel_->Find("Tappable_" + id);
        ASSERT_TRUE(b);
        Press(b->GetTransform().Position());
        Release();
    }

    std::vector<std::shared_ptr<const engine::Sprite>> sprites_;
    engine::Object *button_ = nullptr, *panel_ = nullptr, *character_ = nullptr;
    int changes_ = 0;
};

TEST_F(TapDressUp, TapsOnTheButtonsShareOneCounterAcrossParts) {
    auto& h = Handler({Part("Hat", 3), Part("Shoes", 3)});
    h.Initialize();
    ASSERT_EQ(2, panel_->GetTransform().ChildCount());
    engine::Object* hat = panel_->Find("Tappable_Hat");
    ASSERT_TRUE(hat);
    EXPECT_EQ("Hat", hat->GetComponent<Tappable>()->tagToCompare);
    EXPECT_EQ(sprites_[0].get(), hat->Find("Icon")->GetComponent<engine::SpriteRenderer>()->sprite.get());
    // TapButton() aims by position, so the two buttons must not overlap: with boxes 1.2 wide, six
    // units between their centres keep each press on one button.
    hat->GetTransform().SetPosition({-3, 0, 0});  // side by side, as a layout would
    panel_->Find("Tappable_Shoes")->GetTransform().SetPosition({3, 0, 0});
    TapButton("Hat");
    EXPECT_EQ(sprites_[0].get(), On("Hat 1"));
    EXPECT_EQ(sprites_[3].get(), On("Hat 2"));
    TapButton("Shoes");
    EXPECT_EQ(sprites_[1].get(), On("Shoes 1"));
    EXPECT_EQ(sprites_[4].get(), On("Shoes 2"));
    // The third tap overall finds the counter at 2, so the hat goes from outfit 0 straight to
    // outfit 2, sprites 2 and 5; a counter per part would have given outfit 1.
    TapButton("Hat");
    EXPECT_EQ(sprites_[2].get(), On("Hat 1"));
    EXPECT_EQ(sprites_[5].get(), On("Hat 2"));
    EXPECT_EQ(3, changes_);
    h.OnTapSpriteChange("Hat");  // the counter wraps round the part's outfits
    EXPECT_EQ(sprites_[0].get(), On("Hat 1"));
}

TEST_F(TapDressUp, APartWithoutOutfitsAndAnUnknownPartChangeNothing) {
    auto& h = Handler({Part("Apron", 0), Part("Hat", 2)});
    // With zero outfits there is no count to wrap the index round, so the call has to end before
    // choosing a sprite.
    h.OnTapSpriteChange("Apron");
    EXPECT_EQ(0, h.CurrentIndex());
    EXPECT_EQ(nullptr, On("Apron 1"));
    h.OnTapSpriteChange("Scarf");
    EXPECT_THAT(log_, ::testing::HasSubstr("No body part has the ID Scarf"));
    EXPECT_EQ(0, h.CurrentIndex());
    // Neither call may raise the event, or listeners would take it for a change of clothes.
    EXPECT_EQ(0, changes_);
    EXPECT_EQ(0, Faults());
}

TEST_F(TapDressUp, NoButtonTemplateIsLoggedAndBuildsNothing) {
    auto& h = Handler({Part("Hat", 2)}, false);
    h.Initialize();
    EXPECT_THAT(log_, ::testing::HasSubstr("Add tappable Button Reference in the inspector"));
    EXPECT_EQ(0, panel_->GetTransform().ChildCount());
}

}  // namespace
}  // namespace tapdressuptest
}  // namespace kittest
