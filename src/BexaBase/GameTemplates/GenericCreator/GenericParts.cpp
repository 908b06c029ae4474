/*
 * Every part funnels its index through Bounded, so stored, clicked and authored indices follow one
 * rule for bad values. The choice itself lives in the device settings under PartKey and not in the
 * component; UpdatePart changes only the figure, and whoever wants the choice remembered calls
 * StoreChoice as well. The part kinds differ only in how they show an option: by switching
 * objects, or by handing sprites to renderers.
 */
#include "BexaBase/GameTemplates/GenericCreator/GenericParts.h"

#include "BexaBase/GameTemplates/GenericCreator/CreatorButtons.h"
#include "platform/Settings.h"

namespace BexaBase::GameTemplates::GenericCreator {

void IGenericPart::Describe(engine::Type<IGenericPart>& type) {
    type.Field("PartKey", &IGenericPart::PartKey)
        .Field("SwitchSound", &IGenericPart::SwitchSound)
        .Field("SwitchParticles", &IGenericPart::SwitchParticles)
        .Field("OnPartSwitchEvent", &IGenericPart::OnPartSwitchEvent)
        .Field("ShowDynamicCategoryIcon", &IGenericPart::ShowDynamicCategoryIcon)
        .Field("StaticCategoryIcon", &IGenericPart::StaticCategoryIcon)
        .Operation("UpdatePart", &IGenericPart::UpdatePart);
}

int IGenericPart::Bounded(int index) const {
    const int count = GetPartCount();
    if (count <= 0) return -1;
    // With 3 options, 2 stays 2, while 3 and -1 both become 0.
    return index >= 0 && index < count ? index : 0;
}

// With no options Bounded gives -1, which is raised to 0 here, so callers never see a negative
// index; 0 therefore does not prove that an option exists.
int IGenericPart::StoredChoice() const {
    // Options may have been taken out of the content since the choice was stored.
    return std::max(0, Bounded(platform::Settings::Instance().GetInt(PartKey, 0)));
}

void IGenericPart::StoreChoice(int index) const {
    auto& settings = platform::Settings::Instance();
    // PartKey is the whole key, so two parts with the same PartKey share one stored choice.
    settings.SetInt(PartKey, index);
    settings.Save();
}

SpriteRef IGenericPart::CategoryIcon() const {
    if (!ShowDynamicCategoryIcon) return StaticCategoryIcon;
    // Follows the stored choice, not the last UpdatePart, so showing an option without storing it
    // leaves this icon unchanged.
    return GetPartCount() > 0 ? PartIcon(StoredChoice()) : nullptr;
}

void GenericCreationPart_SceneObject::Describe(engine::Type<GenericCreationPart_SceneObject>& type) {
    // _partOptions is declared in the template base, so a plain member pointer would have the
    // base's type; OptionsField converts it to one of this class.
    type.Base<IGenericPart>().Field("_partOptions", OptionsField<GenericCreationPart_SceneObject>());
}

void GenericCreationPart_SceneObject::UpdatePart(int index) {
    const SceneObjectPartOption* chosen = Chosen(index);
    if (!chosen) return;
    // Everything goes off before the chosen objects go on, because options may share an object. If
    // options 0 and 1 both list a hat band, choosing 0 in a single pass would switch it on and
    // then off again at option 1.
    for (auto& option : _partOptions)
        for (auto& part : option.Parts)
            if (part) part->SetActive(false);
    for (auto& part : chosen->Parts)
        if (part) part->SetActive(true);
}

namespace {
/// Renderer j takes sprite j; renderers beyond the list keep what they show.
void PutSprites(const std::vector<engine::Handle<engine::SpriteRenderer>>& renderers,
                const std::vector<SpriteRef>& sprites) {
    // The shorter list sets the end, so surplus sprites are ignored too. A missing renderer still
    // uses up its index, and the sprites after it do not shift.
    for (size_t j = 0; j < renderers.size() && j < sprites.size(); ++j)
        if (renderers[j]) renderers[j]->sprite = sprites[j];
}
}  // namespace

void GenericCreationPart_Sprite::Describe(engine::Type<GenericCreationPart_Sprite>& type) {
    type.Base<IGenericPart>()
        .Field("_partOptions", OptionsField<GenericCreationPart_Sprite>())
        .Field("_partRenderers", &GenericCreationPart_Sprite::_partRenderers);
}

void GenericCreationPart_Sprite::UpdatePart(int index) {
    // With no options nothing is chosen, and the renderers keep their authored sprites.
    if (const SpritePartOption* chosen = Chosen(index)) PutSprites(_partRenderers, chosen->Parts);
}

void GenericCreationPart_SpriteMultiple::Describe(engine::Type<GenericCreationPart_SpriteMultiple>& type) {
    type.Base<IGenericPart>()
        .Field("_partOptions", OptionsField<GenericCreationPart_SpriteMultiple>())
        .Field("_spriteGroups", &GenericCreationPart_SpriteMultiple::_spriteGroups);
}

void GenericCreationPart_SpriteMultiple::UpdatePart(int index) {
    const SpriteMultiplePartOption* chosen = Chosen(index);
    if (!chosen) return;
    // Each group starts again at the first sprite, so two groups of three renderers show the same
    // three sprites twice.
    for (auto& group : _spriteGroups) PutSprites(group.SpriteRenderers, chosen->Sprites);
}

}  // namespace BexaBase::GameTemplates::GenericCreator
