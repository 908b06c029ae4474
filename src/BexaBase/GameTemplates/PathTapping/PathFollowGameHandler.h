#pragma once
// The scene's manager of things sent along paths: the paths, the pictures they change through, the tap event.

#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/path/Path.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/EventList.h"
#include "utilities/SingletonComponent.h"

namespace BexaBase::GameUtils {
class ParticleEffectOnShow;
}

namespace BexaBase::GameTemplates::PathTapping {

/// One per scene, shared by every kind of path game: the latest created is `Instance()`. A tap moves a follower's
/// picture to one of the next set's, wrapping after the last.
class PathFollowGameHandler : public utilities::SingletonComponent<PathFollowGameHandler> {
public:
    /// The alternative pictures of one stage of a follower.
    struct SpriteSet {
        static void Describe(engine::Type<SpriteSet>& type) { type.Field("sprites", &SpriteSet::sprites); }
        int Length() const { return int(sprites.size()); }
        std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    };

    static void Describe(engine::Type<PathFollowGameHandler>& type);

    /// Gives the renderer a random picture of the set after the one its picture is in; set 0 when it is in none.
    virtual void ChangeTheSprite(engine::Handle<engine::SpriteRenderer> current);
    /// A random picture of a random set.
    virtual std::shared_ptr<const engine::Sprite> AssignSprite();
    /// The first set holding the picture; -1 when none does.
    int GetSpriteIndex(const std::shared_ptr<const engine::Sprite>& sprite) const;
    void Tap();

    engine::Handle<engine::Object> spawnableObject;
    std::vector<engine::Handle<engine::path::Path>> curves;
    std::vector<SpriteSet> spriteSets;
    engine::Handle<engine::Camera> camera;
    engine::Handle<GameUtils::ParticleEffectOnShow> particleEffectOnShow;
    engine::EventList<> onTapOnTheFollower;

protected:
    void Start() override;
};

}  // namespace BexaBase::GameTemplates::PathTapping
