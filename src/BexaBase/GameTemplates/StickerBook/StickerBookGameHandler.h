#pragma once
// A sticker book: a strip of sticker buttons paged a screenful at a time, and background pages of which one shows.

#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "utilities/SingletonComponent.h"

namespace BexaBase::GameTemplates::StickerBook {

/// One sticker: the picture on its button and the template of what the button makes.
struct Stickers {
    static void Describe(engine::Type<Stickers>& type) {
        type.Field("stickerIcon", &Stickers::stickerIcon).Field("stickerTemplate", &Stickers::stickerTemplate);
    }
    std::shared_ptr<const engine::Sprite> stickerIcon;
    engine::Handle<engine::Object> stickerTemplate;
};

/// Shows one screenful of sticker buttons from `_startIndex`, pages through them with wrap-around at both ends, and
/// hands out ever higher sorting orders so the last sticker placed is drawn on top.
class StickerBookGameHandler : public utilities::SingletonComponent<StickerBookGameHandler> {
public:
    static void Describe(engine::Type<StickerBookGameHandler>& type);

    void InitializeGame();
    void ShowElements(int startIndex);
    void OnPreviousClick();
    void OnNextClick();
    /// The strip comes in ("back") or goes out ("move").
    void OpenScrollView();
    void CloseScrollView();
    /// Every shown button takes the page shown now as the parent of its new stickers.
    void UpdateParents();
    /// A higher order than any handed out before.
    int UpdateSortingGroup();
    void TakeScreenShot() {}

    int StartIndex() const { return _startIndex; }
    int ItemsPerScreen() const { return _numberOfItemsToBeInScreen; }
    const std::vector<engine::Handle<engine::Object>>& VisibleItems() const { return _currentVisibleSelectionItems; }

    engine::Handle<engine::Object> spawnableUIButton;
    std::vector<engine::Handle<engine::Object>> _backgrounds;
    std::vector<Stickers> stickersData;
    engine::Handle<engine::Object> scrollView;
    engine::Handle<engine::Transform> _contentPanel, _viewPortPanel;
    float _selectionItemWidth = 0;
    int _numberOfItemsToBeInScreen = 0;
    int _startIndex = 0;
    engine::EventList<> onStickerPlacedEvent;

    /// The last sorting order handed out, for the life of the process.
    inline static int _sortingOrder = 1;

private:
    void PlayStrip(const std::string& animation);

    std::vector<engine::Handle<engine::Object>> _currentVisibleSelectionItems;
};

}  // namespace BexaBase::GameTemplates::StickerBook
