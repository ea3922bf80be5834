/*
 * Checks how ZoXMLGUI turns an XML screen file into named sprites, buttons, texts, values, video
 * players and movements. Each test writes its screen into a temporary game folder through the
 * XmlGuiTest fixture, which also makes that folder the working directory and gives the input
 * manager a one-pointer window so buttons can be clicked. LoadScreen captures standard output
 * around Load, since the loader and the sprites report their problems only as log lines. TearDown
 * clears the screen and flushes the deferred deletions, so no object, listener or running
 * animation carries over into the next test.
 */
#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "gui/ZoAnimation.h"
#include "gui/ZoButton.h"
#include "gui/ZoMovement2.h"
#include "gui/ZoMovement3.h"
#include "gui/ZoSprite.h"
#include "gui/ZoSpriteButton.h"
#include "gui/ZoText2.h"
#include "gui/ZoXMLGUI.h"
#include "media/ZoVideoPlayer.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindowBase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

// XML screens read from files written into a temporary game folder. No
// picture exists here (pictures need a GL context): sprites only show where
// their file was looked for, through their log line.

namespace {

// The window itself reports one pointer at a zero position with no buttons pressed; the click test
// moves the pointer and presses buttons through ZoInputMgr's own calls instead.
class OnePointerWindow : public ZoMainWindowBase {
public:
    void Close() override {}
    bool create() override { return true; }
    SDL_Window* Handle() override { return nullptr; }
    uint32_t PointerCount() override { return 1; }
    ZoPoint2i MousePosition(uint32_t) override { return {}; }
    ZoPoint2i PreviousMousePosition(uint32_t) override { return {}; }
    uint32_t MouseButtons(uint32_t) override { return 0; }
    uint32_t PreviousMouseButtons(uint32_t) override { return 0; }
};

class XmlGuiTest : public ::testing::Test {
protected:
    // inGame is built from game's path, so game must stay declared before inGame, because members
    // initialise in declaration order. The working directory then sits in the temporary folder,
    // which lets relative paths such as Texts/screen.xml resolve inside it.
    XmlGuiTest() : inGame(game.Path()) {}
    void SetUp() override {
        // The language is reset because the fallback test switches it to fr, and Load looks for a
        // language subfolder named after it.
        ZoCore::Instance()->SetLanguage("en");
        ZoInputMgr::Instance()->SetWindow(&window);
        ZoInputMgr::Instance()->Initialise();
    }
    void TearDown() override {
        // Clear only queues the screen's objects for deletion; FlushDeleteLater carries those
        // deletions out before the next test starts.
        gui.Clear();
        FlushDeleteLater();
        ZoCore::Instance()->SetLanguage("en");
    }

    void Write(const std::string& file, const std::string& body) { game.WriteFile(file, body); }
    // Loads `body` as "Texts/screen.xml"; answers the log.
    std::string LoadScreen(const std::string& body) {
        Write("Texts/screen.xml", body);
        testing::internal::CaptureStdout();
        // Load's result is kept in loadedOk because this helper returns the captured log instead.
        loadedOk = gui.Load("Texts/screen.xml");
        return testing::internal::GetCapturedStdout();
    }

    zotest::TempDir game;
    zotest::ScopedWorkingDir inGame;
    OnePointerWindow window;
    ZoXMLGUI gui;
    bool loadedOk = false;
};

// Names inside groups are the group path joined with dots, a nameless entry keeps its group
// prefix, and a relative picture path is taken from the screen file's folder.
TEST_F(XmlGuiTest, DottedNamesGroupsAndRelativePictures) {
    std::string log = LoadScreen(R"(<screen>
        <group name="door">
          <sprite name="fondo" file="./a.png"><position x="10" y="20"/></sprite>
          <group name="inner"><value name="label" value="Open"/></group>
          <value value="nameless"/>
        </group>
        <value name="top" value="T"/>
      </screen>)");
    ASSERT_TRUE(loadedOk);
    // The folder is the screen file's directory with a trailing slash: Texts/screen.xml gives
    // Texts/.
    EXPECT_EQ(gui.folder, "Texts/");
    ZoSprite* fondo = gui.GetSprite("door.fondo");
    ASSERT_NE(fondo, nullptr);
    EXPECT_EQ(fondo->Position(), ZoVector3f32(10, 20, 0));
    // Groups only prefix names; the sprite still hangs directly under the gui itself.
    EXPECT_EQ(fondo->Parent(), &gui);
    // "./a.png" joined to the folder "Texts/" gives Texts/a.png, the path the sprite reports as
    // missing.
    EXPECT_NE(log.find("[ZoSprite::Load] Le fichier Texts/a.png est introuvable.\n"),
              std::string::npos)
        << log;
    ASSERT_NE(gui.GetValue("door.inner.label"), nullptr);
    EXPECT_EQ(*gui.GetValue("door.inner.label"), "Open");
    // The nameless value is still stored, under its group prefix "door." followed by an empty
    // name.
    ASSERT_NE(gui.GetValue("door."), nullptr);
    EXPECT_EQ(*gui.GetValue("door."), "nameless");
    EXPECT_EQ(*gui.GetValue("top"), "T");
    // A nested value is found only by its full dotted name, never by its bare name.
    EXPECT_EQ(gui.GetValue("label"), nullptr);
    EXPECT_TRUE(gui.HasGroup("door"));
    EXPECT_TRUE(gui.HasGroup("inner"));
    // HasGroup knows each group by its own name, not by its dotted path.
    EXPECT_FALSE(gui.HasGroup("door.inner"));
}

// Two buttons share the name b, and top-level position, rotate, opacity and scale elements act on
// the object created last.
TEST_F(XmlGuiTest, DuplicatesKeepTheFirstAndModifiersActOnTheLastCreated) {
    LoadScreen(R"(<screen>
        <button name="b" visible="1"><size x="5" y="5"/></button>
        <button name="b"><position x="7" y="8" z="9"/></button>
        <value name="v" value="x"/>
        <position x="100" y="100"/>
        <button name="c"/>
        <group name="g"/>
        <position x="1" y="2"/>
        <rotate angle="30" value="45"/>
        <opacity value="0.5"/>
        <scale x="2" y="3"/>
      </screen>)");
    // Three buttons: the duplicate b is still created and stored, only lookup by name ignores it.
    ASSERT_EQ(gui.buttons.Count(), 3u);
    ZoButton* first = gui.GetButton("b");
    EXPECT_EQ(first->Size(), ZoVector3f32(5, 5, 0));
    // Neither the second b's own position nor the top-level position 100,100 reached the first
    // button.
    EXPECT_EQ(first->Position(), ZoVector3f32(0, 0, 0));
    EXPECT_TRUE(first->Visible());
    // The second b is reached by iteration because GetButton("b") returns the first one.
    auto second = gui.buttons.Begin();
    ++second;
    EXPECT_EQ(second->value->Position(), ZoVector3f32(7, 8, 9));
    EXPECT_FALSE(second->value->Visible()); // hit zones start hidden
    // After the value nothing moved; after the group "c" did.
    ZoButton* c = gui.GetButton("c");
    EXPECT_EQ(c->Position(), ZoVector3f32(1, 2, 0));
    EXPECT_EQ(c->RotationAngle(), 0.0f); // "value" is not the first attribute
    EXPECT_EQ(c->Opacity(), 0.5f);
    EXPECT_EQ(c->Scale(), ZoVector3f32(2, 3, 0));
    // The value and the group created after the buttons did not change lastKind.
    EXPECT_EQ(gui.lastKind, ZoXMLGUI::BUTTON);
}

// Upper-case element and attribute names such as SCREEN, NAME and VISIBLE are folded to lower
// case, but the mixed-case Text2 and Rect elements keep their casing rules.
TEST_F(XmlGuiTest, ElementAndAttributeNamesFoldCaseExceptTheMixedCaseOnes) {
    std::string log = LoadScreen(R"(<SCREEN>
        <Sprite NAME="s" FILE="./b.png" Visible="0"><POSITION X="3"/></Sprite>
        <VALUE Name="v" VALUE="folded"/>
        <Text2 name="t" VISIBLE="0" visible="1"><br/>Hi</Text2>
        <Text2 name="u" VISIBLE="0"><Rect x="7" y="9"/></Text2>
      </SCREEN>)");
    ASSERT_NE(gui.GetSprite("s"), nullptr);
    // Visible="0" folds to visible, so the sprite starts hidden.
    EXPECT_FALSE(gui.GetSprite("s")->Visible());
    EXPECT_EQ(gui.GetSprite("s")->Position().x, 3.0f);
    EXPECT_NE(log.find("Texts/b.png"), std::string::npos);
    EXPECT_EQ(*gui.GetValue("v"), "folded");
    EXPECT_TRUE(gui.GetText("t")->Visible()); // only "visible" counts for texts
    // The <br/> adds nothing to plainText; only the character data "Hi" is kept.
    EXPECT_EQ(gui.GetText("t")->plainText, "Hi");
    // VISIBLE="0" is ignored on a text, so u stays visible.
    EXPECT_TRUE(gui.GetText("u")->Visible());
    // The Rect element's x and y become the text's rectangle width and height.
    EXPECT_EQ(gui.GetText("u")->rectWidth, 7);
    EXPECT_EQ(gui.GetText("u")->rectHeight, 9);
}

// Entries with a missing or empty type and with type "iPhone" are loaded; "iPad" and the
// lower-case "iphone" are skipped, so the type compare is case sensitive.
TEST_F(XmlGuiTest, PlatformsOtherThanIPhoneAreSkipped) {
    LoadScreen(R"(<screen>
        <platform type="iPhone"><value name="a" value="1"/></platform>
        <platform><value name="b" value="1"/></platform>
        <platform type=""><value name="c" value="1"/></platform>
        <platform type="iPad"><value name="d" value="1"/></platform>
        <platform type="iphone"><value name="e" value="1"/></platform>
      </screen>)");
    EXPECT_NE(gui.GetValue("a"), nullptr);
    EXPECT_NE(gui.GetValue("b"), nullptr);
    EXPECT_NE(gui.GetValue("c"), nullptr);
    EXPECT_EQ(gui.GetValue("d"), nullptr);
    EXPECT_EQ(gui.GetValue("e"), nullptr);
}

TEST_F(XmlGuiTest, LanguageFolderFallbackResolvesBesideTheChosenFile) {
    const std::string screen =
        R"(<s><sprite name="p" file="./p.png"/><value name="w" value="%s"/></s>)";
    // Each copy puts its language tag into the value w, so w shows which file was actually read.
    auto body = [&](const char* which) {
        std::string text = screen;
        return text.replace(text.find("%s"), 2, which);
    };
    Write("Texts/fr/menu.xml", body("fr"));
    Write("Texts/en/menu.xml", body("en"));
    Write("Texts/en/only.xml", body("en-only"));
    ZoCore::Instance()->SetLanguage("fr");

    testing::internal::CaptureStdout();
    ASSERT_TRUE(gui.Load("Texts/menu.xml"));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(*gui.GetValue("w"), "fr");
    // With language fr, Texts/menu.xml resolves to Texts/fr/menu.xml, and that folder becomes the
    // base for relative pictures.
    EXPECT_EQ(gui.ChosenPath(), "Texts/fr/menu.xml");
    EXPECT_NE(log.find("Texts/fr/p.png"), std::string::npos) << log;

    testing::internal::CaptureStdout();
    // There is no fr copy of only.xml, so the en copy is read and its pictures resolve from
    // Texts/en/.
    ASSERT_TRUE(gui.Load("Texts/only.xml"));
    log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(*gui.GetValue("w"), "en-only");
    EXPECT_NE(log.find("Texts/en/p.png"), std::string::npos) << log;

    testing::internal::CaptureStdout();
    EXPECT_FALSE(gui.Load("Texts/missing.xml"));
    log = testing::internal::GetCapturedStdout();
    // rfind with position 0 checks that the log starts with this prefix; the path it names is the
    // en fallback, the last place searched.
    EXPECT_EQ(log.rfind("[ZoXMLGUI::Load] file :Texts/en/missing.xml error : ", 0), 0u) << log;
    // The failed load leaves no values at all; it does not keep those of the previous screen.
    EXPECT_TRUE(gui.values.IsEmpty());
    EXPECT_FALSE(gui.IsLoaded());
}

TEST_F(XmlGuiTest, ParseErrorIsLoggedWithLineAndColumn) {
    std::string log = LoadScreen("<screen>\n  <value name=\"a\" value=\"1\"/>\n  <oops\n</screen>");
    EXPECT_FALSE(loadedOk);
    EXPECT_NE(log.find("[ZoXMLGUI::Load] file :Texts/screen.xml error : "), std::string::npos);
    EXPECT_NE(log.find(" ligne : 4 colonne : 1\n"), std::string::npos) << log;
    // The value a, parsed before the error, is not kept either.
    EXPECT_TRUE(gui.values.IsEmpty());
}

// A videoplayerbutton before any video player is logged and creates nothing; after the player, it
// becomes a sprite button named after the player plus ".exitButton", even with an empty file.
TEST_F(XmlGuiTest, VideoPlayerButtonNeedsAVideoPlayerBeforeIt) {
    std::string log = LoadScreen(R"(<screen>
        <videoplayerbutton file="./x.png" x="1" y="2"/>
        <zovideoplayer name="movie" video_file="a.ogv"><position x="4" y="5"/></zovideoplayer>
        <videoplayerbutton file="" x="1" y="2"/>
      </screen>)");
    EXPECT_NE(log.find("[ZoXMLGUI::Load] videoplayerbutton"), std::string::npos) << log;
    ASSERT_EQ(gui.spriteButtons.Count(), 1u);
    ASSERT_NE(gui.GetSpriteButton("movie.exitButton"), nullptr);
    EXPECT_EQ(gui.GetVideoPlayer("movie")->ExitButton(), gui.GetSpriteButton("movie.exitButton"));
    EXPECT_EQ(gui.GetVideoPlayer("movie")->Position(), ZoVector3f32(4, 5, 0));
    // The exit button created after the player leaves lastKind at VIDEO_PLAYER.
    EXPECT_EQ(gui.lastKind, ZoXMLGUI::VIDEO_PLAYER);
}

TEST_F(XmlGuiTest, MovementsAreReadAndStoppedByClear) {
    LoadScreen(R"(<screen>
        <movement2 name="m"><Duration>500</Duration>
          <PositionX><StartValue>10</StartValue><EndValue>20</EndValue>
            <Interpolation>0, 0.5,, 1</Interpolation></PositionX>
          <Opacity><EndValue>3</EndValue></Opacity>
        </movement2>
        <movement3 name="r"><Duration>250</Duration>
          <RotationZ><EndValue>90</EndValue><Interpolation>0,1</Interpolation></RotationZ>
        </movement3>
        <button name="target"/>
      </screen>)");
    ZoMovement2* m = gui.GetMovement2("m");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->duration, 500.0);
    EXPECT_EQ(m->channels[ZO_MOVE_POSITION_X].startValue, 10.0);
    EXPECT_EQ(m->channels[ZO_MOVE_POSITION_X].endValue, 20.0);
    // "0, 0.5,, 1" yields three curve points, because the empty entry between the commas is
    // skipped.
    EXPECT_EQ(m->channels[ZO_MOVE_POSITION_X].curve.Count(), 3u);
    EXPECT_EQ(m->channels[ZO_MOVE_OPACITY].curve.Count(), 0u); // no curve: off
    ZoMovement3* r = gui.GetMovement3("r");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->channels[ZO_MOVE_ROTATION_Z].endValue, 90.0f);

    m->SetTarget(gui.GetButton("target"));
    r->SetTarget(gui.GetButton("target"));
    // SetTarget alone starts the movement; no separate start call is made.
    ASSERT_TRUE(m->IsRunning());
    // Clear stops both movements while their objects are only queued for deletion.
    gui.Clear();
    EXPECT_FALSE(m->IsRunning());
    EXPECT_FALSE(r->IsRunning());
    FlushDeleteLater();
    // After the flush, no animation may still be registered, or UpdateAll would reach freed
    // movements.
    ZoAnimation::UpdateAll(); // nothing left to update
    EXPECT_EQ(ZoAnimation::RunningCount(), 0u);
}

// A button of the screen that clears (or reloads) the screen it belongs to.
struct Closer {
    ZoXMLGUI* gui = nullptr;
    bool reload = false;
    int clicks = 0;
    // Runs inside the clicked button's own click handler and either clears the screen or reloads
    // the file, which replaces every button, including the one that is still handling the click.
    bool Click() {
        ++clicks;
        if (reload)
            gui->Load("Texts/screen.xml");
        else
            gui->Clear();
        return false;
    }
};

// The loop runs twice, first clearing and then reloading the screen from inside the close button's
// handler.
TEST_F(XmlGuiTest, ClearFromInsideOneOfItsOwnButtons) {
    for (bool reload : {false, true}) {
        LoadScreen(R"(<screen>
            <button name="close" visible="1"><size x="50" y="50"/><position x="0" y="0"/></button>
            <button name="other" visible="1"><size x="50" y="50"/></button>
          </screen>)");
        Closer closer{&gui, reload};
        gui.GetButton("close")->onClicked.Add(&closer, &Closer::Click);
        ZoInputMgr* input = ZoInputMgr::Instance();
        // The point (10,10) lies in close's 50 by 50 zone at the origin, and press then release
        // makes one click.
        input->PointerMove(ZoPoint2i{10, 10}, 0);
        input->SetButton(true, 0);
        input->SetButton(false, 0);
        EXPECT_EQ(closer.clicks, 1);
        // Reloading replaces the two buttons with two new ones; clearing leaves none.
        EXPECT_EQ(gui.buttons.Count(), reload ? 2u : 0u);
        FlushDeleteLater();
        // The queued zones are gone and no longer listen.
        input->SetButton(true, 0);
        input->SetButton(false, 0);
        EXPECT_EQ(closer.clicks, 1);
        // The reloaded screen is cleared here so the next round starts empty.
        gui.Clear();
        FlushDeleteLater();
    }
}

} // namespace
