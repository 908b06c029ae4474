/*
 * Keeps a chosen index into a list of texts and shows it as a caption. Show builds one item per
 * option under the list and gives each button a listener that leads to Choose, which closes the
 * list and passes the index to SetValue. Hide only deactivates the list; its items live on until
 * the next Show replaces them.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// Where the options go: the list's scroll view's content, else the list itself.
Transform* ItemParent(Object& list) {
    if (auto* view = list.GetComponentInChildren<ScrollView>(true))
        if (UIRect* content = view->content.TryGet()) return &content->GetTransform();
    return &list.GetTransform();
}

// Brings the chosen option into view once the new list has been laid out.
Routine ScrollTo(Handle<ScrollView> view, float fromTop) {
    // The view may be destroyed during this wait, hence a handle that is tested afterwards.
    co_await NextFrame();
    // Position 1 is the top, while fromTop counts downwards: option 1 of 5 gives fromTop 0.25 and
    // position 0.75.
    if (view) view->SetNormalizedPosition({0, 1 - fromTop});
}

}  // namespace

void Dropdown::Start() {
    if (Object* l = list.TryGet()) l->SetActive(false);
    // A stored value may not fit the options, so it is pulled into range here without raising
    // onValueChanged.
    value = options.empty() ? 0 : std::clamp(value, 0, int(options.size()) - 1);
    ShowCaption();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    if (options.empty()) return;
    index = std::clamp(index, 0, int(options.size()) - 1);
    if (index == value) return;
    value = index;
    ShowCaption();
    onValueChanged.Raise(value);
}

void Dropdown::ShowCaption() {
    if (Text* caption = captionText.TryGet())
        caption->text = value >= 0 && value < int(options.size()) ? options[size_t(value)] : std::string();
}

bool Dropdown::IsExpanded() const {
    const Object* l = list.TryGet();
    return l && l->ActiveSelf();
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (!interactable || !FadeGroup::Of(GetObject()).interactable) return;
    IsExpanded() ? Hide() : Show();
}

void Dropdown::Show() {
    Object* l = list.TryGet();
    if (!l || !itemTemplate || IsExpanded()) return;
    // Items of the last opening are destroyed here rather than in Hide, because Hide also runs
    // from inside an item's own click listener.
    DropItems();
    l->SetActive(true);
    Transform* parent = ItemParent(*l);
    // The listeners hold a handle instead of a bare pointer, so a click after the dropdown is gone
    // does nothing.
    const Handle<Dropdown> self(this);
    for (int i = 0; i < int(options.size()); ++i) {
        Object& item = Instantiate(*itemTemplate, parent, false);
        item.SetName("Item " + std::to_string(i));
        item.SetActive(true);
        if (auto* label = item.GetComponentInChildren<Text>(true)) label->text = options[size_t(i)];
        if (auto* button = item.GetComponent<Button>())
            button->onClick.AddListener([self, i] {
                if (self) self->Choose(i);
            });
        items_.emplace_back(item);
    }
    // A single option needs no scrolling, and would make the divisor below zero.
    if (auto* view = l->GetComponentInChildren<ScrollView>(true); view && options.size() > 1)
        StartRoutine(ScrollTo(Handle<ScrollView>(view), float(value) / float(options.size() - 1)));
}

void Dropdown::Hide() {
    if (Object* l = list.TryGet()) l->SetActive(false);
}

void Dropdown::Choose(int index) {
    // Closing comes first, so listeners of onValueChanged already find the list closed.
    Hide();
    SetValue(index);
}

void Dropdown::DropItems() {
    for (auto& item : items_)
        if (Object* o = item.TryGet()) DestroyImmediate(*o);
    items_.clear();
}

}  // namespace engine
