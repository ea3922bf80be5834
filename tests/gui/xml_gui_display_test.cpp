/*
 * Loads XML screens with ZoXMLGUI and checks the widgets they build, then draws them through the
 * interface camera and reads pixels back. One 480 x 320 GL test window serves the whole suite, and
 * the renderer is initialised once in its context. Each test works in a temporary game directory
 * where SetUp writes single-colour PNG pictures and a synthetic font under Screens. DrawOverlay
 * fits the interface camera to a viewport and runs the window's overlay callbacks, and At maps an
 * interface unit to a window pixel. Teardown clears the GUI and then flushes the deferred
 * deletions, so queued widgets are destroyed only after the test's last frame.
 */
#include "foundation/ZoDeleteLater.h"
#include "gui/ZoButton.h"
#include "gui/ZoCheckBox.h"
#include "gui/ZoGuiCamera.h"
#include "gui/ZoSprite.h"
#include "gui/ZoSpriteButton.h"
#include "gui/ZoSpriteButton2.h"
#include "gui/ZoText2.h"
#include "gui/ZoXMLGUI.h"
#include "media/ZoSoundPlayer.h"
#include "media/ZoVideoPlayer.h"
#include "platform/ZoMainWindow.h"
#include "render/ZoRenderer.h"
#include "support/GLTestWindow.h"
#include "support/TempDir.h"
#include "support/TextTestFonts.h"
#include "tools/pictures/Canvas.h"
#include "tools/pictures/PngWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

// Widgets of the XML screens drawn through the interface camera into a test
// window and read back: the 480 x 320 space stretched over the viewport.

namespace {

const zotest::Pixel kRed{255, 0, 0, 255};
const zotest::Pixel kBlack{0, 0, 0, 255};

// Fills a w x h, four-channel canvas with one colour and returns it encoded as PNG bytes.
std::string Png(int w, int h, zotools::Rgba colour) {
    zotools::Canvas canvas(w, h, 4);
    canvas.Fill(colour);
    return zotools::PngBytes(canvas);
}

std::string Fixture(const std::string& name) {
    // The macro is joined directly to name, so it must end in a path separator; a file that fails
    // to open gives an empty string.
    std::ifstream in(std::string(ZO_GUI_TEST_DATA_DIR) + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class XmlGuiDisplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The renderer is initialised only when the window came up; SetUp then fails every test
        // with the window's error instead of drawing.
        gl = new zotest::GLTestWindow(480, 320);
        if (gl->Ok())
            ZoRenderer::Instance()->Init();
    }
    static void TearDownTestSuite() {
        delete gl;
        gl = nullptr;
    }

    // inGame takes game.Path(), which relies on game being declared, and so constructed, before
    // inGame.
    XmlGuiDisplayTest() : inGame(game.Path()) {}
    void SetUp() override {
        ASSERT_TRUE(gl->Ok()) << gl->Error();
        gl->MakeCurrent();
        window = ZoMainWindow::Instance();
        game.WriteFile("Screens/Pics/red.png", Png(20, 20, {255, 0, 0, 255}));
        game.WriteFile("Screens/Pics/green.png", Png(24, 16, {0, 255, 0, 255}));
        game.WriteFile("Screens/Pics/blue.png", Png(24, 16, {0, 0, 255, 255}));
        game.WriteFile("Screens/Pics/grey.png", Png(24, 16, {90, 90, 90, 255}));
        game.WriteFile("Screens/f.zof", zotest::SyntheticZofBytes());
    }
    void TearDown() override {
        // Clear comes first so the widgets it queues are destroyed by the flush in this test, not
        // left for the next one.
        gui.Clear();
        FlushDeleteLater();
    }

    // One overlay pass into a viewport of w x h at the window's corner.
    void DrawOverlay(int w, int h) {
        gl->Reset();
        FitGuiCamera(float(w), float(h));
        window->overlayCallbacks.Call();
        gl->Finish();
    }
    // The window pixel at the centre of interface unit (x, y).
    zotest::Pixel At(float x, float y, int w, int h) {
        // At 240 x 320, unit (100.5, 50.5) gives x = 101 * 240 / 480 = 50.5, truncated to 50, and
        // y = 51 * 320 / 320 = 51.
        return gl->ReadPixel(int((x + 0.5f) * float(w) / 480.0f),
                             int((y + 0.5f) * float(h) / 320.0f));
    }

    static zotest::GLTestWindow* gl;
    zotest::TempDir game;
    zotest::ScopedWorkingDir inGame;
    ZoMainWindow* window = nullptr;
    ZoXMLGUI gui;
};

zotest::GLTestWindow* XmlGuiDisplayTest::gl = nullptr;

TEST_F(XmlGuiDisplayTest, SpriteLandsWhereTheInterfaceSpaceSaysAtTwoSizes) {
    // The 20 x 20 red picture at (100, 50) covers units 100 to 119 across and 50 to 69 down; the
    // last three probes lie just left of, below and above it.
    game.WriteFile("Screens/one.xml", R"(<s><sprite name="r" file="./Pics/red.png">
        <position x="100" y="50"/></sprite></s>)");
    ASSERT_TRUE(gui.Load("Screens/one.xml"));
    ASSERT_TRUE(gui.GetSprite("r")->texture);
    // The second size halves only the width, so the stretch over the viewport is not uniform.
    const int sizes[2][2] = {{480, 320}, {240, 320}};
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        DrawOverlay(w, h);
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        EXPECT_TRUE(At(100.5f, 50.5f, w, h).Near(kRed, 8));
        EXPECT_TRUE(At(118.5f, 68.5f, w, h).Near(kRed, 8));
        EXPECT_TRUE(At(96, 60, w, h).Near(kBlack, 8));
        EXPECT_TRUE(At(110, 73, w, h).Near(kBlack, 8));
        EXPECT_TRUE(At(110, 46, w, h).Near(kBlack, 8));
    }
}

// One sprite is hidden with visible="0" and the other has no position element; neither may leave a
// red pixel.
TEST_F(XmlGuiDisplayTest, HiddenAndNeverPlacedSpritesDrawNothing) {
    game.WriteFile("Screens/two.xml", R"(<s>
        <sprite name="hidden" file="./Pics/red.png" visible="0"><position x="10" y="10"/></sprite>
        <sprite name="unplaced" file="./Pics/red.png"/></s>)");
    ASSERT_TRUE(gui.Load("Screens/two.xml"));
    DrawOverlay(480, 320);
    EXPECT_EQ(gl->CountPixels(kRed, 0, 0, 480, 320, 8), 0);
}

TEST_F(XmlGuiDisplayTest, EveryElementKindOfTheFixture) {
    game.WriteFile("Screens/all_elements.xml", Fixture("all_elements.xml"));
    // The fixture holds one of each element kind; every getter must find its widget with the
    // attributes read from the file, and "skipped" must not be registered.
    ASSERT_TRUE(gui.Load("Screens/all_elements.xml"));
    ZoSprite* backdrop = gui.GetSprite("room.backdrop");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->Anchor(), ZoVector3f32(0, 0, 0.5f));
    ASSERT_NE(gui.GetButton("room.zone"), nullptr);
    EXPECT_TRUE(gui.GetButton("room.zone")->Visible());
    ZoSpriteButton* ok = gui.GetSpriteButton("ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->hitZone.Size(), ZoVector3f32(20, 14, 0));
    EXPECT_EQ(ok->hitZone.Position(), ZoVector3f32(302, 201, 2));
    EXPECT_EQ(ok->Size(), ZoVector3f32(24, 16, 0));
    ZoSpriteButton2* more = gui.GetSpriteButton2("more");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->hitZone.Size(), ZoVector3f32(18, 12, 0));
    EXPECT_EQ(more->caption.plainText, "More");
    ZoCheckBox* lamp = gui.GetCheckBox("lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->mode, ZoCheckBox::RADIO);
    EXPECT_TRUE(lamp->unactivePicture.Visible());
    EXPECT_NE(gui.GetMusic("theme"), nullptr);
    EXPECT_NE(gui.GetSFX("click"), nullptr);
    EXPECT_EQ(*gui.GetValue("title"), "Every element");
    EXPECT_TRUE(gui.GetImage("thumb"));
    ASSERT_NE(gui.GetVideoPlayer("movie"), nullptr);
    EXPECT_EQ(gui.GetVideoPlayer("movie")->ExitButton(), gui.GetSpriteButton("movie.exitButton"));
    EXPECT_NE(gui.GetMovement2("slide"), nullptr);
    EXPECT_NE(gui.GetMovement3("spin"), nullptr);
    ZoSoundPlayer* voice = gui.GetSoundPlayer("voice");
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->playButton.Position(), ZoVector3f32(200, 20, 0));
    EXPECT_TRUE(voice->playButton.hitZone.Visible());
    EXPECT_FALSE(voice->stopButton.hitZone.Visible());
    EXPECT_EQ(gui.GetValue("skipped"), nullptr);
    ZoText2* caption = gui.GetText("caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->rectWidth, 200);
    EXPECT_GT(caption->TextSize().y, 0.0f);
    DrawOverlay(480, 320);
    EXPECT_TRUE(At(110, 60, 480, 320).Near(kRed, 8));

    gui.Clear();
    // A frame drawn after Clear but before the flush must show none of the cleared widgets.
    DrawOverlay(480, 320); // cleared widgets are hidden before they go
    EXPECT_EQ(gl->CountPixels(kRed, 0, 0, 480, 320, 8), 0);
    FlushDeleteLater();
}

TEST_F(XmlGuiDisplayTest, AFrameDrawnBetweenTheGuisEndAndTheFlushTouchesNothingOfIt) {
    game.WriteFile("Screens/all_elements.xml", Fixture("all_elements.xml"));
    // The screen is on the heap so it can be deleted between two frames while its widgets still
    // wait in the deletion queue.
    ZoXMLGUI* screen = new ZoXMLGUI();
    ASSERT_TRUE(screen->Load("Screens/all_elements.xml"));
    DrawOverlay(480, 320);
    delete screen; // its widgets wait in the deletion queue
    DrawOverlay(480, 320);
    EXPECT_EQ(gl->CountPixels(kRed, 0, 0, 480, 320, 8), 0);
    FlushDeleteLater();
}

} // namespace
