/*
 * Connects the UI to the engine in two separate steps: one puts its component types into the
 * shared registry under fixed names, the other adds the layout pass to a given world. The registry
 * is reached through a single instance, while the stage has to be added to each world that is to
 * lay out UI.
 */
#include "engine/ui/UiModule.h"

#include "engine/data/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRect.h"

namespace engine {

void RegisterUiTypes() {
    auto& registry = Registry::Instance();
    registry.Add<Canvas>("Engine.Canvas");
    registry.Add<UIRect>("Engine.UIRect");
    // Graphic goes in ahead of Text, whose description names it as its base.
    registry.Add<Graphic>("Engine.Graphic");
    registry.Add<Image>("Engine.Image");
    registry.Add<Text>("Engine.Text");
    registry.Add<ToggleGroup>("Engine.ToggleGroup");
    registry.Add<Toggle>("Engine.Toggle");
    registry.Add<TriggerEntry>("Engine.TriggerEntry");
    registry.Add<EventTrigger>("Engine.EventTrigger");
    registry.Add<Slider>("Engine.Slider");
    registry.Add<Dropdown>("Engine.Dropdown");
    registry.Add<Joystick>("Engine.Joystick");
    registry.Add<FadeGroup>("Engine.FadeGroup");
    registry.Add<LayoutGroup>("Engine.LayoutGroup");
    registry.Add<HorizontalLayoutGroup>("Engine.HorizontalLayoutGroup");
    registry.Add<VerticalLayoutGroup>("Engine.VerticalLayoutGroup");
    registry.Add<GridLayoutGroup>("Engine.GridLayoutGroup");
    registry.Add<PackedLayoutGroup>("Engine.PackedLayoutGroup");
    registry.Add<ScrollView>("Engine.ScrollView");
    registry.Add<Mask>("Engine.Mask");
    registry.Add<RectMask>("Engine.RectMask");
}

void InstallUi(World& world) {
    // The closure holds a reference, so the world has to outlive the stage. Each run lays out the
    // root canvases again from the top.
    world.AddStage(Stage::Layout, [&world] { UILayout::Run(world); });
}

}  // namespace engine
