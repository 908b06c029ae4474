#pragma once
// The one refresh that every cross-promotion catalogue follows: version check, download, on-device cache.

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Quibbo/Modules/MoreApps/CatalogueRecords.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Routine.h"

namespace Quibbo::Modules::MoreApps {

/// One file an entry needs in the cache: a picture resized to `size`, or a video kept as downloaded.
struct CatalogueFile {
    std::string url;
    bool video = false;
    glm::ivec2 size{256, 256};
    /// Set when the picture's size cannot be known (a tile shape missing from the catalogue): the download ends there.
    std::string sizeError;
};

/// An entry of a catalogue: the files it needs and what the screens are handed.
struct CatalogueEntry {
    std::vector<CatalogueFile> files;
    MoreApp app;
};

/// What makes one catalogue differ from the others.
struct CatalogueKind {
    std::string name;        // in the endpoint's paths, "%20" and all
    std::string folder;      // under the storage root, ending in "/"
    std::string cachedFile;  // the catalogue's own file in `folder`
    std::string versionKey;  // the stored setting
    bool versioned = false;  // each version's files in a sub-folder of its own
    std::string logName;     // "GilvoStore", "InterstitialVideoMoreApp"; empty for the flat ones
    /// The entries of a catalogue text, in order; none (with the reason) when it does not parse or lists nothing.
    std::function<std::optional<std::vector<CatalogueEntry>>(std::string_view text, std::string* why)> read;
};

/// Bounds on what the endpoint may send.
struct CatalogueLimits {
    double textSeconds = 20;
    double fileSeconds = 60;
    size_t versionBytes = 4 << 10;
    size_t catalogueBytes = 1 << 20;
    size_t imageBytes = 16 << 20;
    size_t videoBytes = 64 << 20;
    int imageSide = 4096;  // of a downloaded picture
    int blockSide = 2048;  // of a store tile's shape
};

/// A catalogue, its refresh and its cache. The holder (a component) starts the routines and owns this object.
class CatalogueCache {
public:
    explicit CatalogueCache(CatalogueKind kind);

    /// The endpoint's limits, for every catalogue; tests shorten the time-outs.
    static CatalogueLimits& Limits();
    /// A new run: the missing address is told once again.
    static void ForgetRun();

    /// Version check; starts the download when the version changed or the cache is incomplete.
    engine::Routine CheckVersion();
    engine::Routine DownloadFiles();
    /// Whether the cached catalogue parses and every file of the latest version is in place.
    bool CheckLocalFiles();
    /// The stored version text ("" when none).
    std::string GetCurrentVersion() const;
    /// Deletes the stored version's folder (versioned catalogues).
    void DeleteCurrentVersion();
    /// The entries built from the cached catalogue (flat catalogues); false when it does not read.
    bool GenerateMoreApps();

    /// The text after the link's last "/", or the whole link; taken literally.
    static std::string GetFileName(std::string_view link);
    /// Whether a file name may be used in the cache: not empty, ".", "..", holding NUL, or the catalogue's own file.
    bool IsUsableFileName(std::string_view fileName) const;
    /// The version text as one safe, non-empty folder name: bytes other than letters, digits, "-" and "_" are
    /// escaped as %XX, nothing becomes "%", and a long name is cut and ended with a hash of the whole text.
    static std::string VersionFolder(std::string_view version);
    /// Where an entry's file of that name lies in the cache for the latest version.
    std::string PathOf(std::string_view fileName) const;
    /// The cached picture at a path under the storage roots as a sprite (pivot in the middle); none when missing.
    static std::shared_ptr<const engine::Sprite> LoadSprite(std::string_view path);

    const CatalogueKind& Kind() const { return kind_; }
    const std::string& LatestVersion() const { return latestVersion_; }
    const std::string& JsonLocalPath() const { return jsonLocalPath_; }
    /// The cached catalogue's text ("" when none).
    std::string CachedText() const;
    bool Ready() const { return ready_; }
    void SetReady(bool ready) { ready_ = ready; }
    /// The entries of a flat catalogue; none until built.
    const std::optional<std::vector<MoreApp>>& MoreApps() const { return moreApps_; }

private:
    void Print(std::string_view line) const;
    void PrintError(std::string_view line) const;
    std::string VersionDir(std::string_view version) const;
    /// The entries of the cached catalogue, or none.
    std::optional<std::vector<CatalogueEntry>> CachedEntries() const;
    bool StoreImage(const std::string& body, const CatalogueFile& file, const std::string& path, std::string* why);

    CatalogueKind kind_;
    std::string jsonLocalPath_;
    std::string latestVersion_;
    bool ready_ = false;
    std::optional<std::vector<MoreApp>> moreApps_;
};

/// The four catalogues.
CatalogueKind GilvoStoreCatalogue();
CatalogueKind MoreAppsCatalogue();
CatalogueKind VideoCatalogue();
CatalogueKind PreHomeCatalogue();

/// The endpoint's address for a path below it; none, logged once a run, without a `catalogueUrl`.
std::optional<std::string> CatalogueAddress(std::string_view path);

}  // namespace Quibbo::Modules::MoreApps
