/*
 * Splits the store into a long-lived holder of the catalogue and templates, a view that belongs to
 * a scene, and the tiles created between them. The view registers itself with the holder, which
 * copies its button handles and fills its content root with copies of a template chosen by block
 * size. Each tile then gets its picture, link and badges from one catalogue entry. When the view
 * goes, the holder drops its handles but keeps the catalogue for the next view.
 */
#pragma once
// The brand's app store popup: the store catalogue's holder, which builds its tiles into the registered view.

#include "Quibbo/Modules/MoreApps/CatalogueCache.h"
#include "engine/data/Type.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "utilities/SingletonComponent.h"

namespace Quibbo::Modules::GilvoStore {

// Declared ahead because the handler refers to the view before the view's class is defined.
class GilvoStoreCanvas;

/// One tile of the store wall: its picture, its tap and its badges.
class GilvoStoreItem : public engine::Component {
public:
    static void Describe(engine::Type<GilvoStoreItem>& type) {
        type.Field("image", &GilvoStoreItem::image)
            .Field("button", &GilvoStoreItem::button)
            .Field("popularGameImage", &GilvoStoreItem::popularGameImage)
            .Field("trendingImageObject", &GilvoStoreItem::trendingImageObject)
            .Field("favouriteImageObject", &GilvoStoreItem::favouriteImageObject)
            .Field("youtubeImageObject", &GilvoStoreItem::youtubeImageObject)
            .Field("newGameImageObject", &GilvoStoreItem::newGameImageObject);
    }

    void SetImage(std::shared_ptr<const engine::Sprite> sprite);
    /// A tap opens the store page, behind the parental gate.
    void SetAppLink(const std::string& appLink);
    // Independent of the four badges below, so a tile can be new and popular at once.
    void ToggleNewGameImage(bool value);
    // This and the next three each switch on their own badge and switch off the other three.
    void TogglePopularImage();
    void ToggleTrendingImage();
    void ToggleFavouriteImage();
    void ToggleYoutubeImage();
    void ToggleAllImagesOff();

    engine::Handle<engine::Image> image;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Object> popularGameImage;
    engine::Handle<engine::Object> trendingImageObject;
    engine::Handle<engine::Object> favouriteImageObject;
    engine::Handle<engine::Object> youtubeImageObject;
    engine::Handle<engine::Object> newGameImageObject;

private:
    void ShowOnly(const engine::Handle<engine::Object>& badge);
};

/// Holds the store catalogue for the whole run and fills whichever view registers.
class GilvoStoreHandler : public utilities::SingletonComponent<GilvoStoreHandler> {
public:
    // The two store buttons are not described here, since SetStoreCanvas fills them from the view
    // at run time.
    static void Describe(engine::Type<GilvoStoreHandler>& type) {
        type.Field("_1x1Template", &GilvoStoreHandler::_1x1Template)
            .Field("_2x2Template", &GilvoStoreHandler::_2x2Template)
            .Field("_1x2Template", &GilvoStoreHandler::_1x2Template)
            .Field("_2x1Template", &GilvoStoreHandler::_2x1Template)
            .Field("useTestJson", &GilvoStoreHandler::useTestJson)
            .Field("testJson", &GilvoStoreHandler::testJson)
            .Operation("ShowGilvoStore", &GilvoStoreHandler::ShowGilvoStore)
            .Operation("HideGilvoStore", &GilvoStoreHandler::HideGilvoStore);
    }

    static constexpr const char* GilvoStoreDir = "GilvoStore";
    static constexpr const char* GilvoStoreVersionPref = "GilvoStoreVersion";

    void LoadStore();
    void SetStoreCanvas(GilvoStoreCanvas& storeCanvas);
    // Call before RemoveStoreCanvas: it finds the tiles through the registered view.
    void DestroyStore();
    void RemoveStoreCanvas();
    void ShowGilvoStore();
    void HideGilvoStore();
    // Does nothing until the cache is ready, and builds no tiles without a registered view.
    void LoadGilvoStore();
    static std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path);

    // Speaks for the catalogue only; building also needs a view.
    bool CanLoadGilvoStore() const { return cache_.Ready(); }
    MoreApps::CatalogueCache& Cache() { return cache_; }

    // Copies of the view's handles, set in SetStoreCanvas and emptied in RemoveStoreCanvas.
    engine::Handle<engine::Button> showStoreButtonGO;
    engine::Handle<engine::Button> hideStoreButtonGO;
    // The names give width, then height, in blocks. Each template needs a GilvoStoreItem on its
    // own object, or its tiles stay unfilled.
    engine::Handle<engine::Object> _1x1Template;
    engine::Handle<engine::Object> _2x2Template;
    engine::Handle<engine::Object> _1x2Template;
    engine::Handle<engine::Object> _2x1Template;
    // When set, Start skips the version check and tiles are read from testJson instead of the
    // cached text.
    bool useTestJson = false;
    std::string testJson;

protected:
    void Start() override;

private:
    engine::Routine WaitThenBuild();
    engine::Handle<engine::Object> TemplateFor(int width, int height) const;

    MoreApps::CatalogueCache cache_{MoreApps::GilvoStoreCatalogue()};
    engine::Handle<GilvoStoreCanvas> _storeCanvas;
    // Changes only when a view registers or is removed, whereas the handle can go empty by itself
    // when the view dies; that is why the code tests both.
    bool _isStoreCanvasSet = false;
    // The latest WaitThenBuild, kept so that LoadStore and DestroyStore can stop it.
    engine::RoutineHandle _storeLoadingRoutine;
    int showListener_ = -1;
    int hideListener_ = -1;
};

/// The popup's view in a scene: its open and close buttons, its root and the wall the tiles go into.
class GilvoStoreCanvas : public engine::Component {
public:
    static void Describe(engine::Type<GilvoStoreCanvas>& type) {
        type.Field("showButton", &GilvoStoreCanvas::showButton)
            .Field("hideButton", &GilvoStoreCanvas::hideButton)
            .Field("canvas", &GilvoStoreCanvas::canvas)
            .Field("content", &GilvoStoreCanvas::content);
    }

    engine::Handle<engine::Button> showButton;
    engine::Handle<engine::Button> hideButton;
    engine::Handle<engine::Object> canvas;
    // Every child of this rect is destroyed before a build, so nothing permanent should be placed
    // under it.
    engine::Handle<engine::UIRect> content;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quibbo::Modules::GilvoStore
