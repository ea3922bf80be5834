// The command line against "options.xml": what the run uses, and what the
// file holds after it, with and without the player changing the choice in
// the game (Alt+Enter, another language). A display is needed for the
// desktop size; no window is created.
#include "foundation/ZoCore.h"
#include "game/Application.h"
#include "platform/ZoCommandLine.h"
#include "platform/ZoDisplay.h"
#include "platform/ZoMainWindow.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Marks a width or height as the desktop's; Width and Height swap it for the size SetUp reads from
// the display, so one case table works on any screen.
const int kDesktop = -1;

// The run field is checked against the main window while the application lives; the written field
// is searched for in options.xml after the application is destroyed.
struct Window {
    int width; // kDesktop: the desktop's
    int height;
    bool fullScreen;
};

// Done after the overrides are applied and before the run's window is checked, so the player's
// choice acts on the overridden state.
enum PlayerAction { NOTHING, ALT_ENTER, PICK_ITALIAN };

// A null file means no options.xml exists; the test then expects the defaults the loop sets each
// time, language "en" and a 960 x 640 windowed size.
struct OverrideCase {
    const char* name;
    const char* file; // null: no options file (a first run)
    const char* arguments;
    PlayerAction action;
    Window run; // after the action
    const char* runLanguage;
    Window written;
    const char* writtenLanguage;
};

const char* const kWindowed800 =
    "<WindowResolution x=\"800\" y=\"600\" /><FullScreen value=\"0\" />"
    "<Language value=\"fr\" />";
// Holds no WindowResolution, so the cases that leave full screen from it expect the 960 x 640
// windowed size set in the loop.
const char* const kFullScreen = "<FullScreen value=\"1\" /><Language value=\"fr\" />";

// For example, "--windowed 640x480" over kFullScreen runs at 640 x 480 but leaves the file at the
// desktop size in full screen, while Alt+Enter or picking Italian is written back.
const OverrideCase kCases[] = {
    {"nothing given", kWindowed800, "", NOTHING, {800, 600, false}, "fr", {800, 600, false}, "fr"},
    {"--fullscreen for one run",
     kWindowed800,
     "--fullscreen",
     NOTHING,
     {kDesktop, kDesktop, true},
     "fr",
     {800, 600, false},
     "fr"},
    {"--windowed WxH for one run",
     kFullScreen,
     "--windowed 640x480",
     NOTHING,
     {640, 480, false},
     "fr",
     {kDesktop, kDesktop, true},
     "fr"},
    {"--windowed takes the file's windowed size",
     kWindowed800,
     "--windowed",
     NOTHING,
     {800, 600, false},
     "fr",
     {800, 600, false},
     "fr"},
    {"--windowed on a first run: 960 x 640",
     nullptr,
     "--windowed",
     NOTHING,
     {960, 640, false},
     "en",
     {kDesktop, kDesktop, true},
     "en"},
    {"Alt+Enter after --windowed is the player's choice",
     kWindowed800,
     "--windowed 1024x768",
     ALT_ENTER,
     {kDesktop, kDesktop, true},
     "fr",
     {kDesktop, kDesktop, true},
     "fr"},
    {"Alt+Enter back from --fullscreen: the file's windowed size",
     kWindowed800,
     "--fullscreen",
     ALT_ENTER,
     {800, 600, false},
     "fr",
     {800, 600, false},
     "fr"},
    {"Alt+Enter from a full-screen file: 960 x 640",
     kFullScreen,
     "",
     ALT_ENTER,
     {960, 640, false},
     "fr",
     {960, 640, false},
     "fr"},
    {"--lang for one run",
     kWindowed800,
     "--lang de",
     NOTHING,
     {800, 600, false},
     "de",
     {800, 600, false},
     "fr"},
    {"a language picked in the game is kept",
     kWindowed800,
     "--lang de",
     PICK_ITALIAN,
     {800, 600, false},
     "it",
     {800, 600, false},
     "it"},
};

// Splits on any whitespace; an empty line gives no words, which is how the "nothing given" case
// reaches Parse.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    std::string word;
    while (stream >> word)
        words.push_back(word);
    return words;
}

// Reads the whole file into one string so that a search can span its lines.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class OptionOverridesTest : public testing::Test {
protected:
    // Without a display the desktop size is unknown and kDesktop cannot be resolved, so the test
    // stops here.
    void SetUp() override {
        ASSERT_TRUE(ZoDisplay::DesktopSize(&desktopWidth, &desktopHeight)) << "no display";
    }
    // Destroys an application left alive when a failed assertion leaves the loop before
    // DestroyInstance.
    void TearDown() override {
        if (Application::HasInstance())
            Application::DestroyInstance();
    }

    void ExpectWindow(const Window& expected) {
        ZoMainWindow* window = ZoMainWindow::Instance();
        const ZoVector3f32 size = window->SizeProperty();
        EXPECT_EQ(int(size.x), Width(expected));
        EXPECT_EQ(int(size.y), Height(expected));
        EXPECT_EQ(window->IsFullScreen(), expected.fullScreen);
    }
    // {800, 600, false} gives WindowResolution x="800" y="600", a newline, then FullScreen
    // value="0", in the exact form the file is expected to hold.
    std::string WrittenWindow(const Window& w) {
        return "<WindowResolution x=\"" + std::to_string(Width(w)) + "\" y=\"" +
               std::to_string(Height(w)) + "\" />\n<FullScreen value=\"" +
               (w.fullScreen ? "1" : "0") + "\" />";
    }
    int Width(const Window& w) const { return w.width == kDesktop ? desktopWidth : w.width; }
    int Height(const Window& w) const { return w.height == kDesktop ? desktopHeight : w.height; }

    int desktopWidth = 0;
    int desktopHeight = 0;
};

TEST_F(OptionOverridesTest, CommandLineWinsForTheRunAndIsNotWrittenBack) {
    for (const OverrideCase& c : kCases) {
        SCOPED_TRACE(c.name);
        zotest::ScopedHome home;
        const std::string folder = home.Path() + "/Documents/Veridane Part 2";
        std::filesystem::create_directories(folder);
        if (c.file)
            std::ofstream(folder + "/options.xml") << "<?xml version=\"1.0\" ?>\n" << c.file;
        // ZoCore and the main window are shared by every case, so the language and windowed size
        // are reset before each one.
        ZoCore::Instance()->SetLanguage("en");
        ZoMainWindow::Instance()->windowedSize = ZoVector3f32(960, 640, 0);
        const ZoCommandLine::Result command = ZoCommandLine::Parse(Words(c.arguments));
        ASSERT_EQ(command.outcome, ZoCommandLine::RUN) << command.error;

        // Applies the parsed options to the application, creating it if needed, after options.xml
        // for this case has been written.
        Application::Instance()->overrides.Apply(command.options);
        if (c.action == ALT_ENTER)
            ZoMainWindow::Instance()->ToggleFullScreen();
        else if (c.action == PICK_ITALIAN)
            ZoCore::Instance()->SetLanguage("it");
        ExpectWindow(c.run);
        EXPECT_EQ(ZoCore::Instance()->Language(), c.runLanguage);

        // The test expects options.xml to hold the new values only after this, so the file is read
        // afterwards and not before.
        Application::DestroyInstance();
        const std::string written = ReadAll(folder + "/options.xml");
        // Searched for rather than compared, since the file holds other elements besides these.
        EXPECT_NE(written.find(WrittenWindow(c.written)), std::string::npos) << written;
        EXPECT_NE(written.find("<Language value=\"" + std::string(c.writtenLanguage) + "\" />"),
                  std::string::npos)
            << written;
    }
}

} // namespace
