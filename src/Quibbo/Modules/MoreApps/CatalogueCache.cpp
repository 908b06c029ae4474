/*
 * Keeps a local copy of a cross-promotion catalogue with its pictures and videos, and tracks
 * whether it is ready for use. CheckVersion compares the server's version text with the one in the
 * settings, then uses the cached files or goes on to DownloadFiles, which stores the catalogue,
 * then its files, and the version last. Versioned kinds keep files in a folder per version, flat
 * kinds in one folder. For versioned kinds latestVersion_ must be set before PathOf or
 * CheckLocalFiles is used. The functions at the end supply the names and the parser of each kind.
 */
#include "Quibbo/Modules/MoreApps/CatalogueCache.h"

#include <fmt/format.h>

#include <map>
#include <span>

#include "Quibbo/Log.h"
#include "Quibbo/initializer/Services.h"
#include "engine/render/gfx/ImageDecode.h"
#include "engine/render/gfx/Png.h"
#include "engine/render/gfx/Texture.h"
#include "platform/AppConfig.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "utilities/StorageManager.h"

namespace Quibbo::Modules::MoreApps {
namespace {

namespace ps = platform::services;
using utilities::StorageManager;

constexpr size_t kMaxFolderName = 96;  // escaped version texts longer than this are cut and hashed
// Width and height, in pixels, to which the app icons are brought before they are stored.
constexpr int kDimension = 256;

/// One GET in flight; the routine that sent it waits until `done`.
struct Fetch {
    bool done = false;
    ps::HttpResponse response;
    bool Succeeded() const {
        return response.outcome == ps::HttpOutcome::Success && response.status >= 200 && response.status < 300;
    }
    // The most telling reason wins: the transport's own message, then the status, such as "HTTP
    // 404", then the name of the outcome.
    std::string Error() const {
        if (!response.error.empty()) return response.error;
        return response.status ? fmt::format("HTTP {}", response.status) : ps::HttpOutcomeName(response.outcome);
    }
};

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

// Starts a request and returns at once. The callback shares ownership of the Fetch, so an answer
// that comes after the waiting routine has gone still has somewhere to go.
std::shared_ptr<Fetch> Get(std::string url, double seconds, size_t maxBytes) {
    auto fetch = std::make_shared<Fetch>();
    if (!IsWebAddress(url)) {
        fetch->response.error = "not an http or https address";
        // A refused address counts as an answered request, so callers wait and report the error in
        // the usual way.
        fetch->done = true;
        return fetch;
    }
    ps::HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = seconds;
    request.maxBodyBytes = maxBytes;
    Initializer::Services::Http().Send(std::move(request), [fetch](const ps::HttpResponse& response) {
        fetch->response = response;
        fetch->done = true;
    });
    return fetch;
}

// FNV-1a gives the same hash for the same text in every run, which a folder name on disk needs;
// std::hash does not promise that.
uint64_t Fnv1a(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Lets a parser set the reason and return no entries in one statement. `why` may be null, as it is
// when CachedEntries calls the parser.
std::optional<std::vector<CatalogueEntry>> Nothing(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return std::nullopt;
}

}  // namespace

// One set of limits shared by all caches. It is returned by reference and read anew for each
// request, so a change counts from the next one.
CatalogueLimits& CatalogueCache::Limits() {
    static CatalogueLimits limits;
    return limits;
}

namespace {
bool toldNoAddress = false;
}

// Lets the message about the missing address be logged once more; otherwise it appears a single
// time per process.
void CatalogueCache::ForgetRun() { toldNoAddress = false; }

std::optional<std::string> CatalogueAddress(std::string_view path) {
    const auto& base = platform::CurrentConfig().catalogueUrl;
    if (!base) {
        if (!toldNoAddress) platform::Log("Cross-promotion: no catalogueUrl is configured, so no catalogue is fetched");
        toldNoAddress = true;
        return std::nullopt;
    }
    // Exactly one slash joins the two, whether or not the base ends with one, as long as `path`
    // does not begin with a slash.
    return *base + (base->ends_with('/') ? "" : "/") + std::string(path);
}

CatalogueCache::CatalogueCache(CatalogueKind kind) : kind_(std::move(kind)) {
    // The catalogue lies directly in the kind's folder, outside the version folders, so there is
    // one for all versions and DeleteCurrentVersion leaves it in place. The folder name must end
    // with a slash.
    jsonLocalPath_ = kind_.folder + kind_.cachedFile;
}

void CatalogueCache::Print(std::string_view line) const {
    if (kind_.versioned)
        platform::Log("{}", line);
    else
        Log::Print(line);
}

void CatalogueCache::PrintError(std::string_view line) const {
    if (kind_.versioned)
        platform::Error("{}", line);
    else
        Log::PrintError(line);
}

// "a/b/icon.png" gives "icon.png", and a link that ends in a slash gives an empty name. A query
// stays part of the name. Two links with the same last part share one cached file.
std::string CatalogueCache::GetFileName(std::string_view link) {
    const size_t slash = link.rfind('/');
    return std::string(slash == link.npos ? link : link.substr(slash + 1));
}

// "." and ".." would name a folder, and a NUL could cut the path short. The catalogue's own file
// name is refused because in a flat kind a picture of that name would overwrite the catalogue.
bool CatalogueCache::IsUsableFileName(std::string_view name) const {
    return !name.empty() && name != "." && name != ".." && name.find('\0') == name.npos && name != kind_.cachedFile;
}

// Makes one folder name from any version text: "1.2" becomes "1%2E2" and a closing line break
// becomes "%0A". Slashes and dots are escaped too, so the result cannot lead to another folder.
std::string CatalogueCache::VersionFolder(std::string_view version) {
    std::string out;
    for (unsigned char c : version) {
        if (std::isalnum(c) || c == '-' || c == '_')
            out += char(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    // In an escaped text a percent sign is followed by two hex digits, so a lone one cannot stand
    // for any other version.
    if (out.empty()) return "%";
    // 79 characters, the tilde and 16 hex digits make 96. A tilde in the version itself would be
    // escaped, so a shortened name never equals an unshortened one.
    if (out.size() > kMaxFolderName) out = out.substr(0, kMaxFolderName - 17) + fmt::format("~{:016x}", Fnv1a(version));
    return out;
}

std::string CatalogueCache::VersionDir(std::string_view version) const { return kind_.folder + VersionFolder(version); }

std::string CatalogueCache::PathOf(std::string_view fileName) const {
    return kind_.versioned ? VersionDir(latestVersion_) + "/" + std::string(fileName)
                           : kind_.folder + std::string(fileName);
}

std::string CatalogueCache::GetCurrentVersion() const {
    return platform::Settings::Instance().GetString(kind_.versionKey, "");
}

// Deletes the files of the version in the settings, not of latestVersion_. The setting itself
// stays, so the caller has to replace it afterwards.
void CatalogueCache::DeleteCurrentVersion() {
    const std::string current = GetCurrentVersion();
    if (current.empty()) return;
    Print("Deleting " + kind_.folder + platform::Printable(current));
    StorageManager::DeleteDirectory(VersionDir(current));
}

std::string CatalogueCache::CachedText() const {
    if (!StorageManager::IsFileExist(jsonLocalPath_)) return {};
    return StorageManager::ReadNow(jsonLocalPath_, "");
}

std::optional<std::vector<CatalogueEntry>> CatalogueCache::CachedEntries() const {
    if (!StorageManager::IsFileExist(jsonLocalPath_)) return std::nullopt;
    return kind_.read(StorageManager::ReadNow(jsonLocalPath_, ""), nullptr);
}

// True when the cached catalogue can be read and each file it names exists. Only existence is
// checked, not content, and ready_ is left to the caller. An exception on the way counts as
// incomplete.
bool CatalogueCache::CheckLocalFiles() {
    bool complete = false;
    try {
        if (auto entries = CachedEntries()) {
            complete = true;
            for (const auto& entry : *entries)
                for (const auto& file : entry.files) {
                    const std::string name = GetFileName(file.url);
                    if (!IsUsableFileName(name) || !StorageManager::IsFileExist(PathOf(name))) complete = false;
                }
        }
    } catch (const std::exception& e) {
        const std::string prefix = kind_.logName.empty() ? "" : kind_.logName + ": ";
        Print(prefix + "Exception caught: " + e.what());
        complete = false;
    }
    if (kind_.versioned) Print(fmt::format("{}: All files exist: {}", kind_.logName, complete ? "True" : "False"));
    return complete;
}

bool CatalogueCache::GenerateMoreApps() {
    // The list is emptied first, so after a failure moreApps_ holds an empty list and not the apps
    // of an earlier catalogue.
    moreApps_ = std::vector<MoreApp>{};
    auto entries = CachedEntries();
    if (!entries) {
        ready_ = false;
        return false;
    }
    for (const auto& entry : *entries) moreApps_->push_back(entry.app);
    ready_ = true;
    return true;
}

engine::Routine CatalogueCache::CheckVersion() {
    const auto address = CatalogueAddress("versionInfo/" + kind_.name + ".txt");
    // Without an address nothing is checked and ready_ keeps its value.
    if (!address) co_return;
    const auto fetch = Get(*address, Limits().textSeconds, Limits().versionBytes);
    const engine::Wait answered = engine::Until([fetch] { return fetch->done; });
    co_await answered;
    if (!fetch->Succeeded()) {
        Print("Version check failed");
        // With no answer from the server, the stored version takes the place of the latest, so
        // that PathOf points at the files already there and a complete cache can still be used.
        latestVersion_ = GetCurrentVersion();
        if (kind_.versioned)
            ready_ = CheckLocalFiles();
        else if (CheckLocalFiles())
            GenerateMoreApps();
        else
            ready_ = false;
        co_return;
    }
    // The whole body is the version, line breaks included. It is compared and stored unchanged, so
    // both sides of the comparison keep the same form.
    latestVersion_ = fetch->response.body;
    Print("Latest version: " + platform::Printable(latestVersion_));
    if (latestVersion_ == GetCurrentVersion()) {
        if (CheckLocalFiles()) {
            if (kind_.versioned) {
                Print("All required files are already downloaded.");
                ready_ = true;
            } else {
                GenerateMoreApps();
            }
            co_return;
        }
        if (kind_.versioned)
            Print("Delete all & re download files.");
        else
            StorageManager::EraseEverything();
    }
    // Reached for a new version, and also for the stored one when some of its files are gone.
    co_await DownloadFiles();
}

// Stores a picture as PNG in exactly the size the catalogue asks for, so a 512 x 512 icon is
// written as 256 x 256. The path keeps the name from the link: a file called icon.jpg holds PNG
// data.
bool CatalogueCache::StoreImage(const std::string& body, const CatalogueFile& file, const std::string& path,
                                std::string* why) {
    const std::span bytes(reinterpret_cast<const uint8_t*>(body.data()), body.size());
    auto image = engine::gfx::DecodeImage(bytes, Limits().imageSide, why);
    if (!image) return false;
    if (image->width != file.size.x || image->height != file.size.y)
        image = engine::gfx::ResizeImage(*image, file.size.x, file.size.y);
    auto png = engine::gfx::EncodePng({image->width, image->height}, image->rgba, why);
    if (!png) return false;
    if (!StorageManager::Write(path, *png)) {
        if (why) *why = "it could not be written";
        return false;
    }
    return true;
}

engine::Routine CatalogueCache::DownloadFiles() {
    const auto address = CatalogueAddress("Json/" + kind_.name + ".json");
    if (!address) co_return;
    const auto fetch = Get(*address, Limits().textSeconds, Limits().catalogueBytes);
    const engine::Wait answered = engine::Until([fetch] { return fetch->done; });
    co_await answered;
    if (!fetch->Succeeded()) {
        ready_ = false;
        // Only this kind looks at its cached files again when the catalogue cannot be fetched; the
        // others stay not ready.
        if (kind_.logName == "GilvoStore") {
            PrintError("json download failed" + fetch->Error());
            ready_ = CheckLocalFiles();
        } else if (kind_.versioned) {
            PrintError("Json download failed: " + fetch->Error());
        } else {
            Print("Failed to get json");
        }
        co_return;
    }
    const std::string text = fetch->response.body;
    std::string why;
    const auto entries = kind_.read(text, &why);
    if (!entries) {
        ready_ = false;
        if (kind_.logName == "GilvoStore")
            PrintError("Gilvo Store json parsing failed");
        else
            Print("Exception caught: " + why);
        // An unreadable catalogue removes the kind's whole folder, older versions included. The
        // version setting stays, but the next CheckVersion then finds no catalogue and downloads
        // again. pop_back takes off the closing slash, so the folder name must have one.
        std::string folder = kind_.folder;
        folder.pop_back();
        StorageManager::DeleteDirectory(folder);
        co_return;
    }
    // Written before the files, because CheckLocalFiles at the end reads the list of files back
    // from disk.
    StorageManager::Write(jsonLocalPath_, text);

    const std::string failedIcon =
        kind_.logName.empty() ? "Failed to download " : kind_.logName + ": Failed to download Icon >>";
    // Pictures first, one at a time, then the videos.
    for (const bool videos : {false, true})
        for (const auto& entry : *entries)
            for (const auto& file : entry.files) {
                if (file.video != videos) continue;
                // The parser leaves a bad size in the entry instead of refusing the catalogue. The
                // download stops when it gets to that file; those before it are already stored.
                if (!file.sizeError.empty()) {
                    PrintError(file.sizeError);
                    ready_ = false;
                    co_return;
                }
                const std::string name = GetFileName(file.url);
                const std::string failed = (videos ? kind_.logName + ": Failed to download Video >>" : failedIcon) +
                                           platform::Printable(file.url);
                if (!IsUsableFileName(name)) {
                    Print(failed + " (no usable file name)");
                    ready_ = false;
                    co_return;
                }
                const auto got =
                    Get(file.url, Limits().fileSeconds, videos ? Limits().videoBytes : Limits().imageBytes);
                const engine::Wait done = engine::Until([got] { return got->done; });
                co_await done;
                std::string reason = got->Succeeded() ? "" : got->Error();
                bool stored = got->Succeeded();
                if (stored && videos) {
                    // Videos are written as received, which is why their size in the catalogue
                    // entry is 0 x 0. Only pictures are decoded and resized.
                    stored = StorageManager::Write(PathOf(name), got->response.body);
                    if (!stored) reason = "it could not be written";
                } else if (stored) {
                    stored = StoreImage(got->response.body, file, PathOf(name), &reason);
                }
                // The first failure ends the run before the version is stored. The next attempt
                // starts again from the first file and overwrites what is there.
                if (!stored) {
                    Print(failed + (reason.empty() ? "" : " (" + platform::Printable(reason) + ")"));
                    ready_ = false;
                    co_return;
                }
            }

    // The version is stored only after this check, so a run that broke off is not taken for a
    // finished one.
    if (!CheckLocalFiles()) co_return;
    auto& settings = platform::Settings::Instance();
    if (kind_.versioned) {
        const std::string current = GetCurrentVersion();
        // Must come before the setting changes, since DeleteCurrentVersion reads it and would
        // otherwise delete the files just downloaded. Comparing the folder names as well protects
        // them if two version texts share a folder.
        if (!current.empty() && current != latestVersion_ && VersionFolder(current) != VersionFolder(latestVersion_))
            DeleteCurrentVersion();
        settings.SetString(kind_.versionKey, latestVersion_);
        settings.Save();
        ready_ = true;
    } else {
        settings.SetString(kind_.versionKey, latestVersion_);
        settings.Save();
        // Reads the catalogue back from disk and sets ready_ itself, so the flat branch does not.
        GenerateMoreApps();
    }
}

// `path` is relative to the storage. Null means the path could not be resolved or the picture
// could not be read; only the second is logged.
std::shared_ptr<const engine::Sprite> CatalogueCache::LoadSprite(std::string_view path) {
    const auto full = StorageManager::GetFullPath(path);
    if (!full) return nullptr;
    std::string error;
    auto texture = engine::gfx::Texture::Load(*full, &error);
    if (!texture) {
        platform::Warning("cached picture {} cannot be read: {}", platform::Printable(path), error);
        return nullptr;
    }
    texture->SetMipmaps(false);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = GetFileName(path);
    sprite->texture = std::move(texture);
    return sprite;
}

// The four catalogues ------------------------------------------------------------------------------------------

CatalogueKind GilvoStoreCatalogue() {
    // The name goes into the request paths as it stands, spelling and %20 included, so changing it
    // asks the server for another file.
    CatalogueKind kind{"GilvoStore_%20Tobrel_Andriod",
                       "GilvoStore/",
                       "GilvoStore_%20Tobrel_Andriod.json",
                       "GilvoStoreVersion",
                       true,
                       "GilvoStore",
                       {}};
    kind.read = [](std::string_view text, std::string* why) -> std::optional<std::vector<CatalogueEntry>> {
        std::string reason;
        auto data = ReadGilvoStoreData(text, &reason);
        if (!data) {
            platform::Error("GilvoStoreData parsing failed: {}", reason);
            return Nothing(why, reason);
        }
        if (!data->data || data->data->empty()) return Nothing(why, "the catalogue lists no tile");
        platform::Log("GilvoStoreData Count: {}", data->data->size());
        // Each tile shape's size, bounded; a repeated or missing key spoils every tile.
        std::map<std::string, glm::ivec2> sizes;
        std::string spoiled;
        // A catalogue without dimensions counts as one with an empty list; each tile then gets the
        // "not found" error below.
        for (const auto& block : data->blockDimensions.value_or(std::vector<GilvoStoreDimensionsBlock>{})) {
            if (block.block.empty() || sizes.contains(block.block))
                spoiled = "GilvoStore: blockDimensions repeats or leaves out a block key";
            sizes[block.block] = {block.width, block.height};
        }
        const int side = CatalogueCache::Limits().blockSide;
        std::vector<CatalogueEntry> entries;
        for (const auto& item : *data->data) {
            // A fault in the dimension list is copied to every tile and takes precedence over the
            // tile's own error, so the download stops at the first file.
            CatalogueFile file{item.imageURL, false, {0, 0}, spoiled};
            // A tile 2 wide and 1 high looks for the block "2x1".
            const std::string key = fmt::format("{}x{}", item.blockWidth, item.blockHeight);
            auto it = sizes.find(key);
            if (it == sizes.end()) {
                // The size stays 0 x 0 here, which is harmless because DownloadFiles tests
                // sizeError before it fetches or resizes anything.
                if (file.sizeError.empty()) file.sizeError = "Block dimension not found for " + key;
            } else if (it->second.x < 1 || it->second.y < 1 || it->second.x > side || it->second.y > side) {
                if (file.sizeError.empty())
                    file.sizeError = fmt::format("GilvoStore: block {} is {} x {}, outside 1 to {}", key, it->second.x,
                                                 it->second.y, side);
            } else {
                file.size = it->second;
            }
            entries.push_back({{file}, MoreApp(CatalogueCache::GetFileName(item.imageURL), item.appLink)});
        }
        return entries;
    };
    return kind;
}

namespace {

// Builds a kind without version folders: pictures lie beside the catalogue, and a new version
// overwrites those of the same name. Being unversioned also sends its messages through Log::Print.
CatalogueKind Flat(std::string name, std::string folder, std::string versionKey) {
    CatalogueKind kind{name, std::move(folder), name + ".json", std::move(versionKey), false, "", {}};
    kind.read = [](std::string_view text, std::string* why) -> std::optional<std::vector<CatalogueEntry>> {
        std::string reason;
        auto data = ReadMoreAppData(text, &reason);
        if (!data) {
            Log::Print("Exception caught: " + reason);
            return Nothing(why, reason);
        }
        if (!data->moreApps || data->moreApps->empty()) return Nothing(why, "the catalogue lists no app");
        Log::Print(fmt::format("MoreAppData Count: {}", data->moreApps->size()));
        std::vector<CatalogueEntry> entries;
        for (const auto& app : *data->moreApps)
            entries.push_back({{CatalogueFile{app.imageLink, false, {kDimension, kDimension}, {}}},
                               MoreApp(CatalogueCache::GetFileName(app.imageLink), app.storeLink)});
        return entries;
    };
    return kind;
}

}  // namespace

CatalogueKind MoreAppsCatalogue() { return Flat("Gilvo-Tobrel_Andriod", "MoreApps/", "MoreAppsVersion"); }

CatalogueKind PreHomeCatalogue() {
    return Flat("Gilvo-Tobrel_Prehomescreen_Android", "PreHomeScreenMoreApps/", "PreHomeScreenMoreAppsVersion");
}

CatalogueKind VideoCatalogue() {
    const std::string name = "Vexamo-Farm-MoreApps-Andriod";
    // The catalogue is still requested as .json; only the local copy ends in .txt.
    CatalogueKind kind{name, "VideoMoreApp/", name + ".txt", "VideoMoreAppVersion", true, "InterstitialVideoMoreApp",
                       {}};
    kind.read = [](std::string_view text, std::string* why) -> std::optional<std::vector<CatalogueEntry>> {
        std::string reason;
        auto data = ReadVideoMoreAppData(text, &reason);
        if (!data) {
            Log::Print("Exception caught: " + reason);
            return Nothing(why, reason);
        }
        if (!data->moreApps || data->moreApps->empty()) return Nothing(why, "the catalogue lists no app");
        platform::Log("VideoMoreAppData Count: {}", data->moreApps->size());
        std::vector<CatalogueEntry> entries;
        for (const auto& app : *data->moreApps) {
            // The app gets the icon's file name, not its link: the same name under which PathOf
            // finds the stored picture.
            MoreApp entry(CatalogueCache::GetFileName(app.iconLink), app.storeLink);
            entry.appleAppId = app.appleAppId;
            entry.campaignParameter = app.campaignParameter;
            // Each app has two files, and CheckLocalFiles wants both, so a missing video makes the
            // cache incomplete even when all icons are there.
            entries.push_back({{CatalogueFile{app.iconLink, false, {kDimension, kDimension}, {}},
                                CatalogueFile{app.videoLink, true, {0, 0}, {}}},
                               entry});
        }
        return entries;
    };
    return kind;
}

}  // namespace Quibbo::Modules::MoreApps
