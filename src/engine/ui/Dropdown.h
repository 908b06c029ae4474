#pragma once
// A caption showing the chosen one of a list of text options; a tap opens the list, a tap on an option chooses it.

#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/Text.h"

namespace engine {

class ScrollView;

/// The list is an inactive child shown while open; its scroll view's content (or the list itself) receives one
/// copy of `itemTemplate` per option, a button with a text in it. A tap on the list's backdrop closes it unchanged.
class Dropdown : public Component, public PointerClickHandler {
public:
    static void Describe(Type<Dropdown>& type) {
        type.Field("captionText", &Dropdown::captionText)
            .Field("list", &Dropdown::list)
            .Field("itemTemplate", &Dropdown::itemTemplate)
            .Field("options", &Dropdown::options)
            .Field("value", &Dropdown::value)
            .Field("interactable", &Dropdown::interactable)
            .Field("onValueChanged", &Dropdown::onValueChanged)
            .Operation("SetValue", &Dropdown::SetValue)
            .Operation("Show", &Dropdown::Show)
            .Operation("Hide", &Dropdown::Hide);
    }

    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    /// Clamped to the options; raises onValueChanged only when the value changes.
    void SetValue(int index);
    /// Opens the list with the chosen option in view.
    void Show();
    void Hide();
    bool IsExpanded() const;
    /// The option objects of the open list, in option order.
    const std::vector<Handle<Object>>& Items() const { return items_; }
    void OnPointerClick(PointerEvent& e) override;

    Handle<Text> captionText;
    Handle<Object> list;
    Handle<Object> itemTemplate;
    std::vector<std::string> options;
    int value = 0;
    bool interactable = true;
    EventList<int> onValueChanged;

protected:
    void Start() override;

private:
    void ShowCaption();
    void Choose(int index);
    void DropItems();

    std::vector<Handle<Object>> items_;
};

}  // namespace engine
