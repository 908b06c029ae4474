/*
 * Helpers that turn raw values into uniform analytics text: object names lose their asset and
 * clone markers, and durations become one of eight minute ranges.
 */
#include "BexaBase/Core/KitAnalytics.h"

#include <array>
#include <utility>

namespace BexaBase::KitAnalytics {

namespace {
void RemoveAll(std::string& text, std::string_view what) {
    // The search resumes at the cut, since everything before it has been checked. `what` must not
    // be empty: an empty match would be found forever.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}
}  // namespace

std::string CleanObjectName(std::string name) {
    RemoveAll(name, ".prefab");
    RemoveAll(name, "(Clone)");
    RemoveAll(name, "/");
    return name;
}

std::string GetTimeGroups(float seconds) {
    static constexpr std::array<std::pair<float, const char*>, 7> kBuckets{{{60, "min_0_1"},
                                                                            {300, "min_1_5"},
                                                                            {600, "min_5_10"},
                                                                            {900, "min_10_15"},
                                                                            {1200, "min_15_20"},
                                                                            {1500, "min_20_25"},
                                                                            {1800, "min_25_30"}}};
    // Upper bounds are exclusive and ascending, so the first match is the right one: 59.9 gives
    // "min_0_1", 60 gives "min_1_5".
    for (const auto& [below, text] : kBuckets)
        if (seconds < below) return text;
    return "min_30_above";
}

}  // namespace BexaBase::KitAnalytics
