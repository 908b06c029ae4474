#pragma once
// The parts of a figure that a creator dresses: one component per category, each with its options.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::GenericCreator {

class CategoryItemGenericCreator;
using SpriteRef = std::shared_ptr<const engine::Sprite>;

/// One category of a figure (its hat, its face ...): the options it offers, the one it shows and where the choice
/// is remembered on the device.
class IGenericPart : public engine::Component {
public:
    static void Describe(engine::Type<IGenericPart>& type);

    virtual int GetPartCount() const = 0;
    virtual SpriteRef PartIcon(int index) const = 0;
    /// Shows option `index` on the figure; an index outside the options shows option 0.
    virtual void UpdatePart(int index) = 0;

    /// The stored choice, or 0 when none is stored or the stored one is no longer among the options.
    int StoredChoice() const;
    void StoreChoice(int index) const;
    /// The icon its category button shows: the chosen option's, or the fixed one.
    SpriteRef CategoryIcon() const;

    std::string PartKey;
    std::shared_ptr<const engine::AudioClip> SwitchSound;
    engine::Handle<engine::ParticleSystem> SwitchParticles;
    engine::EventList<> OnPartSwitchEvent;
    engine::Handle<CategoryItemGenericCreator> CategoryButtonReference;
    bool ShowDynamicCategoryIcon = false;
    SpriteRef StaticCategoryIcon;

protected:
    /// `index` when it names an option, else 0; -1 when there are no options.
    int Bounded(int index) const;
};

/// An option made of whole objects on the figure, switched on together.
struct SceneObjectPartOption {
    static void Describe(engine::Type<SceneObjectPartOption>& type) {
        type.Field("PartIcon", &SceneObjectPartOption::PartIcon).Field("Parts", &SceneObjectPartOption::Parts);
    }
    SpriteRef PartIcon;
    std::vector<engine::Handle<engine::Object>> Parts;
};

/// An option that is one sprite for each of the part's renderers.
struct SpritePartOption {
    static void Describe(engine::Type<SpritePartOption>& type) {
        type.Field("PartIcon", &SpritePartOption::PartIcon).Field("Parts", &SpritePartOption::Parts);
    }
    SpriteRef PartIcon;
    std::vector<SpriteRef> Parts;
};

/// An option that is one sprite list, put on each group of renderers alike.
struct SpriteMultiplePartOption {
    static void Describe(engine::Type<SpriteMultiplePartOption>& type) {
        type.Field("PartIcon", &SpriteMultiplePartOption::PartIcon)
            .Field("Sprites", &SpriteMultiplePartOption::Sprites);
    }
    SpriteRef PartIcon;
    std::vector<SpriteRef> Sprites;
};

/// Renderers that take one option's sprite list, the first sprite on the first renderer and so on.
struct SpriteGroup {
    static void Describe(engine::Type<SpriteGroup>& type) {
        type.Field("SpriteRenderers", &SpriteGroup::SpriteRenderers);
    }
    std::vector<engine::Handle<engine::SpriteRenderer>> SpriteRenderers;
};

/// A category whose options are records of one kind, each with its icon.
template <class Option>
class GenericCreationPartOf : public IGenericPart {
public:
    int GetPartCount() const override { return int(_partOptions.size()); }
    SpriteRef PartIcon(int index) const override {
        const Option* option = Chosen(index);
        return option ? option->PartIcon : nullptr;
    }

    std::vector<Option> _partOptions;

protected:
    /// Option `index`, option 0 when there is no such option, none when there are no options.
    const Option* Chosen(int index) const {
        const int i = Bounded(index);
        return i < 0 ? nullptr : &_partOptions[size_t(i)];
    }
    /// The option list as a field of the derived type, for Describe.
    template <class Derived>
    static constexpr std::vector<Option> Derived::*OptionsField() {
        return &Derived::_partOptions;
    }
};

/// Switches the objects of the chosen option on and those of every other option off.
class GenericCreationPart_SceneObject : public GenericCreationPartOf<SceneObjectPartOption> {
public:
    static void Describe(engine::Type<GenericCreationPart_SceneObject>& type);
    void UpdatePart(int index) override;
};

/// Puts the chosen option's sprites on the part's renderers.
class GenericCreationPart_Sprite : public GenericCreationPartOf<SpritePartOption> {
public:
    static void Describe(engine::Type<GenericCreationPart_Sprite>& type);
    void UpdatePart(int index) override;

    std::vector<engine::Handle<engine::SpriteRenderer>> _partRenderers;
};

/// Puts the chosen option's sprite list on every group of renderers.
class GenericCreationPart_SpriteMultiple : public GenericCreationPartOf<SpriteMultiplePartOption> {
public:
    static void Describe(engine::Type<GenericCreationPart_SpriteMultiple>& type);
    void UpdatePart(int index) override;

    std::vector<SpriteGroup> _spriteGroups;
};

}  // namespace BexaBase::GameTemplates::GenericCreator
