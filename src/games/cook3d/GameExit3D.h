#pragma once
// The way out of a 3D cooking game: back to the games to choose from once it is finished, and its sounds end with it.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace Cook3D {

/// On the game's root: `Return` leaves a finished game for the selection screen, as the back button would without
/// asking; when the game's scene goes, by any way out, the effects it started on the app's shared source stop.
class GameExit3D : public engine::Component {
public:
    static void Describe(engine::Type<GameExit3D>& type) { type.Operation("Return", &GameExit3D::Return); }
    void Return();

protected:
    void OnDestroy() override;

private:
    bool returned_ = false;
};

}  // namespace Cook3D
