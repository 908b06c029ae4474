/*
 * Builds the store's tile wall from the cached catalogue and opens and closes the popup around it.
 * The handler and the scene's view arrive separately: the view's Awake asks for a load and hands
 * over its buttons and content root, while the handler's Start gets the catalogue ready.
 * LoadGilvoStore builds only when both are there, and clears the old tiles first, so it can run
 * again. The open and close buttons take turns holding a listener, and the system back action goes
 * through the close button. When the view is destroyed, the pending load, the tiles and the
 * handles to the view go with it.
 */
#include "Quibbo/Modules/GilvoStore/GilvoStoreHandler.h"

#include <fmt/format.h>

#include "Quibbo/Analytics.h"
#include "Quibbo/Modules/MoreApps/PromotedLink.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "engine/scene/Transform.h"
#include "platform/Log.h"

namespace Quibbo::Modules::GilvoStore {

using Back = SystemBack::Scripts::SystemBackHandler;
using MoreApps::CatalogueCache;

// The tile ---------------------------------------------------------------------------------------------------------

void GilvoStoreItem::SetImage(std::shared_ptr<const engine::Sprite> sprite) {
    if (image) image->sprite = std::move(sprite);
}

void GilvoStoreItem::SetAppLink(const std::string& appLink) {
    if (!button) return;
    // Dropping the old listeners first keeps one link per tile; otherwise a second call would make
    // one tap open both links.
    button->onClick.RemoveAllListeners();
    // The link is captured by value, because the tap comes long after the caller's string may be
    // gone.
    button->onClick.AddListener([appLink] { MoreApps::OpenStoreLink(appLink); });
}

void GilvoStoreItem::ToggleNewGameImage(bool value) {
    if (newGameImageObject) newGameImageObject->SetActive(value);
}

// Compares the objects behind the handles, so the one matching badge is switched on and the other
// three off in the same pass. An empty handle matches none, which is how ToggleAllImagesOff clears
// them. The new-game badge is not in the list and keeps its state.
void GilvoStoreItem::ShowOnly(const engine::Handle<engine::Object>& badge) {
    for (auto* each : {&popularGameImage, &trendingImageObject, &favouriteImageObject, &youtubeImageObject})
        if (*each) (*each)->SetActive(badge && &**each == &*badge);
}

void GilvoStoreItem::TogglePopularImage() { ShowOnly(popularGameImage); }
void GilvoStoreItem::ToggleTrendingImage() { ShowOnly(trendingImageObject); }
void GilvoStoreItem::ToggleFavouriteImage() { ShowOnly(favouriteImageObject); }
void GilvoStoreItem::ToggleYoutubeImage() { ShowOnly(youtubeImageObject); }
void GilvoStoreItem::ToggleAllImagesOff() { ShowOnly({}); }

// The holder -------------------------------------------------------------------------------------------------------

void GilvoStoreHandler::Start() {
    // Test data needs no version check, so the cache is marked ready by hand; LoadGilvoStore and
    // WaitThenBuild would otherwise hold back. If no view has registered yet, this build only
    // logs, and the view's own LoadStore builds later.
    if (useTestJson) {
        cache_.SetReady(true);
        LoadGilvoStore();
        return;
    }
    StartRoutine(cache_.CheckVersion());
}

std::shared_ptr<const engine::Sprite> GilvoStoreHandler::LoadSprite(const std::string& path) {
    return CatalogueCache::LoadSprite(path);
}

void GilvoStoreHandler::LoadStore() {
    // Stops a wait that is still pending, so repeated calls do not leave several routines that
    // each rebuild the wall.
    if (_storeLoadingRoutine) StopRoutine(_storeLoadingRoutine);
    _storeLoadingRoutine = StartRoutine(WaitThenBuild());
}

engine::Routine GilvoStoreHandler::WaitThenBuild() {
    engine::Handle<GilvoStoreHandler> self(this);
    const engine::Wait ready = engine::Until([self] { return self && self->cache_.Ready(); });
    co_await ready;
    LoadGilvoStore();
}

void GilvoStoreHandler::SetStoreCanvas(GilvoStoreCanvas& storeCanvas) {
    _storeCanvas = engine::Handle<GilvoStoreCanvas>(&storeCanvas);
    showStoreButtonGO = storeCanvas.showButton;
    hideStoreButtonGO = storeCanvas.hideButton;
    // The listener holds a handle rather than a bare this, so a tap after the handler is gone does
    // nothing.
    engine::Handle<GilvoStoreHandler> self(this);
    if (showStoreButtonGO)
        showListener_ = showStoreButtonGO->onClick.AddListener([self] {
            if (self) self->ShowGilvoStore();
        });
    _isStoreCanvasSet = true;
}

void GilvoStoreHandler::DestroyStore() {
    // The wait is stopped before the view check, so it ends even when no view is registered.
    if (_storeLoadingRoutine) StopRoutine(_storeLoadingRoutine);
    _storeLoadingRoutine = {};
    if (!_isStoreCanvasSet || !_storeCanvas || !_storeCanvas->content) return;
    auto& content = _storeCanvas->content->GetTransform();
    for (int i = content.ChildCount() - 1; i >= 0; --i) Destroy(content.Child(i).GetObject());
}

void GilvoStoreHandler::RemoveStoreCanvas() {
    _storeCanvas = {};
    showStoreButtonGO = {};
    hideStoreButtonGO = {};
    _isStoreCanvasSet = false;
}

// Sizes are in blocks, width first: an entry of width 2 and height 1 gets _2x1Template. A size
// outside the four cases gives an empty handle, and LoadGilvoStore skips that entry.
engine::Handle<engine::Object> GilvoStoreHandler::TemplateFor(int width, int height) const {
    if (width == 1 && height == 1) return _1x1Template;
    if (width == 1 && height == 2) return _1x2Template;
    if (width == 2 && height == 1) return _2x1Template;
    if (width == 2 && height == 2) return _2x2Template;
    return {};
}

void GilvoStoreHandler::LoadGilvoStore() {
    if (!cache_.Ready()) return;
    if (!_isStoreCanvasSet || !_storeCanvas || !_storeCanvas->content) {
        platform::Log("GilvoStore: no store view is registered, so no tiles are built");
        return;
    }
    std::optional<MoreApps::GilvoStoreData> catalogue;
    std::string why;
    if (useTestJson) {
        catalogue = MoreApps::ReadGilvoStoreData(testJson, &why);
    } else if (cache_.Kind().read(cache_.CachedText(), &why)) {
        catalogue = MoreApps::ReadGilvoStoreData(cache_.CachedText(), &why);
    }
    // Leaving here, before the old tiles are cleared, means an unreadable catalogue keeps the wall
    // that is already up.
    if (!catalogue || !catalogue->data) return;
    auto& content = _storeCanvas->content->GetTransform();
    // Counts down because removing a child at once shifts the later ones; going up would skip
    // every second tile.
    for (int i = content.ChildCount() - 1; i >= 0; --i) DestroyImmediate(content.Child(i).GetObject());
    // Test pictures are looked up directly in GilvoStore/, catalogue pictures in the subfolder of
    // the cached version.
    const std::string folder = std::string(GilvoStoreDir) + "/" +
                               (useTestJson ? "" : CatalogueCache::VersionFolder(cache_.LatestVersion()) + "/");
    for (const auto& entry : *catalogue->data) {
        const auto tileTemplate = TemplateFor(entry.blockWidth, entry.blockHeight);
        if (!tileTemplate) continue;
        engine::Object& tile = Instantiate(*tileTemplate, &content);
        auto* item = tile.GetComponent<GilvoStoreItem>();
        if (!item) continue;
        item->SetImage(LoadSprite(folder + CatalogueCache::GetFileName(entry.imageURL)));
        item->SetAppLink(entry.appLink);
        item->ToggleNewGameImage(entry.tags.find("new") != std::string::npos);
        // Only the first matching tag counts: "trending popular" shows the popular badge, since
        // that is tested first. The "new" badge above is separate and can appear beside any of
        // them.
        if (entry.tags.find("popular") != std::string::npos)
            item->TogglePopularImage();
        else if (entry.tags.find("trending") != std::string::npos)
            item->ToggleTrendingImage();
        else if (entry.tags.find("favourite") != std::string::npos)
            item->ToggleFavouriteImage();
        else if (entry.tags.find("youtube") != std::string::npos)
            item->ToggleYoutubeImage();
        else
            item->ToggleAllImagesOff();
    }
    if (showStoreButtonGO) showStoreButtonGO->GetObject().SetActive(true);
}

void GilvoStoreHandler::ShowGilvoStore() {
    if (!_isStoreCanvasSet || !_storeCanvas) return;
    if (_storeCanvas->canvas) _storeCanvas->canvas->SetActive(true);
    Analytics::LogEvent("gilvo_store", {{"open_count", "count"}});
    // While the store is open the open button has no listener, so further taps cannot open it
    // again. HideGilvoStore puts the listener back.
    if (showStoreButtonGO) showStoreButtonGO->onClick.RemoveAllListeners();
    engine::Handle<GilvoStoreHandler> self(this);
    if (hideStoreButtonGO)
        hideListener_ = hideStoreButtonGO->onClick.AddListener([self] {
            if (self) self->HideGilvoStore();
        });
    engine::Handle<engine::Button> close = hideStoreButtonGO;
    Back::SetCurrentPopUp(
        Back::PopUps::GilvoStore,
        [close] {
            // Raising the button's own click makes back follow the same path as a tap on close,
            // ending in HideGilvoStore.
            if (close) close->onClick.Raise();
        },
        engine::Handle<engine::Component>(&*_storeCanvas));
}

void GilvoStoreHandler::HideGilvoStore() {
    if (!_isStoreCanvasSet) return;
    if (hideStoreButtonGO) hideStoreButtonGO->onClick.RemoveAllListeners();
    engine::Handle<GilvoStoreHandler> self(this);
    if (showStoreButtonGO)
        showListener_ = showStoreButtonGO->onClick.AddListener([self] {
            if (self) self->ShowGilvoStore();
        });
    // Clears the popup registered by ShowGilvoStore, so back no longer aims at a closed store.
    Back::SetCurrentPopUp(Back::PopUps::None, nullptr);
}

// The view ---------------------------------------------------------------------------------------------------------

void GilvoStoreCanvas::Awake() {
    auto handler = GilvoStoreHandler::Instance();
    if (!handler) {
        platform::Warning("GilvoStoreCanvas: there is no store handler, so the store stays closed");
        return;
    }
    handler->LoadStore();
    handler->SetStoreCanvas(*this);
}

void GilvoStoreCanvas::OnDestroy() {
    if (auto handler = GilvoStoreHandler::Instance()) {
        // The tiles go first, because DestroyStore reaches them through the view handle that
        // RemoveStoreCanvas clears.
        handler->DestroyStore();
        handler->RemoveStoreCanvas();
    }
}

}  // namespace Quibbo::Modules::GilvoStore
