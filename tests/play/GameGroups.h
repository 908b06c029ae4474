// The tests that visit every game the menus offer deal the games into groups at each screen shape, so that the
// groups run side by side rather than one test walking the whole catalogue.
#pragma once

#include <fmt/format.h>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace playtest {

struct GameGroup {
    glm::ivec2 size;
    int group;
};
inline constexpr int kGameGroups = 4;

/// Each group at the squarest screen and at the widest.
inline std::vector<GameGroup> AllGameGroups() {
    std::vector<GameGroup> out;
    for (glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{2400, 1080}})
        for (int g = 0; g < kGameGroups; ++g) out.push_back({size, g});
    return out;
}

/// The games of a group: every kGameGroups-th one of the list, from the group's own.
inline std::vector<std::string> GamesOf(const std::vector<std::string>& games, int group) {
    std::vector<std::string> out;
    for (size_t i = group; i < games.size(); i += kGameGroups) out.push_back(games[i]);
    return out;
}

inline std::string GroupName(const GameGroup& g) { return fmt::format("{}x{}_{}", g.size.x, g.size.y, g.group + 1); }

}  // namespace playtest
