#pragma once
// What fills the matching boxes: two pictures that belong together, or the same picture on both sides, drawn at
// random from lists of addresses and loaded by address.

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace BexaBase::GameTemplates::Matching {

class MatchingMiniGame;

using SpriteAddress = engine::AssetAddress<engine::Sprite>;

/// Sits beside the manager; gives every box its background before the first frame.
class MatchingGameTypeLoader : public engine::Component {
public:
    static void Describe(engine::Type<MatchingGameTypeLoader>& type);

    /// Loads the pictures, puts pair i in row i of both columns with the key "i", then marks the data loaded.
    virtual engine::Routine InitializeColumnContents();
    virtual engine::Routine LoadImages(int count) = 0;

    std::shared_ptr<const engine::Sprite> _boxBGSprite;

protected:
    void Start() override;
    /// Picture 1 and 2 of pair i, once loaded (either may be empty).
    virtual std::shared_ptr<const engine::Sprite> Left(int i) const = 0;
    virtual std::shared_ptr<const engine::Sprite> Right(int i) const = 0;
    virtual int Loaded() const = 0;
    /// `count` different indices below `n`, at random.
    static std::vector<int> Draw(int count, int n);
    /// Rows of the manager beside this loader; 0 when there is none.
    int Rows() const;
};

/// Two different pictures that belong together: entry k of the two lists form a pair.
class MatchingGameType1To1 : public MatchingGameTypeLoader {
public:
    static void Describe(engine::Type<MatchingGameType1To1>& type);
    engine::Routine LoadImages(int count) override;

    std::vector<SpriteAddress> spritePaths1, spritePaths2;
    std::vector<std::shared_ptr<const engine::Sprite>> _randomImagesForDifferent1, _randomImagesForDifferent2;

protected:
    std::shared_ptr<const engine::Sprite> Left(int i) const override { return _randomImagesForDifferent1[size_t(i)]; }
    std::shared_ptr<const engine::Sprite> Right(int i) const override { return _randomImagesForDifferent2[size_t(i)]; }
    int Loaded() const override { return int(_randomImagesForDifferent1.size()); }
};

/// The same picture on both sides.
class MatchingGameTypeSame : public MatchingGameTypeLoader {
public:
    static void Describe(engine::Type<MatchingGameTypeSame>& type);
    engine::Routine LoadImages(int count) override;

    std::vector<SpriteAddress> spritePaths;
    std::vector<std::shared_ptr<const engine::Sprite>> _randomImagesForSame;

protected:
    std::shared_ptr<const engine::Sprite> Left(int i) const override { return _randomImagesForSame[size_t(i)]; }
    std::shared_ptr<const engine::Sprite> Right(int i) const override { return _randomImagesForSame[size_t(i)]; }
    int Loaded() const override { return int(_randomImagesForSame.size()); }
};

}  // namespace BexaBase::GameTemplates::Matching
