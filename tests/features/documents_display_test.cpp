// The documents browser and the two books in a game: the document view and
// its zones, the captions, the grid and the saved game's sections, the
// page list with its fillers, the spreads and the books' zones.
#include "support/GameTestSupport.h"
#include "support/LuaTestSupport.h"

#include "features/InventoryMenu.h"
#include "features/SlotGrid.h"
#include "foundation/ZoCore.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "gui/ZoTextLayout.h"
#include "render/Zo3DTexture.h"
#include "tools/pictures/Canvas.h"
#include "tools/pictures/PictureFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zotest::CapturedLog;

namespace {

// Two pages, of two slots and one slot.
const char* const kBrowserLua = R"(
ZoLayout{ name = "documentBrowser", sizeType = Percent, size = {1, 1, 0},
    ZoLayout{ name = "page0", sizeType = Percent, size = {1, 1, 0},
        ZoLayout{ name = "page0Slot0" }, ZoLayout{ name = "page0Slot1" } },
    ZoLayout{ name = "page1", sizeType = Percent, size = {1, 1, 0},
        ZoLayout{ name = "page1Slot0" } },
    ZoButtonLayout{ name = "previousPage", hitZone = ZoLayout{} },
    ZoButtonLayout{ name = "nextPage", hitZone = ZoLayout{} },
    ZoButtonLayout{ name = "diode0", hitZone = ZoLayout{} },
    ZoButtonLayout{ name = "diode1", hitZone = ZoLayout{} },
}
ZoButtonLayout{ name = "zoomed", sizeType = Percent, size = {1, 1, 0},
    upLayout = ZoSpriteLayout{ name = "zoomedSprite", sizeType = Percent, size = {1, 1, 0} },
    hitZone = ZoLayout{ sizeType = Percent, size = {1, 1, 0} } }
)";

// Each icon in the browser's grid is built from this screen. The caption test reads the text
// layout named "text" of the first and second icons, and a validated "object" button opens the
// icon's document in the view.
const char* const kDocumentLua = R"(
ZoButtonLayout{ name = "object", sizeType = Percent, size = {1, 1, 0},
    upLayout = ZoSpriteLayout{ name = "upLayout" },
    hitZone = ZoLayout{ sizeType = Percent, size = {1, 1, 0} },
    ZoTextLayout{ name = "text" } }
)";

// The first "letter" has no caption: the second one names it.
const char* const kDocumentsXml = R"(<?xml version="1.0" ?>
<Document id="letter" />
<Document id="letter" name="Letter &amp; seal" />
<Document id="map" name="Map" />
)";

// A zones file whose root holds one button named button2. It is written for the letter's second
// page and for the diary's clue page, and the expected traces end with ",button2;" because the
// button's name reaches the script.
const char* const kZonesLua =
    "ZoLayout{ name = 'root', ZoButtonLayout{ name = 'button2', hitZone = ZoLayout{} } }\n";

// A book screen whose single %s is filled by BookScreen, so the diary and the recipes book share
// one layout. The sprites leftPage and rightPage receive the two pictures of a spread, and
// textZone receives the zones of a page on screen.
const char* const kBookLua = R"(
ZoButtonLayout{ name = "%s", sizeType = Percent, size = {1, 1, 0}, hitZone = ZoLayout{},
    ZoButtonLayout{ name = "quit", hitZone = ZoLayout{} },
    ZoButtonLayout{ name = "previousPage", hitZone = ZoLayout{} },
    ZoButtonLayout{ name = "nextPage", hitZone = ZoLayout{} },
    ZoSpriteLayout{ name = "leftPage" }, ZoSpriteLayout{ name = "rightPage" },
    ZoLayout{ name = "textZone" } }
)";

// These handlers append to the scene global trace, which Trace() reads back. The expected strings
// below follow these formats, e.g. "closed:letter;" and "zone:letter_zoomed_1,button2;". A closing
// with no name still appends "closed:;".
const char* const kSceneScript = R"(
function OnDocumentClosed(name) trace = (trace or "") .. "closed:" .. name .. ";" end
function OnShowedDocumentButtonValidated(page, button)
    trace = (trace or "") .. "zone:" .. page .. "," .. button .. ";"
end
)";

// The books' own scripts define their events in the scene's state.
const char* const kDiaryScript = R"(
function OnDiaryPageButtonValidated(page, button)
    trace = (trace or "") .. "diary:" .. page .. "," .. button .. ";"
end
)";

// Formats the template into a 1024-byte buffer. std::snprintf cuts the text at the buffer's size
// rather than writing past it.
std::string BookScreen(const char* root) {
    char text[1024];
    std::snprintf(text, sizeof text, kBookLua, root);
    return text;
}

// Writes every data file before StartNewGame, so that the browser, the document screen, the menu
// and both books load from these files when the game starts. The order is files, then the scene
// script, then the new game, then one Frame().
class DocumentsTest : public GameWarpFixture {
protected:
    void SetUp() override {
        data.WriteFile("DocumentsBrowser/DocumentsBrowser.lua", kBrowserLua);
        data.WriteFile("DocumentsBrowser/Document.lua", kDocumentLua);
        data.WriteFile("DocumentsBrowser/Documents/en/Documents.xml", kDocumentsXml);
        // Three pages of the letter; French only for its first page.
        for (const char* page :
             {"letter_zoomed_0", "letter_zoomed_1", "letter_zoomed_2", "fr/letter_zoomed_0"})
            WritePicture(std::string("DocumentsBrowser/Documents/") + page + ".png");
        // Only the letter's second page, index 1, has zones. The zone test relies on this: it
        // checks the zones appear on that page and are gone on page 2.
        data.WriteFile("DocumentsBrowser/Documents/letter_zoomed_1.lua", kZonesLua);
        // The menu's "diary" button is what the spread test validates to open the diary through
        // the menu.
        data.WriteFile("InventoryMenu/InventoryMenu.lua",
                       "ZoLayout{ name = 'inventoryMenu', ZoButtonLayout{ name = 'diary', "
                       "hitZone = ZoLayout{} } }\n");
        data.WriteFile("Diary/DiaryGUI.lua", BookScreen("diary"));
        data.WriteFile("Diary/Diary.lua", kDiaryScript);
        data.WriteFile("Diary/Pages/clue.lua", kZonesLua);
        data.WriteFile("Recipies/RecipiesGUI.lua", BookScreen("recipies"));
        WriteScene(kA, kSceneScript);
        StartNewGame();
        Frame();
    }
    void TearDown() override {
        // The first test switches to French. Restoring English here keeps the following tests from
        // finding the French copy of the letter.
        ZoCore::Instance()->SetLanguage("en");
        GameWarpFixture::TearDown();
    }

    // Writes an 8x8, 4-channel picture of one colour. The tests only compare the paths of loaded
    // textures, not their pixels. ASSERT_TRUE in this void helper stops only the helper, so the
    // calling test goes on after a failed write.
    void WritePicture(const std::string& relative) {
        zotools::Canvas canvas(8, 8, 4);
        canvas.Fill(zotools::Rgba{200, 120, 40, 255});
        ASSERT_TRUE(zotools::WritePicture(data.Path() + "/" + relative, canvas));
    }
    InventoryMenu& Menu() { return Game().features.inventoryMenu; }
    DocumentsBrowser& Docs() { return Menu().documents; }
    Diary& TheDiary() { return Menu().diary; }
    // Calls the view's validated handler directly, as a click on the view would, which turns to
    // the next page.
    void ClickView() { Docs().gui.ButtonLayout("zoomed")->onValidated.Call(); }
    // Returns "" when the sprite holds no texture. The first test uses this to check that closing
    // cleared the picture.
    std::string ViewPicture() {
        Zo3DTexture* texture = Docs().gui.SpriteLayout("zoomedSprite")->Texture();
        return texture ? texture->Path().CStr() : "";
    }
    // The picture on a side of the diary, from the data folder.
    std::string BookPicture(const char* side) {
        // Texture paths include the data folder. This keeps the part from "Diary/" up to and
        // including ".png" (end + 4 covers the four characters of ".png"), so
        // ".../Diary/Pages/p2.png" compares as "Diary/Pages/p2.png". If either marker is missing,
        // the whole path, or "", is returned.
        Zo3DTexture* texture = TheDiary().gui.SpriteLayout(side)->Texture();
        const std::string path = texture ? texture->Path().CStr() : "";
        const size_t at = path.find("Diary/");
        const size_t end = path.find(".png");
        return at == std::string::npos || end == std::string::npos ? path
                                                                   : path.substr(at, end + 4 - at);
    }
    // Lists the ids in the browser's order, each followed by a space, e.g. "letter map letter ".
    std::string Ids() {
        std::string text;
        for (Document* document : Docs().Documents())
            text += std::string(document->Id().CStr()) + " ";
        return text;
    }
    // Lists a book's page ids the same way. Fillers show as EmptyLeft and EmptyRight.
    std::string Pages(const Book& book) {
        std::string text;
        for (const ZoString& page : book.Pages())
            text += std::string(page.CStr()) + " ";
        return text;
    }
    std::string Saved(const char* element) { return SavedElement("1.xml", element); }
    // Re-initialises the game with the application's layout and animation, then loads the save. A
    // failed load stops only this helper.
    void Reload() {
        Game().Init(&Application::Instance()->orientationLayout,
                    &Application::Instance()->rotationAnim);
        ASSERT_TRUE(Game().Load("1.xml"));
    }
};

// The letter has three pictures, pages 0 to 2. Two clicks reach page 2, and the third click, past
// the last page, closes the view: the picture and the name are cleared and the script hears
// "closed:letter;".
TEST_F(DocumentsTest, TheViewTurnsPagesAndClosesPastTheLast) {
    ZoCore::Instance()->SetLanguage("fr");
    RunLua("ShowDocument('letter')");
    ZoLayout* view = Docs().View();
    EXPECT_TRUE(view->Visible());
    // The language's copy first, then the documents folder.
    EXPECT_NE(ViewPicture().find("Documents/fr/letter_zoomed_0.png"), std::string::npos);
    ClickView();
    EXPECT_EQ(Docs().ViewPage(), 1);
    // Page 1 has no French copy, so the path comes from the documents folder.
    EXPECT_NE(ViewPicture().find("Documents/letter_zoomed_1.png"), std::string::npos);
    ClickView();
    EXPECT_EQ(Docs().ViewPage(), 2);
    // No closing is reported while pages remain.
    EXPECT_EQ(Trace(), "");
    ClickView();
    EXPECT_FALSE(view->Visible());
    EXPECT_EQ(ViewPicture(), "");
    EXPECT_EQ(Docs().ViewName(), "");
    EXPECT_EQ(Trace(), "closed:letter;");
    // With none shown the script still hears of a closing, with no name.
    RunLua("HideDocument()");
    EXPECT_EQ(Trace(), "closed:letter;closed:;");
    // A document without any page closes at once.
    RunLua("ShowDocument('nothing')");
    EXPECT_FALSE(view->Visible());
    EXPECT_EQ(Trace(), "closed:letter;closed:;closed:nothing;");
}

// One click moves the view to page 1, the page with letter_zoomed_1.lua. The trace carries the
// picture's name without ".png", followed by the button's name.
TEST_F(DocumentsTest, ZonesOfThePageOnScreenReportThePageAndTheButton) {
    RunLua("ShowDocument('letter')");
    ClickView();
    // The zones' root hangs under the page's picture.
    ZoSpriteLayout* sprite = Docs().gui.SpriteLayout("zoomedSprite");
    ASSERT_EQ(sprite->ChildCount(), 1u);
    auto* root = static_cast<ZoLayout*>(sprite->Child(0));
    ASSERT_EQ(root->ChildCount(), 1u);
    static_cast<ZoButtonLayout*>(root->Child(0))->onValidated.Call();
    EXPECT_EQ(Trace(), "zone:letter_zoomed_1,button2;");
    // The next page has no zones: the old ones are gone.
    ClickView();
    // The child count is read only after a frame has run.
    Frame();
    EXPECT_EQ(sprite->ChildCount(), 0u);
}

// The browser screen has three slots, two on page0 and one on page1. Three additions therefore
// fill it, and a document may appear twice.
TEST_F(DocumentsTest, DocumentsFillTheGridWithTheirCaptionsAndComeBackFromASave) {
    RunLua("AddDocument('letter') AddDocument('map') AddDocument('letter')");
    EXPECT_EQ(Ids(), "letter map letter ");
    // The grid is full: the fourth is dropped without a word.
    const std::string log = CapturedLog([&] { RunLua("AddDocument('map')"); });
    EXPECT_EQ(Ids(), "letter map letter ");
    EXPECT_EQ(log, "");
    // Both "letter" entries share an id, and the caption comes from the one that has a name. The
    // "&amp;" in the XML reads back as "&".
    ZoTextBase2& caption = Docs().Documents()[0]->gui.TextLayout("text")->Engine();
    EXPECT_STREQ(caption.text.CStr(), "Letter & seal");
    EXPECT_STREQ(Docs().Documents()[1]->gui.TextLayout("text")->Engine().text.CStr(), "Map");
    // A click on an icon opens the document.
    Docs().Documents()[0]->gui.ButtonLayout("object")->onValidated.Call();
    EXPECT_EQ(Docs().ViewName(), "letter");

    // The save follows the screen's shape: two slots in the first Page and one in the second. The
    // open view is not written, so after the reload ViewName() is "".
    ASSERT_TRUE(Game().Save("1.xml"));
    EXPECT_EQ(Saved("DocumentsBrowser"),
              "<DocumentsBrowser><Page><Slot><Document id=\"letter\" /></Slot>"
              "<Slot><Document id=\"map\" /></Slot></Page>"
              "<Page><Slot><Document id=\"letter\" /></Slot></Page></DocumentsBrowser>");
    Reload();
    EXPECT_EQ(Ids(), "letter map letter ");
    EXPECT_EQ(Docs().ViewName(), "");
}

// A new book holds two fillers. SetDiaryPage(5, 'clue') grows the list to six: indexes 0 to 4 get
// fillers by parity (EmptyLeft at even, EmptyRight at odd) and index 5 gets clue. Index 0 then
// replaces a filler.
TEST_F(DocumentsTest, ScriptsSetBookPagesWithFillersAndAbsurdIndexesAreRefused) {
    EXPECT_EQ(Pages(TheDiary()), "EmptyLeft EmptyRight ");
    RunLua("SetDiaryPage(5, 'clue')");
    EXPECT_EQ(Pages(TheDiary()), "EmptyLeft EmptyRight EmptyLeft EmptyRight EmptyLeft clue ");
    RunLua("SetDiaryPage(0, 'first')");
    EXPECT_EQ(Pages(TheDiary()), "first EmptyRight EmptyLeft EmptyRight EmptyLeft clue ");
    // Each of these indexes (negative, 2^32-1, 1e12 and 1000) is logged as refused and leaves the
    // list at six entries.
    for (const char* index : {"-1", "4294967295", "1e12", "1000"}) {
        const std::string log =
            CapturedLog([&] { RunLua(std::string("SetDiaryPage(") + index + ", 'x')"); });
        EXPECT_NE(log.find("[Diary::SetPage] page"), std::string::npos) << index;
    }
    EXPECT_EQ(TheDiary().Pages().size(), 6u);
    // The list is padded to an even length. Index 2 gives four entries, with EmptyRight at index
    // 3.
    RunLua("SetRecipiesPage(2, 'oil')");
    EXPECT_EQ(Pages(Menu().recipies), "EmptyLeft EmptyRight oil EmptyRight ");
}

// The page asked for, the pictures expected on each side, and whether the previous and next
// buttons should show.
struct SpreadCase {
    uint32_t current;
    const char* left;
    const char* right;
    bool previous;
    bool next;
};

// The pictures are written after the pages are set; each spread loads its pictures when shown. The
// diary is opened through the menu's diary button.
TEST_F(DocumentsTest, TheSpreadHoldsTheAskedPageAndTheButtonsShowWhereThereIsMore) {
    RunLua("SetDiaryPage(0, 'p0') SetDiaryPage(1, 'p1') SetDiaryPage(2, 'p2')"
           "SetDiaryPage(3, 'p3') SetDiaryPage(4, 'p4') SetDiaryPage(5, 'p5')");
    for (const char* page : {"p0", "p1", "p2", "p3", "p4", "p5"})
        WritePicture(std::string("Diary/Pages/") + page + ".png");
    Menu().Open();
    Menu().gui.ButtonLayout("diary")->onValidated.Call();
    ASSERT_TRUE(TheDiary().IsOpen());
    // The spread is the pair (2k, 2k+1) that holds the asked page: for 3 that is p2 and p3.
    // Current() keeps the asked page, not the spread's left page. The previous button hides on the
    // first spread and the next button on the last.
    const SpreadCase cases[] = {{0, "p0", "p1", false, true}, {1, "p0", "p1", false, true},
                                {2, "p2", "p3", true, true},  {3, "p2", "p3", true, true},
                                {4, "p4", "p5", true, false}, {5, "p4", "p5", true, false}};
    for (const SpreadCase& c : cases) {
        TheDiary().ShowSpread(c.current);
        EXPECT_EQ(TheDiary().Current(), c.current);
        EXPECT_EQ(BookPicture("leftPage"), std::string("Diary/Pages/") + c.left + ".png");
        EXPECT_EQ(BookPicture("rightPage"), std::string("Diary/Pages/") + c.right + ".png");
        EXPECT_EQ(TheDiary().gui.Layout("previousPage")->Visible(), c.previous) << c.current;
        EXPECT_EQ(TheDiary().gui.Layout("nextPage")->Visible(), c.next) << c.current;
    }
    // Past the last page, or back from the first spread: nothing moves.
    TheDiary().ShowSpread(6);
    EXPECT_EQ(TheDiary().Current(), 5u);
    TheDiary().ShowSpread(1);
    TheDiary().gui.ButtonLayout("previousPage")->onValidated.Call();
    EXPECT_EQ(TheDiary().Current(), 1u);
    TheDiary().gui.ButtonLayout("nextPage")->onValidated.Call();
    EXPECT_EQ(TheDiary().Current(), 3u);
    // Closing the menu closes the book.
    Menu().Close();
    EXPECT_FALSE(TheDiary().IsOpen());
    EXPECT_FALSE(TheDiary().Visible());
}

// Page 3 (clue) is the right side of the spread (2, 3). Its zones hang under textZone, and the
// trace reports clue as the page, not index 2.
TEST_F(DocumentsTest, BookZonesReachTheBooksScriptWithThePageOnScreen) {
    RunLua("SetDiaryPage(3, 'clue')");
    TheDiary().ShowSpread(2);
    TheDiary().Open();
    ZoLayout* zone = TheDiary().gui.Layout("textZone");
    ASSERT_EQ(zone->ChildCount(), 1u);
    auto* root = static_cast<ZoLayout*>(zone->Child(0));
    static_cast<ZoButtonLayout*>(root->Child(0))->onValidated.Call();
    EXPECT_EQ(Trace(), "diary:clue,button2;");
}

// The save writes fillers as ordinary Page entries. Recipes page 0 is padded with EmptyRight. The
// spread shown is not saved: after the reload Current() is 0, although ShowSpread(2) ran before
// the save.
TEST_F(DocumentsTest, BooksKeepTheirPagesFillersIncludedThroughASave) {
    RunLua("SetDiaryPage(3, 'clue') SetRecipiesPage(0, 'oil')");
    TheDiary().ShowSpread(2);
    ASSERT_TRUE(Game().Save("1.xml"));
    EXPECT_EQ(Saved("Diary"), "<Diary><Page id=\"EmptyLeft\" /><Page id=\"EmptyRight\" />"
                              "<Page id=\"EmptyLeft\" /><Page id=\"clue\" /></Diary>");
    EXPECT_EQ(Saved("Recipies"),
              "<Recipies><Page id=\"oil\" /><Page id=\"EmptyRight\" /></Recipies>");
    Reload();
    EXPECT_EQ(Pages(TheDiary()), "EmptyLeft EmptyRight EmptyLeft clue ");
    EXPECT_EQ(Pages(Menu().recipies), "oil EmptyRight ");
    EXPECT_EQ(TheDiary().Current(), 0u);
    // A new game starts with blank books.
    Game().Init(&Application::Instance()->orientationLayout,
                &Application::Instance()->rotationAnim);
    // Loading a name this fixture never saved succeeds and leaves each book with its two fillers.
    ASSERT_TRUE(Game().Load("none.xml"));
    EXPECT_EQ(Pages(TheDiary()), "EmptyLeft EmptyRight ");
}

// Shutdown with the view open clears the view's name, drops the browser's screen (the "zoomed"
// lookup then gives nullptr) and empties the document list. A frame then runs after all of this.
TEST_F(DocumentsTest, LeavingTheGameWithTheViewOpenTakesItDown) {
    RunLua("AddDocument('map') ShowDocument('letter')");
    ZoSpriteLayout* sprite = Docs().gui.SpriteLayout("zoomedSprite");
    EXPECT_NE(sprite, nullptr);
    Game().Shutdown();
    EXPECT_EQ(Docs().ViewName(), "");
    EXPECT_EQ(Docs().gui.ButtonLayout("zoomed"), nullptr);
    EXPECT_TRUE(Docs().Documents().empty());
    Frame();
}

} // namespace
