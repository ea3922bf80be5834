// The application in a real window: the screens it puts up from a small
// data folder of its own, the order of the frame, the interface space after
// a resize, the cursor, and the texts' language fallback.
#include "foundation/ZoClock.h"
#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "foundation/ZoObject.h"
#include "game/Application.h"
#include "gui/ZoAnimation.h"
#include "gui/ZoButtonLayout.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindow.h"
#include "platform/ZoOpenGLContext.h"
#include "platform/ZoStartup.h"
#include "render/ZoRenderer.h"
#include "support/GameTestSupport.h"
#include "support/LuaTestSupport.h"
#include "support/SoundTestFiles.h"
#include "support/TempDir.h"
#include "tools/sounds/Synth.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using zotest::CapturedLog;

namespace {

const char* const kWindowedOptions = "<?xml version=\"1.0\" ?>\n"
                                     "<WindowResolution x=\"960\" y=\"640\" />\n"
                                     "<FullScreen value=\"0\" />\n";

// Shared record of what a frame did, in order: FrameRecorder and Probe's destructor append to it,
// and TearDown clears it so no test sees another's entries.
std::string events;

// A ZoObject whose destruction is written to events, so a test can see when the objects queued by
// DeleteLater are freed.
class Probe : public ZoObject {
public:
    ~Probe() override { events += "deleted;"; }
};

class FrameRecorder {
public:
    // Writes the alarm to events, then hands a new Probe to DeleteLater; its later "deleted;"
    // entry shows where in the frame the queue is emptied.
    bool Alarm() {
        events += "alarm;";
        DeleteLater(new Probe);
        return false;
    }
    // Registered as an overlay callback; its entry marks when the overlay is drawn within the
    // frame.
    bool Draw() {
        events += "draw;";
        return false;
    }
};

// Members are built in declaration order: the clock exists before the constructor body restarts
// the animation clock on it, and data exists before workingDir takes its path.
class ApplicationTest : public testing::Test {
protected:
    ApplicationTest() : workingDir(data.Path()) {
        // Runs after the clock member is built, so animations count from this test's clock and not
        // from one left behind by an earlier test.
        ZoAnimation::RestartClock(); // on this test's clock
        // Both layouts hold only a name, so the start-up finds a transition and a menu without
        // pictures.
        data.WriteFile("GUI/RotationAnim.lua", "ZoLayout{ name = \"rotationAnim\" }");
        data.WriteFile("GUI/MainMenu.lua", "ZoLayout{ name = \"menu\" }");
    }
    // Stops the application so the next test starts a new one from its own data folder.
    void TearDown() override {
        zotest::StopApplication();
        events.clear();
    }

    // The program's start-up with `options` as the options file.
    void Start(const std::string& language = "en", int musicOn = 0) {
        // The options file is the windowed head plus two lines; Start("de", 1), for example,
        // appends <Language value="de" /> and <MusicOn value="1" />.
        zotest::StartApplication(home.Path(), std::string(kWindowedOptions) + "<Language value=\"" +
                                                  language + "\" />\n" + "<MusicOn value=\"" +
                                                  std::to_string(musicOn) + "\" />\n");
    }
    // One frame `step` microseconds after the previous one.
    void Frame(uint64_t step = 10000) {
        // The clock moves before the frame, so the frame sees `step` microseconds passed; the
        // default 10000 is 10 ms.
        clock.Advance(step);
        Application::Instance()->Frame();
    }
    // A child's index under the orientation layout, or -1 when it is not a direct child; the tests
    // use the order to tell what lies under what.
    static int IndexUnderOrientation(ZoI3DObject2* object) {
        ZoLayout& orientation = Application::Instance()->orientationLayout;
        for (unsigned i = 0; i < orientation.ChildCount(); ++i)
            if (orientation.Child(i) == object)
                return int(i);
        return -1;
    }

    ZoManualClock clock;
    zotest::ScopedHome home;
    zotest::TempDir data;
    zotest::ScopedWorkingDir workingDir;
};

// Two splash files: each is shown for 1.5 s, then the main menu replaces them.
TEST_F(ApplicationTest, SplashScreensThenTheMainMenu) {
    data.WriteFile("GUI/Splash0.lua", "ZoLayout{ name = \"splash\" }");
    data.WriteFile("GUI/Splash1.lua", "ZoLayout{ name = \"splash\", ZoLayout{ name = \"two\" } }");
    Start();
    Application* app = Application::Instance();
    ASSERT_TRUE(app->created);
    EXPECT_EQ(IndexUnderOrientation(&app->rotationAnim), 0);
    // The first splash sits above the transition, at index 1.
    EXPECT_EQ(IndexUnderOrientation(app->splashScreens.Layout("splash")), 1);
    EXPECT_EQ(app->splashScreens.Layout("two"), nullptr);

    // 1499000 µs is 1 ms short of 1.5 s, so the second splash is not shown yet.
    Frame(1499000);
    EXPECT_EQ(app->splashScreens.Layout("two"), nullptr);
    // Another 1000 µs reaches 1.5 s exactly and brings in the second splash's extra layout.
    Frame(1000);
    ASSERT_NE(app->splashScreens.Layout("two"), nullptr);
    EXPECT_EQ(IndexUnderOrientation(app->splashScreens.Layout("splash")), 1);
    EXPECT_FALSE(app->mainMenu.IsLoaded());

    // A further 1.5 s ends the second splash: the sequence stops and the menu loads.
    Frame(1500000);
    EXPECT_FALSE(app->splashScreens.IsRunning());
    ASSERT_TRUE(app->mainMenu.IsLoaded());
    // The menu goes before the transition, which covers it.
    EXPECT_EQ(IndexUnderOrientation(app->mainMenu.Layout("menu")), 0);
    EXPECT_EQ(IndexUnderOrientation(&app->rotationAnim), 1);
    // The cursor is the window's last child.
    ZoMainWindow* window = ZoMainWindow::Instance();
    EXPECT_EQ(window->Child(window->ChildCount() - 1), &app->mouseCursor);
    EXPECT_EQ(app->mouseCursor.Name(), "mouseCursor");
    // No further alarm: the menu stays.
    Frame(5000000);
    EXPECT_TRUE(app->mainMenu.IsLoaded());
    // Five more seconds leave the counter where it was: nothing else was scheduled.
    EXPECT_EQ(app->splashScreens.Counter(), 3);
}

TEST_F(ApplicationTest, QueuedObjectsAreDeletedAfterTheOverlayIsDrawn) {
    Start();
    // Only the two layouts from the constructor exist, so the menu is up without any frame.
    ASSERT_TRUE(Application::Instance()->mainMenu.IsLoaded()); // no splash files
    FrameRecorder recorder;
    ZoTimer timer;
    timer.alarmCallbacks.Add(&recorder, &FrameRecorder::Alarm, 0.0f);
    timer.Start();
    // 5000 µs, so the default 10 ms frame passes it.
    timer.SetAlarm(5000);
    ZoMainWindow::Instance()->overlayCallbacks.Add(&recorder, &FrameRecorder::Draw, -1e9f);
    Frame();
    // Unhooked before the local recorder goes out of scope, so the window keeps no callback on a
    // destroyed object.
    ZoMainWindow::Instance()->overlayCallbacks.Remove(&recorder, &FrameRecorder::Draw);
    // The alarm comes first, then the overlay, and only after the overlay are queued objects
    // deleted.
    EXPECT_EQ(events, "alarm;draw;deleted;");
}

// A minimised full-screen window does no frame work; its timers go on
// counting, so a due alarm fires as soon as it is back.
TEST_F(ApplicationTest, NoFrameWorkWhileDeactivated) {
    Start();
    FrameRecorder recorder;
    ZoTimer timer;
    timer.alarmCallbacks.Add(&recorder, &FrameRecorder::Alarm, 0.0f);
    timer.Start();
    timer.SetAlarm(5000);
    ZoMainWindow* window = ZoMainWindow::Instance();
    // Two 10 ms frames pass the 5 ms alarm while deactivated, yet nothing is recorded.
    window->deactivated = true;
    Frame();
    Frame();
    EXPECT_EQ(events, "");
    window->deactivated = false;
    // A 1 µs frame after reactivation is enough: the alarm was already due. No "draw;" appears
    // because no overlay callback is registered here.
    Frame(1);
    EXPECT_EQ(events, "alarm;deleted;");
}

TEST_F(ApplicationTest, MenuThemeFollowsTheMusicOptionAndTheActivation) {
    const std::string theme = "Sounds/Musiques/M_Theme_bc.ogg";
    zotest::WriteOggFile(data, theme, zotools::MakeTone(22050, 2, 2.0, 440.0, 0.4f));
    Start("en", 1);
    ZoMusic& music = Application::Instance()->music;
    // MusicOn is 1 in the options, so the menu's theme is loaded and playing.
    EXPECT_EQ(music.Name(), theme.c_str());
    EXPECT_TRUE(music.IsPlaying());

    ZoMainWindow* window = ZoMainWindow::Instance();
    window->deactivated = true;
    // The callbacks are called by hand, with the flag set first, as the window would on losing
    // focus.
    window->activationCallbacks.Call();
    EXPECT_FALSE(music.IsPlaying());
    window->deactivated = false;
    window->activationCallbacks.Call();
    EXPECT_TRUE(music.IsPlaying());

    // Back to the menu with the music off: the theme is chosen, not played.
    Application::Instance()->MusicOn = 0;
    // Stopped by hand so the reload below starts from silence and only the option decides.
    music.Stop();
    Application::Instance()->mainMenu.Close();
    Application::Instance()->mainMenu.Load();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(ApplicationTest, ResizeFitsTheInterfaceSpaceAndTheCursorFollows) {
    Start();
    ZoMainWindow* window = ZoMainWindow::Instance();
    window->SetSize(ZoVector3f32(800, 600, 0));
    window->SetSize(ZoVector3f32(960, 640, 0));
    ZoInputMgrWrapper* wrapper = ZoInputMgrWrapper::Instance();
    // A scale of 0.5 in x and y after the window returns to 960 x 640.
    EXPECT_EQ(wrapper->GetScale(), ZoVector3f32(0.5f, 0.5f, 0.0f));

    // Window pixel (480, 320) from the bottom-left corner.
    window->mousePosition = ZoPoint2i{480, 640 - 320};
    Frame();
    Frame();
    // The window pixel (480, 320) scaled by 0.5 gives (240, 160).
    EXPECT_EQ(wrapper->Position(0), (ZoPoint2i{240, 160}));
    const ZoVector3f32 cursor = Application::Instance()->mouseCursor.PositionProperty();
    EXPECT_FLOAT_EQ(cursor.x, 0.5f);
    // The cursor's position is relative: 480 / 960 = 0.5 and 320 / 640 = 0.5.
    EXPECT_FLOAT_EQ(cursor.y, 0.5f);
}

TEST_F(ApplicationTest, DestroyingTheApplicationUnhooksThePointer) {
    const uint32_t before = ZoInputMgr::Instance()->PointerMoveCallbacks().Count();
    Start();
    // The start-up adds one pointer-move callback, and destroying the application removes it
    // again.
    EXPECT_EQ(ZoInputMgr::Instance()->PointerMoveCallbacks().Count(), before + 1);
    Application::DestroyInstance();
    EXPECT_EQ(ZoInputMgr::Instance()->PointerMoveCallbacks().Count(), before);
}

TEST_F(ApplicationTest, MissingLanguageFallsBackToEnglishTexts) {
    // "play" appears twice; the first value, "Play", is the one expected.
    data.WriteFile("Texts/en.xml", "<group name=\"menu\"><value name=\"play\" value=\"Play\" />"
                                   "<value name=\"play\" value=\"Second\" /></group>");
    Start("de");
    // No German texts exist, so the language itself falls back to "en".
    EXPECT_EQ(ZoCore::Instance()->Language(), "en");
    ZoString* text = Application::Instance()->texts.GetValue("menu.play");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "Play");
    ZoOpenGLContext::MakeCurrent();
    Application::DestroyInstance();
    // Destroying the application writes the options under the home's documents; the fallback
    // language is what gets saved.
    std::ifstream in(home.Path() + "/Documents/Veridane Part 2/options.xml");
    const std::string written((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("<Language value=\"en\" />"), std::string::npos) << written;
}

// Stages of 100 ms each; the planks themselves do not move.
const char* const kMenuWithButtons = R"(
local function button(name)
    return ZoButtonLayout{ name = name, hitZone = ZoLayout{ name = name .. "Zone" } }
end
ZoLayout{ name = "menu", button("newGameButton"), button("continueGameButton"),
    button("loadGameButton"), button("optionsButton"), button("quitButton") }
)";

TEST_F(ApplicationTest, NewGameClosesThePlanksOverTheMenu) {
    // kShortTransitionLua gives stages of 100 ms, so the frames below finish the transition
    // quickly.
    data.WriteFile("GUI/RotationAnim.lua", kShortTransitionLua);
    data.WriteFile("GUI/MainMenu.lua", kMenuWithButtons);
    Start();
    Application* app = Application::Instance();
    MainMenu& menu = app->mainMenu;
    ASSERT_TRUE(menu.IsLoaded());
    // Continue is disabled: the fresh home holds no save.
    EXPECT_EQ(menu.ButtonLayout("continueGameButton")->GetState(), ZoButtonLayout::DISABLED);
    EXPECT_EQ(menu.ButtonLayout("quitButton")->GetState(), ZoButtonLayout::UP);

    // Fires the button's validation directly, with no pointer input.
    menu.ButtonLayout("newGameButton")->onValidated.Call();
    EXPECT_TRUE(menu.starting);
    EXPECT_TRUE(app->rotationAnim.Visible());
    for (const char* name : {"newGameButton", "loadGameButton", "optionsButton", "quitButton"})
        EXPECT_EQ(menu.ButtonLayout(name)->GetState(), ZoButtonLayout::DISABLED) << name;
    ZoLayout* first = menu.Layout("menu");

    // Covered after two stages: the game starts under the planks (a new
    // one: there is no automatic save).
    for (int i = 0; i < 25; ++i)
        Frame();
    EXPECT_FALSE(menu.IsLoaded());
    EXPECT_TRUE(app->gameWarp.IsStarted());
    EXPECT_EQ(app->gameWarp.CurrentPath(), ZoString("3D/cs/Warp_0019.wp"));
    // Taken before the menu closed; the test only checks that the menu had a layout at the moment
    // of the click.
    EXPECT_NE(first, nullptr);
    EXPECT_TRUE(app->rotationAnim.Visible());
    // 12 more frames bring the total to 370 ms, long enough for the planks to open and hide.
    for (int i = 0; i < 12; ++i)
        Frame();
    EXPECT_FALSE(app->rotationAnim.Visible());
}

TEST_F(ApplicationTest, NoTextsAtAllIsLoggedAndTheGameGoesOn) {
    // The data folder holds no Texts files at all; the start is expected to log the missing file
    // rather than stop.
    std::string log = CapturedLog([&] { Start("de"); });
    EXPECT_NE(log.find("Application::Create: missing Texts/it.xml\n"), std::string::npos) << log;
    // A frame still runs and the menu is up.
    Frame();
    EXPECT_TRUE(Application::Instance()->mainMenu.IsLoaded());
}

} // namespace
