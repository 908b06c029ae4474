#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/minigames/BlownBalloonManager.h"

namespace games::minigames {

void Register() {
    auto& r = engine::Registry::Instance();
    r.Add<MiniGames::BlownBalloonManager>("MiniGames.BlownBalloonManager");
}

}  // namespace games::minigames
