// The sticker book by touch, from the menus to its end: three pages one after another, each with its own book and
// strip, stickers dragged and tapped onto each place, one dropped off the page that costs nothing, one binned, and
// the tick ending each page; pictures of each page before and during play at 4:3 and 20:9 when GILVO_PICTURES names
// a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BexaBase/GameTemplates/StickerBook/StickerBookGameHandler.h"
#include "BexaBase/GameTemplates/StickerBook/StickerController.h"
#include "SizedPlaythrough.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace playtest {
namespace stickerbooktest {
namespace {

using BexaBase::GameTemplates::StickerBook::StickerBookGameHandler;
using BexaBase::GameTemplates::StickerBook::StickerController;

class StickerBook : public SizedPlaythrough {
protected:
    /// The page's book once its strip is full, checked to be a new one: each page finds its own.
    StickerBookGameHandler& NextBook(const std::string& page) {
        const std::string path = "StickerBook/" + page + "(Clone)";
        if (!Driver().Until("object", path + "/Strip/Content")) throw std::runtime_error("no " + page + Output());
        Driver().Wait(1.5);  // the curtain opens
        auto book = StickerBookGameHandler::Instance();
        if (!book) throw std::runtime_error("no book on " + page);
        EXPECT_EQ(page + "(Clone)", book->GetObject().Name());
        EXPECT_FALSE(previous_ && previous_ == book) << "the page before left its book behind";
        EXPECT_EQ(6u, book->VisibleItems().size());
        previous_ = book;
        return *book;
    }
    /// The stickers lying on the page, not shrinking away.
    static std::vector<engine::Object*> Stickers(StickerBookGameHandler& book) {
        std::vector<engine::Object*> out;
        for (engine::Object* o : book._backgrounds.at(0)->GetTransform().ChildObjects())
            if (auto* sticker = o->GetComponent<StickerController>(); sticker && !sticker->IsDeleted())
                out.push_back(o);
        return out;
    }
    static std::string Icon(engine::Object& button) {
        return button.Find("Icon")->GetComponent<engine::SpriteRenderer>()->sprite->name;
    }
    static std::string Picture(engine::Object& sticker) {
        return sticker.GetComponent<engine::SpriteRenderer>()->sprite->name;
    }
    static std::string Spot(StickerBookGameHandler& book, const std::string& path) {
        return At(*book.GetObject().Find(path));
    }
    void DragFromStrip(StickerBookGameHandler& book, size_t button, const std::string& to) {
        ASSERT_TRUE(Driver().Drag(At(*book.VisibleItems().at(button)), to, 0.8)) << Output();
        Driver().Wait(0.6);
    }
    void TapOnStrip(StickerBookGameHandler& book, size_t button) {
        ASSERT_TRUE(Driver().Tap(At(*book.VisibleItems().at(button)))) << Output();
        Driver().Wait(0.6);
    }
    void Done(StickerBookGameHandler& book) {
        ASSERT_TRUE(Driver().Tap(At(*book.GetObject().Find("Done")))) << Output();
    }

    engine::Handle<StickerBookGameHandler> previous_;
};

TEST_P(StickerBook, ThreePagesFilledWithStickersEachEndedByTheTick) {
    ASSERT_TRUE(Driver().Open("StickerBook")) << Output();
    auto& kitchen = NextBook("Kitchen Page");
    Shot("stickerbook-kitchen-start");
    EXPECT_EQ("emoji/birthday-cake", Icon(*kitchen.VisibleItems()[0]));

    // A cake dragged onto the worktop stays where it was put, and a button tapped puts its sticker there too.
    const glm::vec3 counter = kitchen.GetObject().Find("Page/Area")->GetTransform().Position();
    DragFromStrip(kitchen, 0, playtrace::ScreenAt(counter + glm::vec3(-2.5f, 0.3f, 0)));
    ASSERT_EQ(1u, Stickers(kitchen).size()) << Output();
    EXPECT_EQ("emoji/birthday-cake", Picture(*Stickers(kitchen)[0]));
    EXPECT_NEAR(counter.x - 2.5f, Stickers(kitchen)[0]->GetTransform().Position().x, 0.1f);
    TapOnStrip(kitchen, 3);
    ASSERT_EQ(2u, Stickers(kitchen).size());
    EXPECT_EQ("emoji/teapot", Picture(*Stickers(kitchen)[1]));

    // Bread dropped high on the wall, off the worktop, is gone; its button is still there for another go.
    DragFromStrip(kitchen, 1, playtrace::ScreenAt(counter + glm::vec3(1, 4.6f, 0)));
    EXPECT_EQ(2u, Stickers(kitchen).size());
    EXPECT_EQ("emoji/bread", Icon(*kitchen.VisibleItems()[1]));
    DragFromStrip(kitchen, 1, playtrace::ScreenAt(counter + glm::vec3(2.5f, -0.2f, 0)));
    EXPECT_EQ(3u, Stickers(kitchen).size());

    // Back from the first screenful is the last one; on from there wraps to the first, then the last two.
    auto page = [&](const char* button, size_t shown, const char* first) {
        ASSERT_TRUE(Driver().Tap(Spot(kitchen, std::string("Strip/") + button))) << Output();
        Driver().Wait(0.3);
        ASSERT_EQ(shown, kitchen.VisibleItems().size());
        EXPECT_EQ(first, Icon(*kitchen.VisibleItems()[0]));
    };
    page("Previous", 6, "emoji/cheese-wedge");
    DragFromStrip(kitchen, 5, playtrace::ScreenAt(counter + glm::vec3(0.5f, -1, 0)));
    EXPECT_EQ("emoji/honey-pot", Picture(*Stickers(kitchen).back()));
    page("Next", 6, "emoji/birthday-cake");
    page("Next", 2, "emoji/pancakes");
    Shot("stickerbook-kitchen-play");

    // The teapot moved into the bin shrinks away; the others stay.
    const auto before = Stickers(kitchen);
    ASSERT_TRUE(Driver().Drag(At(*before[1]), Spot(kitchen, "Bin"), 0.8)) << Output();
    Driver().Wait(1);
    const auto after = Stickers(kitchen);
    EXPECT_EQ(before.size() - 1, after.size());
    for (auto* sticker : after) EXPECT_NE("emoji/teapot", Picture(*sticker));
    Done(kitchen);

    // The picnic's own book: a sandwich and a strawberry for the blanket.
    auto& picnic = NextBook("Picnic Page");
    Shot("stickerbook-picnic-start");
    const glm::vec3 blanket = picnic.GetObject().Find("Page/Area")->GetTransform().Position();
    DragFromStrip(picnic, 0, playtrace::ScreenAt(blanket + glm::vec3(-2, 0.5f, 0)));
    TapOnStrip(picnic, 2);
    ASSERT_EQ(2u, Stickers(picnic).size()) << Output();
    EXPECT_EQ("emoji/strawberry", Picture(*Stickers(picnic)[1]));
    Shot("stickerbook-picnic-play");
    Done(picnic);

    // And the market's.
    auto& market = NextBook("Market Page");
    Shot("stickerbook-market-start");
    const glm::vec3 stall = market.GetObject().Find("Page/Area")->GetTransform().Position();
    DragFromStrip(market, 0, playtrace::ScreenAt(stall + glm::vec3(-3, 0.4f, 0)));
    DragFromStrip(market, 5, playtrace::ScreenAt(stall + glm::vec3(3, 0.4f, 0)));
    ASSERT_EQ(2u, Stickers(market).size()) << Output();
    Shot("stickerbook-market-play");
    Done(market);
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

INSTANTIATE_TEST_SUITE_P(Sizes, StickerBook, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace stickerbooktest
}  // namespace playtest
