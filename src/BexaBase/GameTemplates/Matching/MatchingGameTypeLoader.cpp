/*
 * Fills the two columns of boxes with randomly drawn sprites. `InitializeColumnContents` asks the
 * subclass to load one picture set per row, then reads the results back through `Left`, `Right`
 * and `Loaded`, writes sprites and pair ids into the manager's boxes and sets `AllDataLoaded`,
 * which the manager waits for. The subclasses differ in their address lists and in how they treat
 * a sprite that fails to load: the two-picture kind keeps an empty slot, the same-picture kind
 * gives up the whole set.
 */
#include "BexaBase/GameTemplates/Matching/MatchingGameTypeLoader.h"

#include <set>

#include "BexaBase/GameTemplates/Matching/MatchingGameBox.h"
#include "BexaBase/GameTemplates/Matching/MatchingMiniGame.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "platform/Log.h"
#include "utilities/AssetLabelLoader.h"

namespace BexaBase::GameTemplates::Matching {
namespace {

constexpr const char* kTooFew = "Count is greater than the number of sprites";

/// A sprite on its way; the answer may come after whoever asked is gone, so it lands here.
struct Pending {
    std::shared_ptr<const engine::Sprite> sprite;
    bool done = false;
    // The condition holds a bare pointer to this object, so the caller must keep its `shared_ptr`
    // until the wait is over.
    engine::Wait Wait() const {
        return engine::Until([self = this] { return self->done; });
    }
};

// The callback shares ownership of the result, so a late answer still has somewhere to go after
// the waiting routine has ended.
std::shared_ptr<Pending> Load(const SpriteAddress& address) {
    auto pending = std::make_shared<Pending>();
    auto wait = utilities::AssetLabelLoader::Instance().LoadAsset<engine::Sprite>(
        address.name, [pending](std::shared_ptr<engine::Sprite> sprite) {
            pending->sprite = std::move(sprite);
            // Set after the sprite, so whoever sees `done` also sees the result.
            pending->done = true;
        });
    if (!wait) pending->done = true;  // refused: logged by the loader, and no answer will come
    return pending;
}

// Returns an empty text when all is well or no manager sits beside the loader. It counts the
// column's transforms because `TotalNumberOfPairs` is filled in later, in the manager's `Awake`.
std::string TooFewAddresses(const MatchingGameTypeLoader& loader, size_t addresses) {
    const auto* manager = loader.GetObject().GetComponent<MatchingMiniGame>();
    if (manager && addresses < manager->leftColumnTransforms.size())
        return "fewer addresses than rows: every row needs a picture of its own";
    return "";
}

}  // namespace

void MatchingGameTypeLoader::Describe(engine::Type<MatchingGameTypeLoader>& type) {
    type.Field("_boxBGSprite", &MatchingGameTypeLoader::_boxBGSprite);
}

// Relies on the box lists that the manager builds in its `Awake`. The left column sets the row
// count, so the right one must be at least as long.
void MatchingGameTypeLoader::Start() {
    auto* manager = GetObject().GetComponent<MatchingMiniGame>();
    if (!manager || !_boxBGSprite) return;
    for (size_t i = 0; i < manager->LeftColumnBoxes.size(); ++i) {
        manager->LeftColumnBoxes[i]->boxSpriteRenderer->sprite = _boxBGSprite;
        manager->RightColumnBoxes.at(i)->boxSpriteRenderer->sprite = _boxBGSprite;
    }
}

int MatchingGameTypeLoader::Rows() const {
    auto* manager = GetObject().GetComponent<MatchingMiniGame>();
    return manager ? manager->TotalNumberOfPairs : 0;
}

// Draws again whenever an index repeats: with n = 5, the draws 4, 1, 4, 0 give {4, 1, 0} for a
// count of 3. It ends only if `count` is no more than `n`, which both `LoadImages` versions check
// first.
std::vector<int> MatchingGameTypeLoader::Draw(int count, int n) {
    std::set<int> used;
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) {
        int k = 0;
        do k = engine::Random::Instance().Range(0, n);
        while (used.count(k));
        used.insert(k);
        drawn.push_back(k);
    }
    return drawn;
}

engine::Routine MatchingGameTypeLoader::InitializeColumnContents() {
    co_await LoadImages(Rows());
    // Looked up after the wait, since the manager may have gone while the pictures were loading.
    auto manager = engine::Handle<MatchingMiniGame>(GetObject().GetComponent<MatchingMiniGame>());
    if (!manager || Loaded() < manager->TotalNumberOfPairs) co_return;  // the load failed and said why
    for (int i = 0; i < Loaded(); ++i) {
        auto& left = *manager->LeftColumnBoxes.at(size_t(i));
        auto& right = *manager->RightColumnBoxes.at(size_t(i));
        left.spriteRenderer->sprite = Left(i);
        right.spriteRenderer->sprite = Right(i);
        // Partners share the row number as their id, which is what a box compares when a line is
        // dropped on it.
        left.id = right.id = std::to_string(i);
    }
    // Set last, because the manager starts the fade-in once it sees this flag.
    manager->AllDataLoaded = true;
}

void MatchingGameType1To1::Describe(engine::Type<MatchingGameType1To1>& type) {
    type.Base<MatchingGameTypeLoader>()
        .Field("spritePaths1", &MatchingGameType1To1::spritePaths1)
        .Field("spritePaths2", &MatchingGameType1To1::spritePaths2)
        .Check([](const MatchingGameType1To1& l) -> std::string {
            // Equal lengths are checked first, so the size of the first list can then stand for
            // both.
            if (l.spritePaths2.size() != l.spritePaths1.size())
                return "spritePaths2 must be as long as spritePaths1: entry k of each make a pair";
            return TooFewAddresses(l, l.spritePaths1.size());
        });
}

engine::Routine MatchingGameType1To1::LoadImages(int count) {
    // A partner list shorter than the first (refused by the content check) draws only pairs that are whole.
    const int n = int(std::min(spritePaths1.size(), spritePaths2.size()));
    if (n < count) {
        platform::Error("{}", kTooFew);
        co_return;
    }
    // Sized up front, so `Loaded` reports `count` even if single sprites fail; a failed one leaves
    // its slot empty and the game still starts.
    _randomImagesForDifferent1.assign(size_t(count), nullptr);
    _randomImagesForDifferent2.assign(size_t(count), nullptr);
    const auto drawn = Draw(count, n);
    for (int i = 0; i < count; ++i) {
        const size_t k = size_t(drawn[size_t(i)]);
        platform::Log("{} {}", spritePaths1[k].name, spritePaths2[k].name);
        // Both requests go out before either is awaited, so the two pictures of a pair can load at
        // the same time.
        auto first = Load(spritePaths1[k]), second = Load(spritePaths2[k]);
        co_await first->Wait();
        co_await second->Wait();
        if (!first->sprite) platform::Error("Failed to load sprite 1");
        if (!second->sprite) platform::Error("Failed to load sprite 2");
        _randomImagesForDifferent1[size_t(i)] = first->sprite;
        _randomImagesForDifferent2[size_t(i)] = second->sprite;
    }
}

void MatchingGameTypeSame::Describe(engine::Type<MatchingGameTypeSame>& type) {
    type.Base<MatchingGameTypeLoader>()
        .Field("spritePaths", &MatchingGameTypeSame::spritePaths)
        .Check([](const MatchingGameTypeSame& l) { return TooFewAddresses(l, l.spritePaths.size()); });
}

engine::Routine MatchingGameTypeSame::LoadImages(int count) {
    const int n = int(spritePaths.size());
    if (n < count) {
        platform::Error("{}", kTooFew);
        co_return;
    }
    _randomImagesForSame.clear();
    for (int k : Draw(count, n)) {
        auto pending = Load(spritePaths[size_t(k)]);
        co_await pending->Wait();
        const auto sprite = pending->sprite;
        if (!sprite) {
            platform::Error("Failed to load sprite");
            // Emptying the list makes `Loaded` return 0, so `InitializeColumnContents` stops
            // before touching a box, and no row is left without its picture.
            _randomImagesForSame.clear();
            co_return;
        }
        _randomImagesForSame.push_back(sprite);
    }
}

}  // namespace BexaBase::GameTemplates::Matching
