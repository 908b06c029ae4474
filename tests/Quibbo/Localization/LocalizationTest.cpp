// Localised texts: lookups and their fallbacks, live language switches, and the shipped tables and preview screen.

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "../../engine/EngineFixture.h"
#include "../../play/PlayFixture.h"
#include "Quibbo/Modules/Localization/LocalizationManager.h"
#include "Quibbo/Modules/Localization/LocalizedText.h"
#include "Quibbo/Modules/Localization/Register.h"
#include "Quibbo/Modules/Settings/SettingsHandler.h"
#include "engine/data/TextAsset.h"
#include "engine/render/gfx/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/Text.h"

namespace localizationtest {
namespace localizationtest {
namespace {

namespace l10n = Quibbo::Modules::Localization;
using l10n::LocalizationManager;

// The gaps are deliberate: "only-english" has no German or Arabic text, and "blank" has entries
// that are empty, so each kind of fallback has a key that leads to it.
constexpr const char* kTable = R"({
  "languages": [{"code": "en", "name": "English"}, {"code": "de", "name": "Deutsch"}, {"code": "ar", "name": "العربية"}],
  "entries": {
    "ok": {"en": "OK", "de": "Gut", "ar": "حسنًا"},
    "only-english": {"en": "Only English"},
    "blank": {"en": "", "de": ""}
  }
})";
// German has no font here, so it has to be served by the English one. The paths carry no
// extension; the files themselves end in .ttf.
constexpr const char* kFonts = R"({"font": {"en": "fonts/Latin", "ar": "fonts/Arabic"}})";

// A file that cannot be opened gives an empty string and no error, which StringTable::Parse then
// rejects.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Localization : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Scenes name the LocalizedText component, so it has to be registered before a test loads
        // one.
        l10n::Register();
    }
    void TearDown() override {
        // The chosen language is static and would otherwise carry over into the next test.
        LocalizationManager::SetLanguage("en");
        EngineFixture::TearDown();
    }
    // Tests call this before their first use of Content(); the one that leaves it out runs with no
    // tables at all.
    void Tables(const char* strings = kTable, const char* fonts = kFonts) {
        File("localization/MainTable.json", strings);
        File("localization/FontTable.json", fonts);
    }
};

TEST_F(Localization, LookupsFallBackToEnglishThenToTheCallersText) {
    Tables();
    Content();
    struct Case {
        const char* language;
        const char* key;
        const char* expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"de", "ok", "Gut"},
             {"DE", "ok", "Gut"},                     // codes are case-blind
             {"de", "only-english", "Only English"},  // no German entry: the English one
             {"it", "ok", "OK"},                      // a language the table lacks serves English
             {"de", "blank", "fallback"},             // empty entries give the caller's text
             {"de", "missing", "fallback"},
             {"not a code!", "ok", "OK"},
         }) {
        LocalizationManager::SetLanguage(c.language);
        EXPECT_EQ(c.expected, LocalizationManager::GetLocalizedText(c.key, "fallback")) << c.language << " " << c.key;
    }
    // The two accessors differ for a language that the table lacks: one tells what is being
    // served, the other keeps what was asked for.
    LocalizationManager::SetLanguage("it");
    EXPECT_EQ("en", LocalizationManager::CurrentLanguage());
    EXPECT_EQ("it", LocalizationManager::RequestedLanguage());
}

TEST_F(Localization, AMissingOrBrokenTableGivesTheFallbackAndNeverThrows) {
    // In order: no text at all, an array instead of an object, no languages, a language without a
    // name, an entry whose value is a number, and an entry under a code that was never declared.
    for (const char* broken :
         {"", "[1, 2]", R"({"languages": []})", R"({"languages": [{"code": "en"}], "entries": {}})",
          R"({"languages": [{"code": "en", "name": "E"}], "entries": {"ok": {"en": 3}}})",
          R"({"languages": [{"code": "en", "name": "E"}], "entries": {"ok": {"xx": "?"}}})"}) {
        // A new string for each case, so a message left by an earlier one cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(l10n::StringTable::Parse(broken, &error)) << broken;
        EXPECT_FALSE(error.empty()) << broken;
    }
    Content();  // no table files at all
    LocalizationManager::SetLanguage("de");
    EXPECT_EQ("OK", LocalizationManager::GetLocalizedText("ok", "OK"));
    // Without a font table there is no English font to fall back on either, so the result is null.
    EXPECT_EQ(nullptr, LocalizationManager::FontFor("de"));
    // The missing table does leave a trace: its name appears in the log.
    EXPECT_THAT(log_, testing::HasSubstr("localization/MainTable"));
}

TEST_F(Localization, SwitchingTheLanguageUpdatesLiveTextsTheirFontsAndDirection) {
    const std::filesystem::path noto = "/usr/share/fonts/truetype/noto";
    if (!std::filesystem::exists(noto / "NotoSans-Regular.ttf") ||
        !std::filesystem::exists(noto / "NotoSansArabic-Regular.ttf"))
        GTEST_SKIP() << "Noto fonts are missing (Debian package fonts-noto-core)";
    std::filesystem::create_directories(folder_ / "fonts");
    // The copies take the names that kFonts refers to, so the font table finds them in the test's
    // own folder.
    std::filesystem::copy_file(noto / "NotoSans-Regular.ttf", folder_ / "fonts" / "Latin.ttf");
    std::filesystem::copy_file(noto / "NotoSansArabic-Regular.ttf", folder_ / "fonts" / "Arabic.ttf");
    Tables();
    // Three labels for three situations: one live, one inactive while the language changes, and
    // one whose key is not in the table.
    File("m/Menu.scene.yaml", R"(
name: Menu
components: {Canvas: {}}
children:
  - name: Label
    components:
      UIRect: {sizeDelta: [400, 100]}
      Engine.Text: {text: Okay, alignment: MiddleLeft}
      LocalizedText: {key: ok}
  - name: Hidden
    active: false
    components:
      UIRect: {sizeDelta: [400, 100]}
      Engine.Text: {text: Okay}
      LocalizedText: {key: ok}
  - name: Unknown
    components:
      UIRect: {sizeDelta: [400, 100]}
      Engine.Text: {text: Placed in the scene}
      LocalizedText: {key: not-in-the-table}
)");
    // Content has to know how to load fonts before the scene comes up and its texts ask for them.
    engine::AddFontKind(Content(), folder_.string());
    ASSERT_TRUE(world_->LoadSceneNow("Menu", engine::LoadMode::Single));
    Frames(1);
    auto* label = world_->Find("Menu/Label")->GetComponent<engine::Text>();
    auto* unknown = world_->Find("Menu/Unknown")->GetComponent<engine::Text>();
    EXPECT_EQ("OK", label->text);
    EXPECT_EQ("Placed in the scene", unknown->text);  // the scene's own text is the default
    ASSERT_TRUE(label->font);
    EXPECT_EQ("Latin.ttf", label->font->File().filename());

    // No frame runs between the switch and the checks, so text, font and alignment have to change
    // within the call itself.
    LocalizationManager::SetLanguage("ar");
    EXPECT_EQ("حسنًا", label->text);
    EXPECT_EQ("Arabic.ttf", label->font->File().filename());
    EXPECT_EQ(engine::Alignment::MiddleRight, label->alignment);  // right to left reads from the right
    EXPECT_EQ("Placed in the scene", unknown->text);
    ASSERT_NE(nullptr, label->Rendered());
    // A width above 1 shows that the Arabic text was really drawn and did not come out as an empty
    // picture.
    EXPECT_GT(label->Rendered()->Width(), 1);

    LocalizationManager::SetLanguage("de");
    EXPECT_EQ("Gut", label->text);
    EXPECT_EQ("Latin.ttf", label->font->File().filename());  // no German font: the English one
    // The scene's own MiddleLeft is back, so the mirroring for Arabic did not overwrite the
    // original setting.
    EXPECT_EQ(engine::Alignment::MiddleLeft, label->alignment);

    // A text that was inactive during the switch catches up when it shows.
    engine::Text* hidden = nullptr;
    // The argument true includes inactive objects; without it the Hidden text would not be among
    // the results.
    for (auto* text : world_->Find("Menu")->GetComponentsInChildren<engine::Text>(true))
        if (text->GetObject().Name() == "Hidden") hidden = text;
    ASSERT_TRUE(hidden);
    // Activation alone brings in the text of the current language; there is no new switch and no
    // frame in between.
    hidden->GetObject().SetActive(true);
    EXPECT_EQ("Gut", hidden->text);
}

// The shipped tables: every entry in all their languages, each drawable with its language's font.
TEST(ShippedTables, EveryEntryHasEveryLanguageAndItsFontDrawsIt) {
    const std::filesystem::path content = std::filesystem::path(GILVO_ASSETS_DIR) / "content";
    const std::filesystem::path fontsFolder = std::filesystem::path(GILVO_ASSETS_DIR);
    std::string error;
    auto table = l10n::StringTable::Parse(ReadFile(content / "localization/MainTable.json"), &error);
    ASSERT_TRUE(table) << error;
    auto fonts = l10n::FontTable::Parse(ReadFile(content / "localization/FontTable.json"), &error);
    ASSERT_TRUE(fonts) << error;
    // Only these keys are required by name, so the table can grow without a change here.
    EXPECT_THAT(table->Keys(), testing::IsSupersetOf({"error", "no-internet-connection", "ok", "version"}));
    // The number is exact: adding or removing a language means changing it here as well.
    EXPECT_EQ(7u, table->Languages().size());
    for (const auto& language : table->Languages()) {
        const std::string fontName = fonts->Find(language.code);
        ASSERT_FALSE(fontName.empty()) << language.code;
        engine::FontAsset asset(fontsFolder / (fontName + ".ttf"));
        auto face = asset.At(44);
        ASSERT_TRUE(face) << fontName;
        // The language's own name is checked along with its entries, because the preview screen
        // shows it too.
        std::vector<std::string> texts{language.name};
        for (const auto& key : table->Keys()) {
            // An entry with no text for this language comes back empty, and the check below then
            // names the key and the language.
            texts.push_back(table->Find(key, language.code));
            EXPECT_FALSE(texts.back().empty()) << key << " has no " << language.code;
        }
        for (const auto& text : texts) {
            EXPECT_TRUE(face->HasGlyphs(text)) << fontName << " cannot draw \"" << text << "\"";
            // Having the glyphs does not prove that anything is drawn, so each text is also
            // rendered and must have a real width.
            auto rendered = engine::gfx::RenderText(*face, text, {});
            ASSERT_TRUE(rendered);
            EXPECT_GT(rendered->Width(), 1) << text;
        }
    }
}

TEST(FontGlyphs, AFaceKnowsWhichLettersItDraws) {
    const std::filesystem::path latin = std::filesystem::path(GILVO_ASSETS_DIR) / "fonts/Fredoka-SemiBold.ttf";
    std::string error;
    auto face = engine::gfx::Font::Load(latin, 40, &error);
    ASSERT_TRUE(face) << error;
    // A line break does not count as a missing letter, and neither does an empty text, which has
    // nothing to draw.
    EXPECT_TRUE(face->HasGlyphs("Küche, ¡Hola!\n"));
    EXPECT_TRUE(face->HasGlyphs(""));
    EXPECT_FALSE(face->HasGlyphs("Язык"));  // no Cyrillic in this face
    EXPECT_FALSE(face->HasGlyphs("\xD0"));  // cut-off sequence
}

/// The preview screen in the real app, driven by touch.
class Preview : public playtest::Playthrough {
protected:
    void SetUp() override {
        // Registration and language come before the base SetUp, because that is where the app
        // starts and loads its first scenes.
        l10n::Register();
        LocalizationManager::SetLanguage("en");
        Playthrough::SetUp();
        // The splash goes on to home by itself: a switch before that would be undone by it.
        ASSERT_TRUE(Driver().Until("scene", "Scene1_HomeScene")) << Output();
    }
    void TearDown() override {
        Playthrough::TearDown();
        LocalizationManager::SetLanguage("en");
    }
    /// Taps the middle of a UI rect as a finger would (the driver's named targets are world drawables).
    bool TapUi(const std::string& path) {
        engine::Object* object = Driver().World().Find(path);
        if (!object) return false;
        const glm::vec2 centre = object->GetComponent<engine::UIRect>()->Rect().Center();
        // The driver takes fractions of the screen. UI coordinates grow upwards and the tap's y
        // counts from the top, hence the 1 - : a centre at a quarter of the height from the bottom
        // gives fy = 0.75.
        const float fx = centre.x / engine::Screen::Width(), fy = 1 - centre.y / engine::Screen::Height();
        return Driver().Tap(fmt::format("{},{}", fx, fy));
    }
    std::string TextOf(const std::string& path) {
        engine::Object* object = Driver().World().Find(path);
        // A missing object gives a text with its path in it, so a failed comparison names the
        // object instead of crashing on a null pointer.
        return object ? object->GetComponent<engine::Text>()->text : "<no " + path + ">";
    }
};

TEST_F(Preview, ShowsTheChosenKeyInEveryLanguageAndItsFont) {
    ASSERT_TRUE(Driver().Switch("Scene5_LocalizationPreview")) << Output();
    Driver().Wait(0.2);
    constexpr const char* kPanel = "LocalizationPreview/UI/Panel/";
    const std::string rows = std::string(kPanel) + "Rows/";
    const l10n::StringTable* table = LocalizationManager::Table();
    ASSERT_TRUE(table);
    const auto& keys = table->Keys();
    auto* dropdown = Driver().World().Find(std::string(kPanel) + "Key")->GetComponent<engine::Dropdown>();
    ASSERT_TRUE(dropdown);
    EXPECT_EQ(keys, dropdown->options);  // every key, in table order
    EXPECT_EQ(keys.front(), TextOf(std::string(kPanel) + "Key/Caption"));
    // The last character of rows is the slash used for building child paths; without it the path
    // names the Rows object itself, which has one child for each language.
    ASSERT_EQ(int(table->Languages().size()),
              Driver().World().Find(rows.substr(0, rows.size() - 1))->GetTransform().ChildCount());
    for (const auto& language : table->Languages()) {
        EXPECT_EQ(language.name + ": ", TextOf(rows + language.code + "/Language"));
        EXPECT_EQ(table->Find(keys.front(), language.code), TextOf(rows + language.code + "/Text"));
    }
    auto textOf = [&](const char* code) {
        return Driver().World().Find(rows + code + "/Text")->GetComponent<engine::Text>();
    };
    // Each language in its own font from the first frame, and right-to-left text laid out from the right.
    ASSERT_TRUE(textOf("ar")->font && textOf("ru")->font && textOf("en")->font);
    EXPECT_EQ("NotoSansArabic-Bold.ttf", textOf("ar")->font->File().filename());
    EXPECT_EQ("NotoSans-Bold.ttf", textOf("ru")->font->File().filename());
    EXPECT_EQ(engine::Alignment::MiddleRight, textOf("ar")->alignment);
    EXPECT_EQ(engine::Alignment::MiddleLeft, textOf("ru")->alignment);

    // Open the list, then close it by tapping beside it: nothing changes.
    ASSERT_TRUE(TapUi(std::string(kPanel) + "Key")) << Output();
    Driver().Wait(0.3);
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_EQ(keys.size(), dropdown->Items().size());
    // This point lies at 5% of the width and half the height, outside the list.
    ASSERT_TRUE(Driver().Tap("0.05,0.5")) << Output();
    Driver().Wait(0.2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(keys.front(), TextOf(std::string(kPanel) + "Key/Caption"));

    // List items are named by position, so the third key is "Item 2". A key that is not found
    // gives an index past the last item, and TapUi then returns false because no such object
    // exists.
    const auto pick = [&](const std::string& key) {
        const int index = int(std::find(keys.begin(), keys.end(), key) - keys.begin());
        return std::string(kPanel) + "Key/List/View/Content/Item " + std::to_string(index);
    };
    ASSERT_TRUE(TapUi(std::string(kPanel) + "Key")) << Output();
    Driver().Wait(0.3);
    ASSERT_TRUE(TapUi(pick("error"))) << Output();
    Driver().Wait(0.2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ("error", TextOf(std::string(kPanel) + "Key/Caption"));
    EXPECT_EQ("Ошибка", TextOf(rows + "ru/Text"));
    EXPECT_EQ("خطأ", TextOf(rows + "ar/Text"));
    EXPECT_EQ("Error", TextOf(rows + "en/Text"));

    // The last key lies below the open list's edge: a finger scrolls it up, then picks it.
    ASSERT_TRUE(TapUi(std::string(kPanel) + "Key")) << Output();
    Driver().Wait(0.3);
    // Each swipe moves the finger up by 0.65 of the screen height. The number is generous, as the
    // last key is wanted and any swipes left over find the list at its end.
    for (int swipe = 0; swipe < 6; ++swipe) ASSERT_TRUE(Driver().Drag("0.5,0.8", "0.5,0.15", 0.3)) << Output();
    // The list has to come to rest first, because TapUi reads the item's position once and taps
    // there.
    Driver().Wait(1.5);
    ASSERT_TRUE(TapUi(pick(keys.back()))) << Output();
    Driver().Wait(0.2);
    EXPECT_EQ(keys.back(), TextOf(std::string(kPanel) + "Key/Caption"));
    for (const auto& language : table->Languages())
        EXPECT_EQ(table->Find(keys.back(), language.code), TextOf(rows + language.code + "/Text"));
    // Covers everything done above: no step may have raised a fault in the app, even one with no
    // visible effect.
    EXPECT_EQ(0, Driver().Faults()) << Output();
    if (const char* shots = std::getenv("GILVO_L10N_SHOTS")) {  // pictures to look at by eye
        ASSERT_TRUE(Driver().Shot(std::filesystem::path(shots) / "rows.png")) << Output();
        ASSERT_TRUE(TapUi(std::string(kPanel) + "Key")) << Output();
        Driver().Wait(0.5);
        ASSERT_TRUE(Driver().Shot(std::filesystem::path(shots) / "list.png")) << Output();
    }
}

// The preview opens faces in sizes and scripts that home never draws: once the app has left it, they close.
TEST_F(Preview, ItsFontFacesCloseOnceTheAppHasLeftIt) {
    ASSERT_TRUE(Driver().Switch("Scene1_HomeScene")) << Output();
    Driver().Wait(1);
    // The baseline is taken after a second at home, when that screen has opened the faces it
    // needs.
    const size_t home = engine::FontAsset::AllOpenFaces();
    ASSERT_TRUE(Driver().Switch("Scene5_LocalizationPreview")) << Output();
    Driver().Wait(1);
    // Without this check the test could pass although the preview had opened no additional faces.
    EXPECT_GT(engine::FontAsset::AllOpenFaces(), home);
    // Home is loaded twice before counting, so the faces need to be closed only by the end of the
    // second switch.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Driver().Switch("Scene1_HomeScene")) << Output();
        Driver().Wait(1);
    }
    // Fewer faces than at the start are fine; what must not happen is that some from the preview
    // stay open.
    EXPECT_LE(engine::FontAsset::AllOpenFaces(), home);
}

}  // namespace
}  // namespace localizationtest
}  // namespace localizationtest
