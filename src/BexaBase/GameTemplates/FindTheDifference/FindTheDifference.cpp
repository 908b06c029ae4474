/*
 * Runs the game on pairs of markers. Start has the first picture's markers copied onto the second,
 * and the two columns hold the halves of a pair at the same index. A tap on either half calls
 * FindDifference with that index, which marks the pair found, shows both circles and moves the
 * star panel on; the panel's target event then leads to EndGame. The columns, `found_` and
 * `circleScales_` are all read by that one index, so they must stay in the same order.
 */
#include "BexaBase/GameTemplates/FindTheDifference/FindTheDifference.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "BexaBase/Core/StarProgressPanel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::FindTheDifference {

namespace {
constexpr const char* kRenderer = "Renderer";
constexpr const char* kDifferences = "Differences";
constexpr std::string_view kClone = "(Clone)";

// Returns the first child with that name. A null parent gives null, so the result of another
// lookup can be passed in unchecked.
engine::Transform* ChildNamed(const engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (engine::Object* o : parent->ChildObjects())
        if (o->Name() == name) return &o->GetTransform();
    return nullptr;
}

// The child count is tested before Child(0) is asked for, so a marker without a circle gives null
// and the callers pass over it.
engine::Transform* Circle(const engine::Handle<GameUtils::Tappable>& marker) {
    if (!marker || marker->GetTransform().ChildCount() == 0) return nullptr;
    return &marker->GetTransform().Child(0);
}

/// Whether both are missing, or both have the same local scale and turn (and place, with `place`).
bool SamePose(const engine::Transform* a, const engine::Transform* b, bool place) {
    // Once either is null, the pointers are equal only if both are.
    if (!a || !b) return a == b;
    // Compared exactly, with no tolerance: a scale of 1 against 1.001 already counts as another
    // pose.
    return a->LocalScale() == b->LocalScale() && a->LocalRotation() == b->LocalRotation() &&
           (!place || a->LocalPosition() == b->LocalPosition());
}
}  // namespace

void FindTheDifference::Describe(engine::Type<FindTheDifference>& type) {
    type.Base<MiniGame>()
        .Field("image1Transform", &FindTheDifference::image1Transform)
        .Field("image2Transform", &FindTheDifference::image2Transform)
        .Field("image1Sprite", &FindTheDifference::image1Sprite)
        .Field("image2Sprite", &FindTheDifference::image2Sprite)
        .Field("starProgressPanel", &FindTheDifference::starProgressPanel)
        .Operation("UpdateImages", &FindTheDifference::UpdateImages)
        .Operation("UpdateDifferences", &FindTheDifference::UpdateDifferences)
        .Operation("OnTargetReached", &FindTheDifference::OnTargetReached)
        .Operation("AnimateDifferenceCircle", &FindTheDifference::AnimateDifferenceCircle)
        .Check([](const FindTheDifference& g) -> std::string {
            if (!g.image1Transform || !g.image2Transform) return "the game needs both pictures";
            const engine::Transform *one = g.image1Transform.TryGet(), *two = g.image2Transform.TryGet();
            // Asked of the first picture only, since UpdateDifferences builds the second one's
            // "Differences" itself.
            if (!ChildNamed(one, kDifferences)) return "the first picture needs its \"Differences\"";
            // The copies keep the markers' local places: on a picture scaled or turned otherwise, or drawn at
            // another place or size within it, they would miss the differences they stand for.
            if (!SamePose(one, two, false) || !SamePose(ChildNamed(one, kRenderer), ChildNamed(two, kRenderer), true))
                return "the two pictures and their \"Renderer\" children must share one local frame";
            return "";
        });
}

void FindTheDifference::Start() {
    // UpdateDifferences returns at once without this parent, so the lookup has to come first.
    differences1Parent = engine::Handle<engine::Transform>(ChildNamed(image1Transform.TryGet(), kDifferences));
    UpdateImages();
    UpdateDifferences();
    circleScales_.clear();
    // One size for each pair, read from the left marker. A marker without a circle still gets an
    // entry, or the sizes after it would slip to the wrong pair.
    for (const auto& marker : _leftColumnTappables) {
        engine::Transform* circle = Circle(marker);
        circleScales_.push_back(circle ? circle->LocalScale() : glm::vec3(1));
    }
    // Hidden only now that the copies exist, so one pass covers the circles on both pictures.
    for (const auto* column : {&_leftColumnTappables, &_rightColumnTappables})
        for (const auto& marker : *column)
            if (engine::Transform* circle = Circle(marker)) circle->GetObject().SetActive(false);
    // Counts pairs, not children: of five markers, one without a Tappable, four are left to find.
    _differencesCount = int(_leftColumnTappables.size());
    found_.assign(_leftColumnTappables.size(), false);
    // The panel's target has to match the number of pairs, as FindDifference adds one step of
    // progress for each: three pairs ask for three stars.
    if (StarProgressPanel* panel = starProgressPanel.TryGet()) {
        panel->TargetStars = _differencesCount;
        panel->ResetProgress();
        panel->onTargetReached.AddListener([this] { OnTargetReached(); });
    }
}

// A missing picture, "Renderer" child or sprite component is passed over, and the other picture is
// still updated.
void FindTheDifference::UpdateImages() {
    auto show = [](const engine::Handle<engine::Transform>& image, const std::shared_ptr<const engine::Sprite>& s) {
        if (engine::Transform* renderer = ChildNamed(image.TryGet(), kRenderer))
            if (auto* sprite = renderer->GetObject().GetComponent<engine::SpriteRenderer>()) sprite->sprite = s;
    };
    show(image1Transform, image1Sprite);
    show(image2Transform, image2Sprite);
}

// Can be run again: old copies go first, then both columns are rebuilt. The loop that clears them
// needs DestroyImmediate to take the object out of its parent at once; with a delayed destroy it
// would find the same child forever.
void FindTheDifference::UpdateDifferences() {
    engine::Transform* second = image2Transform.TryGet();
    engine::Transform* first = differences1Parent.TryGet();
    if (!second || !first) return;
    while (engine::Transform* old = ChildNamed(second, kDifferences)) DestroyImmediate(old->GetObject());
    engine::Object& parent = CreateObject(kDifferences, second);
    // Rests at the second picture's own origin, unturned and unscaled, so the local poses copied
    // below are measured from there.
    parent.GetTransform().SetLocalPosition(glm::vec3(0));
    parent.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    parent.GetTransform().SetLocalScale(glm::vec3(1));
    _differences2Parent = engine::Handle<engine::Transform>(&parent.GetTransform());

    _leftColumnTappables.clear();
    _rightColumnTappables.clear();
    const std::vector<engine::Object*> markers = first->ChildObjects();
    for (engine::Object* marker : markers) {
        auto* left = marker->GetComponent<GameUtils::Tappable>();
        // Skipped before an index is taken, so such a child leaves no gap in the columns.
        if (!left) continue;
        engine::Object& copy = Instantiate(*marker, &parent.GetTransform());
        std::string name = copy.Name();
        // Cuts the suffix from the end only, so that both of a pair share a name: "Spot(Clone)"
        // becomes "Spot".
        if (name.ends_with(kClone)) name.erase(name.size() - kClone.size());
        copy.SetName(name);
        // Written out after parenting, so the copy's pose does not depend on how Instantiate
        // placed it.
        copy.GetTransform().SetLocalPosition(marker->GetTransform().LocalPosition());
        copy.GetTransform().SetLocalRotation(marker->GetTransform().LocalRotation());
        copy.GetTransform().SetLocalScale(marker->GetTransform().LocalScale());
        // Read before the handles are added, so it is the place both will take: with two pairs
        // stored, the third gets 2, and both its listeners keep that 2 by value.
        const size_t index = _leftColumnTappables.size();
        _leftColumnTappables.emplace_back(left);
        _rightColumnTappables.emplace_back(copy.GetComponent<GameUtils::Tappable>());
        // A copy keeps only what content bound; the first picture's markers still hold what an earlier run added.
        left->onTap.RemoveAllListeners();
        left->onTap.AddListener([this, index] { FindDifference(index); });
        _rightColumnTappables.back()->onTap.AddListener([this, index] { FindDifference(index); });
    }
    found_.assign(_leftColumnTappables.size(), false);
}

void FindTheDifference::FindDifference(size_t index) {
    // Both of a pair stop taking taps at once; this stands guard against a second call in the same frame.
    if (index >= found_.size() || found_[index]) return;
    // Set before the panel is told, because the last star can lead to the end of the game and
    // FoundCount should include it by then.
    found_[index] = true;
    for (const auto* column : {&_leftColumnTappables, &_rightColumnTappables}) {
        const auto& marker = (*column)[index];
        // If one of the pair is gone, the other still shows its circle.
        if (!marker) continue;
        marker->isTappable = false;
        if (engine::Transform* circle = Circle(marker))
            AnimateDifferenceCircle(engine::Handle<engine::Transform>(circle));
    }
    platform::Log("Find The Difference: Difference Found");
    // Outside the loop over the two markers, so a pair earns one star and not two.
    if (StarProgressPanel* panel = starProgressPanel.TryGet()) panel->IncreaseProgress();
}

void FindTheDifference::AnimateDifferenceCircle(engine::Handle<engine::Transform> circle) {
    if (!circle) return;
    // Stands for a circle that belongs to no pair: the size it has now is taken as its full one.
    glm::vec3 full = circle->LocalScale();
    // The circles' authored sizes, taken before the first frame, so a circle shown twice still grows to its own.
    for (size_t i = 0; i < _leftColumnTappables.size() && i < circleScales_.size(); ++i)
        for (const auto* column : {&_leftColumnTappables, &_rightColumnTappables})
            if (Circle((*column)[i]) == &circle.Get()) full = circleScales_[i];
    circle->GetObject().SetActive(true);
    // A circle of authored scale 2 starts at 1 and grows back to 2; OutBack carries it a little
    // past that before it settles.
    circle->SetLocalScale(full * 0.5f);
    tween::Scale(circle, full, kCircleSeconds).Ease(tween::OutBack);
}

int FindTheDifference::FoundCount() const { return int(std::count(found_.begin(), found_.end(), true)); }

void FindTheDifference::OnTargetReached() {
    platform::Log("Find The Difference: Target Reached");
    EndGame();
}

}  // namespace BexaBase::GameTemplates::FindTheDifference
