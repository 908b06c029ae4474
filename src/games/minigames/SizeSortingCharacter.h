#pragma once
// One who eats in the size-sorting game: its mouth takes the portions of its size.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "BexaBase/GameUtils/Container.h"
#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace MiniGames {

/// Its mouth is a kit `Container`; it chews when fed, burps or slurps after, and sulks at a wrong drop. Its crumbs
/// stop whenever it comes on screen.
class SizeSortingCharacter : public engine::Component {
public:
    static void Describe(engine::Type<SizeSortingCharacter>& type);

    BexaBase::GameUtils::Container* FeedContainer() const { return _container.TryGet(); }

    void PlayCharacterAnimation();
    void PlayAnimAfterEating();
    void PlayAngryOrSadAnim();
    /// Each crumb effect starts in a colour drawn between the two.
    void UpdateColorOfMouthCrumEffect(glm::vec4 min, glm::vec4 max);
    void StopAllParticleSystems();

    std::string _eatingAnimStateName;
    std::vector<std::string> _burpAndSlurp;
    std::vector<std::string> AngryAndSad;
    engine::Handle<BexaBase::GameUtils::Container> _container;
    std::vector<engine::Handle<engine::ParticleSystem>> _mouthCrumEffectList;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Play(const std::string& state);
    void PlayOneOf(const std::vector<std::string>& states);

    engine::Handle<engine::Animator> _animator;
};

}  // namespace MiniGames
