#pragma once
// The cross-promotion catalogues as the endpoint writes them, and the entry the screens are handed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quibbo::Modules::MoreApps {

/// The pixel size of one tile shape of the store catalogue, keyed "2x1" (width x height in tile units).
struct GilvoStoreDimensionsBlock {
    std::string block;
    int32_t width = 0;
    int32_t height = 0;
};

/// One tile of the store catalogue.
struct GilvoStoreItemSerializable {
    std::string title;
    std::string imageURL;
    std::string appLink;
    int32_t blockHeight = 0;
    int32_t blockWidth = 0;
    std::string tags;

    /// The six fields, one a line, for the log.
    std::string ToString() const;
};

/// The brand app store catalogue.
struct GilvoStoreData {
    std::optional<std::vector<GilvoStoreDimensionsBlock>> blockDimensions;
    std::optional<std::vector<GilvoStoreItemSerializable>> data;
};

/// The more-apps and pre-home catalogues.
struct MoreAppData {
    struct MoreApp {
        std::string imageLink;
        std::string storeLink;
    };
    std::optional<std::vector<MoreApp>> moreApps;
};

/// The video catalogue.
struct VideoMoreAppData {
    struct VideoMoreApp {
        std::string appName;
        std::string videoLink;
        std::string iconLink;
        std::string storeLink;
        std::string appleAppId;
        std::string campaignParameter;
    };
    std::optional<std::vector<VideoMoreApp>> moreApps;
};

/// An entry as a holder hands it to its screens: its picture's file name in the cache and its store link.
struct MoreApp {
    MoreApp() = default;
    MoreApp(std::string spriteName, std::string storeLink)
        : spriteName(std::move(spriteName)), storeLink(std::move(storeLink)) {}
    std::string spriteName;
    std::string storeLink;
    std::string appleAppId;
    std::string campaignParameter;
};

/// Reads a catalogue's text into its record. A missing key leaves the field empty; a key of the wrong kind, text
/// that is not JSON or is nested too deeply fails with the reason in `why`.
std::optional<GilvoStoreData> ReadGilvoStoreData(std::string_view text, std::string* why);
std::optional<MoreAppData> ReadMoreAppData(std::string_view text, std::string* why);
std::optional<VideoMoreAppData> ReadVideoMoreAppData(std::string_view text, std::string* why);

}  // namespace Quibbo::Modules::MoreApps
