// The creator: a figure dressed from the stored choices, one open category whose option row is rebuilt from
// scratch, choices that outlive the creator, and eyes that follow the finger unless made to look elsewhere.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/GenericCreator/CharacterEyeFollow.h"
#include "BexaBase/GameTemplates/GenericCreator/CreatorButtons.h"
#include "BexaBase/GameTemplates/GenericCreator/GenericCreator.h"
#include "BexaBase/GameTemplates/GenericCreator/GenericParts.h"
#include "BexaBase/GameTemplates/GenericCreator/Register.h"
#include "BexaBase/GameTemplates/Utilities/ActiveEyeControl.h"
#include "BexaBase/GameTemplates/Utilities/Register.h"
#include "platform/Settings.h"

namespace kittest {
namespace genericcreatortest {
namespace {

using namespace BexaBase::GameTemplates::GenericCreator;
using BexaBase::GameTemplates::Utilities::ActiveEyeControl;

// Choices are kept in the settings under these keys. The two parts have different numbers of
// options, so the length of the option row tells which category is open.
constexpr const char* kHatKey = "CreatorTest_Hat";
constexpr const char* kFaceKey = "CreatorTest_Face";
constexpr int kHats = 4, kFaces = 3;

// Build assembles a figure with two parts, and the tests press its buttons with Click, then read
// the result from the hats, the renderers, the two button rows and the stored settings. Revisit
// tears the creator down and builds a new one, so what carries over must come from the settings.
class Creator : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        BexaBase::GameTemplates::Utilities::Register();
        // The settings are shared by the whole process, so without this a choice stored by one
        // test would dress the figure of the next.
        for (auto* key : {kHatKey, kFaceKey}) platform::Settings::Instance().DeleteKey(key);
        for (int i = 0; i < 6; ++i) {
            // The copies look alike but are separate objects, and the tests compare pointers, so
            // each stands for a different picture. Index 5 is used for the face category's fixed
            // icon and not for an option.
            auto sprite = std::make_shared<engine::Sprite>(*square_);
            sprite->name = "sprite " + std::to_string(i);
            sprites_.push_back(sprite);
        }
        categoryTemplate_ = &ButtonTemplate<CategoryItemGenericCreator>("Category Button");
        optionTemplate_ = &ButtonTemplate<PartItemGenericCreator>("Option Button");
    }

    template <class T>
    engine::Object& ButtonTemplate(const std::string& name) {
        engine::Object& o = world_->CreateObject(name);
        // Held inactive while the icon, the ring and the item are wired, then switched on with its
        // references in place.
        o.SetActive(false);
        o.AddComponent<engine::Button>();
        engine::Object& icon = world_->CreateObject("Icon", &o.GetTransform());
        engine::Object& ring = world_->CreateObject("Ring", &o.GetTransform());
        auto& item = o.AddComponent<T>();
        item.iconImage = engine::Handle<engine::Image>(&icon.AddComponent<engine::Image>());
        item.selectedIndicator = engine::Handle<engine::Object>(&ring);
        o.SetActive(true);
        o.GetTransform().SetPosition({100, 100, 0});  // out of sight
        return o;
    }

    /// A figure with hats (objects switched on and off) and faces (a sprite on the head and one on each hand).
    GenericCreator& Build(bool withButtons = true) {
        engine::Object& root = world_->CreateObject("Creator");
        root.SetActive(false);
        categories_ = &world_->CreateObject("Categories");
        options_ = &world_->CreateObject("Options");
        // Stands for a child that content left in the option row: it has to go when the creator
        // fills the row and stay when the creator makes no buttons.
        world_->CreateObject("Placeholder", &options_->GetTransform());
        auto& creator = root.AddComponent<GenericCreator>();
        // This flag decides whether the creator makes its rows of buttons or just dresses the
        // figure.
        creator._inputData = withButtons;
        creator._categoryOptionsParentTransform = engine::Handle<engine::Transform>(&categories_->GetTransform());
        creator._partOptionsParentTransform = engine::Handle<engine::Transform>(&options_->GetTransform());
        creator._categoryItemTemplate = engine::Handle<engine::Object>(categoryTemplate_);
        creator._creationPartTemplate = engine::Handle<engine::Object>(optionTemplate_);

        engine::Object& hatPart = world_->CreateObject("Hats", &root.GetTransform());
        auto& hats = hatPart.AddComponent<GenericCreationPart_SceneObject>();
        hats.PartKey = kHatKey;
        hats.ShowDynamicCategoryIcon = true;
        hats.OnPartSwitchEvent.AddListener([this] { ++switches_; });
        // Revisit calls Build again after destroying the old figure, so the pointers kept from it
        // would dangle; the renderers are cleared below for the same reason.
        hatObjects_.clear();
        for (int i = 0; i < kHats; ++i) {
            // Nothing here switches a hat off, so finding a single one shown later proves that the
            // creator did it.
            engine::Object& hat = world_->CreateObject("Hat " + std::to_string(i), &hatPart.GetTransform());
            hatObjects_.push_back(&hat);
            hats._partOptions.push_back({sprites_[size_t(i)], {engine::Handle<engine::Object>(&hat)}});
        }
        engine::Object& facePart = world_->CreateObject("Faces", &root.GetTransform());
        auto& faces = facePart.AddComponent<GenericCreationPart_Sprite>();
        faces.PartKey = kFaceKey;
        faces.StaticCategoryIcon = sprites_[5];
        renderers_.clear();
        // Three renderers face options of two sprites each, so the right hand is always the one
        // left over.
        for (const char* name : {"Head", "Left Hand", "Right Hand"}) {
            auto& r = world_->CreateObject(name, &facePart.GetTransform()).AddComponent<engine::SpriteRenderer>();
            renderers_.push_back(&r);
            faces._partRenderers.emplace_back(&r);
        }
        // Option i puts sprite i on the head and sprite i + 1 on the left hand: option 2 gives
        // sprites 2 and 3.
        for (int i = 0; i < kFaces; ++i)
            faces._partOptions.push_back({sprites_[size_t(i)], {sprites_[size_t(i)], sprites_[size_t(i + 1)]}});
        root.SetActive(true);
        Frames(1);
        return creator;
    }
    std::vector<CreatorItemButton*> Row(engine::Object* parent) {
        std::vector<CreatorItemButton*> out;
        // An entry is added for each child, whether it carries a button or not, so the size counts
        // children; a leftover placeholder would show up in it.
        for (engine::Object* o : parent->GetTransform().ChildObjects())
            out.push_back(o->GetComponent<CreatorItemButton>());
        return out;
    }
    void Click(CreatorItemButton* b) {
        // Raises the click event directly, so the buttons need not be on screen or under a
        // pointer.
        b->GetButton()->onClick.Raise();
        Frames(1);
    }
    int ShownHat() const {
        // Answers the index of the one hat shown, -1 for none and -2 for several. Once at -2 it
        // stays there, so a third hat cannot turn it back into an index.
        int shown = -1;
        for (size_t i = 0; i < hatObjects_.size(); ++i)
            if (hatObjects_[i]->ActiveSelf()) shown = shown == -1 ? int(i) : -2;  // -2: more than one
        return shown;
    }
    int Marked(engine::Object* parent) {
        int marked = -1;
        // Works like ShownHat, on the markers of a row. It follows the button of every child, so
        // it suits only rows made up of buttons.
        auto row = Row(parent);
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i]->IsSelected()) marked = marked == -1 ? int(i) : -2;
        return marked;
    }
    /// Leaves the creator and comes back to a new one, as a later visit does.
    GenericCreator& Revisit() {
        // The rows are separate objects and not children of the creator, so all three are
        // destroyed by name. References from the earlier Build are dead after this, while the
        // button templates and the stored choices remain.
        for (auto* name : {"Creator", "Categories", "Options"}) world_->DestroyImmediate(*world_->Find(name));
        return Build();
    }

    std::vector<std::shared_ptr<const engine::Sprite>> sprites_;
    engine::Object *categoryTemplate_ = nullptr, *optionTemplate_ = nullptr;
    engine::Object *categories_ = nullptr, *options_ = nullptr;
    std::vector<engine::Object*> hatObjects_;
    std::vector<engine::SpriteRenderer*> renderers_;
    int switches_ = 0;
};

TEST_F(Creator, StartsOnOptionZeroWithTheFirstCategoryOpenAndOneRowOfOptions) {
    Build();
    EXPECT_EQ(0, ShownHat()) << "nothing stored yet";
    EXPECT_EQ(sprites_[0], renderers_[0]->sprite);
    EXPECT_EQ(sprites_[1], renderers_[1]->sprite);
    EXPECT_EQ(nullptr, renderers_[2]->sprite) << "a renderer beyond the option's sprites keeps what it shows";
    auto categories = Row(categories_);
    ASSERT_EQ(2u, categories.size());
    // The cast relies on this row being made from the category template, whose buttons carry that
    // type.
    EXPECT_EQ(kHatKey, static_cast<CategoryItemGenericCreator*>(categories[0])->UniqueID);
    EXPECT_EQ(0, Marked(categories_));
    EXPECT_EQ(sprites_[0], categories[0]->iconImage->sprite) << "the hat button shows the chosen hat";
    EXPECT_EQ(sprites_[5], categories[1]->iconImage->sprite) << "the face button shows its fixed icon";
    EXPECT_EQ(size_t(kHats), Row(options_).size()) << "the placeholder went";
    EXPECT_EQ(0, Marked(options_));

    // Back and forth between the categories: always exactly one row, one marker and no stale callbacks.
    Click(categories[1]);
    Click(categories[0]);
    Click(categories[1]);
    EXPECT_EQ(1, Marked(categories_));
    // Rows left over from the earlier clicks would add their buttons here, giving more than the
    // three faces.
    EXPECT_EQ(size_t(kFaces), Row(options_).size());
    EXPECT_EQ(0, Marked(options_));
    // The row is read again at this point because opening a category rebuilds its buttons;
    // pointers taken before the clicks would be stale.
    Click(Row(options_)[2]);
    EXPECT_EQ(2, Marked(options_));
    EXPECT_EQ(sprites_[2], renderers_[0]->sprite);
    EXPECT_EQ(sprites_[3], renderers_[1]->sprite);
}

TEST_F(Creator, AChoiceIsStoredAndDressesTheNextVisit) {
    Build();
    Click(Row(options_)[3]);
    EXPECT_EQ(3, ShownHat());
    EXPECT_EQ(3, Marked(options_));
    // One switch is counted although the figure was also dressed at the start, so the event comes
    // from the click and not from the first dressing.
    EXPECT_EQ(1, switches_);
    // The fallback of -1 is no valid option, so a missing entry cannot pass for a stored one.
    EXPECT_EQ(3, platform::Settings::Instance().GetInt(kHatKey, -1));
    EXPECT_EQ(sprites_[3], Row(categories_)[0]->iconImage->sprite) << "the dynamic icon follows the choice";

    Revisit();
    EXPECT_EQ(3, ShownHat());
    EXPECT_EQ(3, Marked(options_));
    EXPECT_EQ(sprites_[3], Row(categories_)[0]->iconImage->sprite);
    EXPECT_EQ(0, platform::Settings::Instance().GetInt(kFaceKey, 0)) << "untouched parts store nothing";
    // Reading with a fallback of 0 cannot tell a stored 0 from nothing stored; asking for the key
    // can.
    EXPECT_FALSE(platform::Settings::Instance().HasKey(kFaceKey));
}

TEST_F(Creator, AStoredChoiceNoLongerAmongTheOptionsFallsBackToTheFirst) {
    // With four hats the last index is 3, so 4 is the first value past the end, -1 lies below the
    // range and 99 far above it.
    for (int stored : {kHats, -1, 99}) {
        platform::Settings::Instance().SetInt(kHatKey, stored);
        // The first pass finds no creator and builds one; the later passes have to replace the one
        // left by the pass before.
        if (world_->Find("Creator"))
            Revisit();
        else
            Build();
        EXPECT_EQ(0, ShownHat()) << stored;
        EXPECT_EQ(0, Marked(options_)) << stored;
        EXPECT_EQ(sprites_[0], Row(categories_)[0]->iconImage->sprite) << stored;
    }
}

TEST_F(Creator, WithoutButtonsItOnlyDressesTheFigure) {
    // Both choices are stored before the figure is built, and neither is 0, so the result cannot
    // be mistaken for the fallback.
    platform::Settings::Instance().SetInt(kHatKey, 2);
    platform::Settings::Instance().SetInt(kFaceKey, 1);
    Build(false);
    EXPECT_EQ(2, ShownHat());
    EXPECT_EQ(sprites_[1], renderers_[0]->sprite);
    EXPECT_TRUE(Row(categories_).empty());
    EXPECT_EQ(1u, Row(options_).size()) << "what the template holds stays";
}

// The irises rest at local x -1 and 1 and may move 0.2 from there, so the tests read an offset by
// taking the rest position away. Hold keeps the finger down until Release, which lets a test check
// what the eyes do while the finger is still pressed.
class Eyes : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        BexaBase::GameTemplates::Utilities::Register();
        head_ = &world_->CreateObject("Head");
        head_->SetActive(false);
        left_ = &world_->CreateObject("Left", &head_->GetTransform()).GetTransform();
        right_ = &world_->CreateObject("Right", &head_->GetTransform()).GetTransform();
        left_->SetLocalPosition({-1, 0, 0});
        right_->SetLocalPosition({1, 0, 0});
        eyes_ = &head_->AddComponent<CharacterEyeFollow>();
        eyes_->_leftIris = engine::Handle<engine::Transform>(left_);
        eyes_->_rightIris = engine::Handle<engine::Transform>(right_);
        eyes_->_irisFreeMoveRadius = 0.2f;
        head_->SetActive(true);
    }
    void Hold(glm::vec3 at) {
        Press(at);
        // The wait gives the irises time to settle before they are measured.
        Seconds(0.3);
    }

    engine::Object* head_ = nullptr;
    engine::Transform *left_ = nullptr, *right_ = nullptr;
    CharacterEyeFollow* eyes_ = nullptr;
};

TEST_F(Eyes, FollowTheFingerWithinTheirRadiusAndHoldAForcedLook) {
    // A pixel of the virtual screen is about a hundredth of a unit: a finger at the midpoint's own pixel moves them
    // by no more than that distance, and toward it.
    Hold({0.012f, 0, 0});
    // The rest position is -1, so adding 1 leaves the distance moved.
    const float near = left_->LocalPosition().x + 1;
    EXPECT_GT(near, 0.f);
    EXPECT_LT(near, 0.02f);
    EXPECT_NEAR(near, right_->LocalPosition().x - 1, 1e-6f) << "both irises move alike";
    Release();
    Hold({0, 4, 0});
    // The far finger is straight above, so the sideways offset from the first touch has to vanish
    // again.
    EXPECT_NEAR(-1, left_->LocalPosition().x, 1e-3f);
    EXPECT_NEAR(0.2f, left_->LocalPosition().y, 1e-3f) << "a far finger moves them by the free radius";
    Release();

    engine::Object& target = world_->CreateObject("Target");
    target.GetTransform().SetPosition({-5, 0, 0});
    auto& control = world_->CreateObject("Control").AddComponent<ActiveEyeControl>();
    control._headParentTransform = engine::Handle<engine::Transform>(&head_->GetTransform());
    // The control has not looked for the eyes yet, so this call must do nothing: the irises keep
    // the 0.2 upward offset from the last touch.
    control.ForceLookAt(engine::Handle<engine::Transform>(&target.GetTransform()));
    Seconds(0.2);
    EXPECT_NEAR(0.2f, left_->LocalPosition().y, 1e-3f) << "no eyes found yet: nothing happens";
    control.GetActiveEye();
    ASSERT_EQ(eyes_, control.ActiveEye());
    control.ForceLookAt(engine::Handle<engine::Transform>(&target.GetTransform()));
    Seconds(0.2);
    // The target lies to the left, so the left iris goes from -1 by the full 0.2 to -1.2.
    EXPECT_NEAR(-1.2f, left_->LocalPosition().x, 1e-3f);
    // The finger is placed on the opposite side from the target, so following it would show as a
    // move to the right. This hold ends 0.5 s into the look, well inside its 1.1 s.
    Hold({5, 0, 0});
    EXPECT_NEAR(-1.2f, left_->LocalPosition().x, 1e-3f) << "the finger is ignored during the look";
    EXPECT_TRUE(eyes_->IsBlind());
    // 0.2, 0.3 and 1.0 seconds make 1.5 since the look began. The finger is still down on the
    // right, so the iris now goes to -1 + 0.2 = -0.8 without a new touch.
    Seconds(1.0);  // past the 1.1 s of the look
    EXPECT_FALSE(eyes_->IsBlind());
    EXPECT_NEAR(-0.8f, left_->LocalPosition().x, 1e-3f) << "and followed again";
    Release();
}

}  // namespace
}  // namespace genericcreatortest
}  // namespace kittest
