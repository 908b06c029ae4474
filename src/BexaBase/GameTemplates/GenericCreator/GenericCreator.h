#pragma once
// Build a figure from interchangeable parts: a row of category buttons, the open category's options below, and
// every choice remembered on the device.

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::GenericCreator {

class IGenericPart;
class CategoryItemGenericCreator;
class PartItemGenericCreator;

/// Dresses the figure from the stored choices and, with buttons, lets one category at a time be changed.
class GenericCreator : public engine::Component {
public:
    static void Describe(engine::Type<GenericCreator>& type);

    /// Opens a category: its button is marked and the option row is rebuilt for it.
    void OpenCategory(engine::Handle<IGenericPart> part, engine::Handle<CategoryItemGenericCreator> button);
    /// Shows option `index` of the part, marks its button, stores it and answers with sound and sparkle.
    void ChooseOption(engine::Handle<IGenericPart> part, int index, engine::Handle<PartItemGenericCreator> button);
    const std::vector<engine::Handle<IGenericPart>>& Categories() const { return _allCategories; }

    bool _inputData = true;
    engine::Handle<engine::Transform> _categoryOptionsParentTransform, _partOptionsParentTransform;
    engine::Handle<engine::Object> _categoryItemTemplate, _creationPartTemplate;
    std::shared_ptr<const engine::AudioClip> _categorySelectSound;
    engine::EventList<> OnPartsLoaded;
    std::vector<std::function<void()>> OnCategoryChanged, OnPartChanged;

protected:
    void Awake() override;
    void Start() override;

private:
    void BuildOptions(engine::Handle<IGenericPart> part);
    static void Raise(const std::vector<std::function<void()>>& callbacks);

    std::vector<engine::Handle<IGenericPart>> _allCategories;
};

}  // namespace BexaBase::GameTemplates::GenericCreator
