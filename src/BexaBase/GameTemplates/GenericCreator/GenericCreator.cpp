/*
 * Awake collects the figure's active parts and empties the button rows; Start then dresses the
 * figure from the stored choices and makes a button for each category. A click on a category runs
 * OpenCategory, which rebuilds the option row, and a click on an option runs ChooseOption, which
 * changes the figure and stores the choice. Two callback lists carry the deselecting:
 * OnCategoryChanged unmarks the category buttons, OnPartChanged those of the open option row.
 */
#include "BexaBase/GameTemplates/GenericCreator/GenericCreator.h"

#include "BexaBase/GameTemplates/GenericCreator/CreatorButtons.h"
#include "BexaBase/GameTemplates/GenericCreator/GenericParts.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"

namespace BexaBase::GameTemplates::GenericCreator {

using Quibbo::Modules::AudioHandler::AudioHandler;

namespace {
void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!clip) return;
    if (auto audio = AudioHandler::Instance()) audio->PlaySound(clip);
}

// Looks on the spawned object itself first, then below it, so a template may carry its button on a
// child. The handle is empty when neither has one, and the callers then skip the wiring.
template <class T>
engine::Handle<T> Spawned(engine::Object& o) {
    auto* t = o.GetComponent<T>();
    if (!t) t = o.GetComponentInChildren<T>(true);
    return engine::Handle<T>(t);
}
}  // namespace

void GenericCreator::Describe(engine::Type<GenericCreator>& type) {
    type.Field("_inputData", &GenericCreator::_inputData)
        .Field("_categoryOptionsParentTransform", &GenericCreator::_categoryOptionsParentTransform)
        .Field("_partOptionsParentTransform", &GenericCreator::_partOptionsParentTransform)
        .Field("_categoryItemTemplate", &GenericCreator::_categoryItemTemplate)
        .Field("_creationPartTemplate", &GenericCreator::_creationPartTemplate)
        .Field("_categorySelectSound", &GenericCreator::_categorySelectSound)
        .Field("OnPartsLoaded", &GenericCreator::OnPartsLoaded);
}

void GenericCreator::Raise(const std::vector<std::function<void()>>& callbacks) {
    // A callback may change the list it is on.
    const auto copy = callbacks;
    // Because the copy is walked, a callback added during the raise first runs at the next one,
    // and one removed meanwhile still runs this time.
    for (auto& callback : copy)
        if (callback) callback();
}

void GenericCreator::Awake() {
    // Active by their own flags: during the creation hooks the tree below may not be marked active yet.
    auto activeBelow = [this](const engine::Object* o) {
        // Climbs from the part up to the creator's own object, whose flag is not looked at. A part
        // below a switched-off group is left out even when its own flag is on, so it gets neither
        // dressed nor a button.
        for (; o && o != &GetObject(); o = o->Parent())
            if (!o->ActiveSelf()) return false;
        return true;
    };
    for (IGenericPart* part : GetObject().GetComponentsInChildren<IGenericPart>(true))
        if (activeBelow(&part->GetObject())) _allCategories.emplace_back(part);
    // Without _inputData the rows are left as they are, and Start only dresses the figure.
    if (!_inputData) return;
    // Buttons left in the authored template are placeholders.
    for (auto& parent : {_categoryOptionsParentTransform, _partOptionsParentTransform}) {
        if (!parent) continue;
        // Copied first, since destroying children while walking the parent's live list would upset
        // the loop.
        const auto children = parent->ChildObjects();
        for (engine::Object* child : children) DestroyImmediate(*child);
    }
}

void GenericCreator::Start() {
    engine::Handle<GenericCreator> self(this);
    for (size_t i = 0; i < _allCategories.size(); ++i) {
        engine::Handle<IGenericPart> part = _allCategories[i];
        if (!part) continue;
        // Done before the button checks, so the figure is dressed even when no buttons are made.
        part->UpdatePart(part->StoredChoice());
        if (!_inputData || !_categoryItemTemplate) continue;
        auto button = Spawned<CategoryItemGenericCreator>(
            Instantiate(*_categoryItemTemplate, _categoryOptionsParentTransform.TryGet()));
        if (!button) continue;
        part->CategoryButtonReference = button;
        button->SetIcon(part->CategoryIcon());
        button->UniqueID = part->PartKey;
        // Each button adds its own release, so one raise unmarks whichever category was open
        // without anyone having to track it. The handle is tested because the button may be gone
        // by then.
        OnCategoryChanged.emplace_back([button] {
            if (button) button->DeSelectCategory();
        });
        if (auto* clickable = button->GetButton())
            clickable->onClick.AddListener([self, part, button] {
                if (self) self->OpenCategory(part, button);
            });
        // The first category opens by itself. The clearing callback is not on the list yet, which
        // does no harm, as no option row has been built before this one.
        if (i == 0) OpenCategory(part, button);
    }
    // From here on every change of category also drops the callbacks of the option row it replaces.
    OnCategoryChanged.emplace_back([self] {
        if (self) self->OnPartChanged.clear();
    });
    OnPartsLoaded.Raise();
}

void GenericCreator::OpenCategory(engine::Handle<IGenericPart> part,
                                  engine::Handle<CategoryItemGenericCreator> button) {
    // Raised before anything is marked or built: it unmarks the category buttons and clears
    // OnPartChanged. Raised after BuildOptions, it would drop the callbacks of the new row; raised
    // after SelectCategory, it would unmark the new button.
    Raise(OnCategoryChanged);
    if (button) button->SelectCategory();
    PlaySound(_categorySelectSound);
    BuildOptions(std::move(part));
}

void GenericCreator::BuildOptions(engine::Handle<IGenericPart> part) {
    if (!_partOptionsParentTransform) return;
    const auto children = _partOptionsParentTransform->ChildObjects();
    for (engine::Object* child : children) DestroyImmediate(*child);
    if (!part || !_creationPartTemplate) return;
    const int chosen = part->StoredChoice();
    engine::Handle<GenericCreator> self(this);
    // Each listener captures its own k by value, so button 2 still chooses option 2 after the loop
    // has ended.
    for (int k = 0; k < part->GetPartCount(); ++k) {
        auto option =
            Spawned<PartItemGenericCreator>(Instantiate(*_creationPartTemplate, _partOptionsParentTransform.TryGet()));
        if (!option) continue;
        option->SetIcon(part->PartIcon(k));
        OnPartChanged.emplace_back([option] {
            if (option) option->DeSelectCategory();
        });
        if (auto* clickable = option->GetButton())
            clickable->onClick.AddListener([self, part, k, option] {
                if (self) self->ChooseOption(part, k, option);
            });
        // Only marks the button. Start or an earlier choice has already put this option on the
        // figure, so there is no UpdatePart, sound or storing here.
        if (k == chosen) option->SelectCategory();
    }
}

void GenericCreator::ChooseOption(engine::Handle<IGenericPart> part, int index,
                                  engine::Handle<PartItemGenericCreator> button) {
    // Unmarks the whole row first, so the button marked below ends up as the only one.
    Raise(OnPartChanged);
    if (!part) return;
    part->UpdatePart(index);
    if (button) button->SelectCategory();
    part->StoreChoice(index);
    part->OnPartSwitchEvent.Raise();
    // Must come after StoreChoice: a dynamic category icon is read from the stored choice, so
    // going from option 0 to 2 would otherwise leave the icon of option 0 on the button.
    if (part->CategoryButtonReference) part->CategoryButtonReference->SetIcon(part->CategoryIcon());
    PlaySound(part->SwitchSound);
    if (part->SwitchParticles) part->SwitchParticles->Play();
}

}  // namespace BexaBase::GameTemplates::GenericCreator
