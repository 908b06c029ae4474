/*
 * Adds the pizza maker's types to the engine's type registry, pairing each class with a text name
 * in a single call to Register.
 */
#include "games/Families.h"

#include "engine/data/Type.h"
#include "engine/scene/Object.h"
#include "games/maker3d/Hints.h"
#include "games/maker3d/IEPalette.h"
#include "games/maker3d/IOScrollingObject.h"
#include "games/maker3d/InteractiveSystem.h"
#include "games/maker3d/SoundManager.h"
#include "games/maker3d/Swatches.h"
#include "games/maker3d/Toppings.h"
#include "games/maker3d/Turntable.h"
#include "games/maker3d/UITween.h"
#include "games/maker3d/finalsceneManager.h"

namespace games::maker3d {

// A new component of this game needs its own line here to be added along with the others. The
// order below keeps IObject ahead of the classes that name it as their base in Describe.
void Register() {
    using namespace pizzaMaker;
    // The engine qualifier matters, because the interactive system uses the bare name Registry for
    // its map of touchable objects.
    auto& r = engine::Registry::Instance();
    // The text is written by hand and does not follow a renamed class. Anything that looks a type
    // up by this name depends on the string staying as it is, so change it together with its
    // users.
    r.Add<Object_Category>("pizzaMaker.Object_Category");
    r.Add<ColliderTag>("pizzaMaker.ColliderTag");
    r.Add<IObject>("pizzaMaker.IObject");
    r.Add<InteractiveSystem>("pizzaMaker.InteractiveSystem");
    r.Add<IEPalette>("pizzaMaker.IEPalette");
    r.Add<IOMovePallette>("pizzaMaker.IOMovePallette");
    r.Add<IODraggable>("pizzaMaker.IODraggable");
    r.Add<IOProperPlace>("pizzaMaker.IOProperPlace");
    r.Add<Tong>("pizzaMaker.Tong");
    r.Add<IOCreaming>("pizzaMaker.IOCreaming");
    r.Add<IOStaticImg>("pizzaMaker.IOStaticImg");
    r.Add<IOScrollingObject>("pizzaMaker.IOScrollingObject");
    r.Add<CakeColoring>("pizzaMaker.CakeColoring");
    r.Add<ClickEvent_>("pizzaMaker.ClickEvent_");
    r.Add<IOTapOnPalletteObj>("pizzaMaker.IOTapOnPalletteObj");
    r.Add<IOTapOnSwitchColorPalObj>("pizzaMaker.IOTapOnSwitchColorPalObj");
    r.Add<paintDecalManager>("pizzaMaker.paintDecalManager");
    r.Add<DecalBrush>("pizzaMaker.DecalBrush");
    r.Add<SoundManager>("pizzaMaker.SoundManager");
    r.Add<soundPlayController>("pizzaMaker.soundPlayController");
    r.Add<confettiBlaster>("pizzaMaker.confettiBlaster");
    r.Add<UITween>("pizzaMaker.UITween");
    r.Add<finalsceneManager>("pizzaMaker.finalsceneManager");
    r.Add<tutorialController>("pizzaMaker.tutorialController");
    r.Add<characterRandomAnimator>("pizzaMaker.characterRandomAnimator");
    r.Add<animaScreenSizeAdjust>("pizzaMaker.animaScreenSizeAdjust");
}

}  // namespace games::maker3d
