#pragma once
// A food in the tap-pop game: each tap cross-fades it to its next picture with a sparkle, and the last tap bursts it.

#include <memory>

#include "BexaBase/GameTemplates/PathTapping/PathFollower.h"
#include "BexaBase/GameTemplates/PathTapping/TappingGameHandler.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "engine/audio/AudioSource.h"

namespace MiniGames {

/// Bursts at the tap that brings its count to `_maxTaps` (never when that is 0 or less) and goes at the end of its
/// path. The fade renderer, the only one of its renderer group, shows the picture a tap left while it fades out.
class TapPopGamePathFollower : public BexaBase::GameTemplates::PathTapping::PathFollower {
public:
    static void Describe(engine::Type<TapPopGamePathFollower>& type);

    void SetUpTheFollower(engine::Handle<engine::path::Path> path) override;
    void SetUpThePathFollower(std::shared_ptr<const engine::Sprite> sprite, engine::Handle<engine::path::Path> path);
    void OnTap(engine::Handle<engine::SpriteRenderer> tapped) override;
    void OnReachedEnd() override;

    int TapsCount() const { return _tapsCount; }

    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    engine::Handle<engine::SpriteRenderer> _fadeSpriteRenderer;
    float _fadeDuration = 0.25f;
    int _maxTaps = 0;
    float _splineSpeed = 0;
    std::shared_ptr<const engine::AudioClip> _audioOnDestroy;

protected:
    void Start() override;

private:
    int _tapsCount = 0;
    engine::Handle<BexaBase::GameUtils::SpriteRendererGroup> _spriteRendererGroup;
    engine::Handle<BexaBase::GameTemplates::PathTapping::TappingGameHandler> _tappingGameHandler;
};

}  // namespace MiniGames
