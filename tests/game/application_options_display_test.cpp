// "options.xml" against what the application makes of it: the window's size
// and mode, the option flags, the language, and the file written at exit.
// A display is needed for the desktop size; no window is created. Also the
// command line against the file.
#include "foundation/ZoCore.h"
#include "game/Application.h"
#include "platform/ZoCommandLine.h"
#include "platform/ZoDisplay.h"
#include "platform/ZoMainWindow.h"
#include "support/LuaTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tinyxml.h>

namespace fs = std::filesystem;
using zotest::CapturedLog;

namespace {

// Starts every options file the tests write and every file they expect to be written.
const char* const kDeclaration = "<?xml version=\"1.0\" ?>\n";
// The window's size when the options name none.
const int kInitialWidth = 960;
const int kInitialHeight = 640;
// Marks a size taken from the desktop; the test resolves it with ZoDisplay::DesktopSize.
const int kDesktop = -1;

// One options file, the values the application must use from it, and the file it must write at
// exit.
struct OptionsCase {
    const char* name;
    const char* file; // null: no options file
    int width;        // kDesktop: the desktop's
    int height;
    bool fullScreen;
    int musicOn, permanentHelp, inverseLook, compassLook;
    const char* language;
    // An empty string means the log must be empty, not merely lacking some text.
    const char* logged; // a part of what is printed, or ""
};

// Worked cases: a MusicOn of 2 gives 1, and -1 or "yes" give 0. Flags without a value keep the
// defaults 1, 1, 0, 0. For repeated elements the later MusicOn wins but the first Language does.
// An x of -5 leaves the width at 960 while y=300 is used. An unparsable file is treated as a first
// run: full screen at the desktop's size.
const OptionsCase kCases[] = {
    {"first run", nullptr, kDesktop, kDesktop, true, 1, 1, 0, 0, "en", ""},
    {"full screen wins over the resolution",
     "<WindowResolution x=\"800\" y=\"600\" /><FullScreen value=\"1\" />", kDesktop, kDesktop, true,
     1, 1, 0, 0, "en", ""},
    {"windowed", "<WindowResolution x=\"800\" y=\"600\" /><FullScreen value=\"0\" />", 800, 600,
     false, 1, 1, 0, 0, "en", ""},
    {"music 2", "<MusicOn value=\"2\" />", kInitialWidth, kInitialHeight, false, 1, 1, 0, 0, "en",
     ""},
    {"music 0", "<MusicOn value=\"0\" />", kInitialWidth, kInitialHeight, false, 0, 1, 0, 0, "en",
     ""},
    {"music -1", "<MusicOn value=\"-1\" />", kInitialWidth, kInitialHeight, false, 0, 1, 0, 0, "en",
     ""},
    {"music yes", "<MusicOn value=\"yes\" />", kInitialWidth, kInitialHeight, false, 0, 1, 0, 0,
     "en", ""},
    {"flags without value keep theirs", "<MusicOn /><PermanentHelp /><InverseLook />",
     kInitialWidth, kInitialHeight, false, 1, 1, 0, 0, "en", ""},
    {"every flag",
     "<PermanentHelp value=\"0\" /><InverseLook value=\"1\" /><compassLook value=\"1\" />",
     kInitialWidth, kInitialHeight, false, 1, 0, 1, 1, "en", ""},
    {"names are case-sensitive", "<musicon value=\"0\" /><LANGUAGE value=\"fr\" />", kInitialWidth,
     kInitialHeight, false, 1, 1, 0, 0, "en", ""},
    {"the later music wins", "<MusicOn value=\"0\" /><MusicOn value=\"1\" />", kInitialWidth,
     kInitialHeight, false, 1, 1, 0, 0, "en", ""},
    {"the first language wins", "<Language value=\"fr\" /><Language value=\"es\" />", kInitialWidth,
     kInitialHeight, false, 1, 1, 0, 0, "fr", ""},
    {"language with region", "<Language value=\"pt_BR\" />", kInitialWidth, kInitialHeight, false,
     1, 1, 0, 0, "pt_BR", ""},
    {"hostile language", "<Language value=\"../../../etc/passwd\" />", kInitialWidth,
     kInitialHeight, false, 1, 1, 0, 0, "en", "Unusable language code"},
    {"language too long", "<Language value=\"english\" />", kInitialWidth, kInitialHeight, false, 1,
     1, 0, 0, "en", "Unusable language code"},
    {"sizes that are not positive", "<WindowResolution x=\"-5\" y=\"300\" />", kInitialWidth, 300,
     false, 1, 1, 0, 0, "en", ""},
    {"unparsable: as a first run", "<MusicOn value=\"0\" /><FullScreen", kDesktop, kDesktop, true,
     1, 1, 0, 0, "en", "Failed to load file \""},
};

// The whole file as one string; a missing file gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// For example, Line("MusicOn", Value(1)) gives <MusicOn value="1" />, followed by a newline.
std::string Line(const char* element, const std::string& attributes) {
    return "<" + std::string(element) + " " + attributes + " />\n";
}

// Bools pass through here as 0 or 1.
std::string Value(int v) {
    return "value=\"" + std::to_string(v) + "\"";
}

class ApplicationOptionsTest : public testing::Test {
protected:
    void SetUp() override {
        // Without a display there is no desktop size to compare against, so the test stops here.
        ASSERT_TRUE(ZoDisplay::DesktopSize(&desktopWidth, &desktopHeight)) << "no display";
    }
    void TearDown() override {
        // Destroys any application an assertion left alive, so its options file is written before
        // the home goes away.
        if (Application::HasInstance())
            Application::DestroyInstance();
    }

    // Starts from the window and language the program has before the
    // options are read (a window left full screen and small by the case
    // before).
    static void ResetWindowAndLanguage() {
        ZoCore::Instance()->SetLanguage("en");
        ZoMainWindow* window = ZoMainWindow::Instance();
        // Full screen at 64 x 48 is a state no case expects, so every expected size must come from
        // the options and not from the case before.
        window->SetFullScreen(true);
        window->SetSize(ZoVector3f32(64, 48, 0));
    }

    // The program's folder in the documents under `home`, holding `file` as
    // "options.xml" (none for null); the window and language reset.
    static std::string PrepareHome(const zotest::ScopedHome& home, const char* file) {
        const std::string folder = home.Path() + "/Documents/Veridane Part 2";
        fs::create_directories(folder);
        // A null file leaves the folder empty, as on a first run.
        if (file)
            std::ofstream(folder + "/options.xml") << kDeclaration << file;
        ResetWindowAndLanguage();
        return folder;
    }

    int desktopWidth = 0;
    int desktopHeight = 0;
};

TEST_F(ApplicationOptionsTest, OptionsFilesAgainstWhatIsUsedAndWritten) {
    for (const OptionsCase& c : kCases) {
        SCOPED_TRACE(c.name);
        zotest::ScopedHome home;
        const std::string folder = PrepareHome(home, c.file);

        // The first Instance() call creates the application, which reads the options; only its
        // output is captured.
        const std::string log = CapturedLog([] { Application::Instance(); });
        if (*c.logged)
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        else
            EXPECT_EQ(log, "");

        const Application* app = Application::Instance();
        const ZoVector3f32 size = ZoMainWindow::Instance()->SizeProperty();
        // kDesktop rows resolve to the desktop's real size.
        const int width = c.width == kDesktop ? desktopWidth : c.width;
        const int height = c.height == kDesktop ? desktopHeight : c.height;
        EXPECT_EQ(int(size.x), width);
        EXPECT_EQ(int(size.y), height);
        EXPECT_EQ(ZoMainWindow::Instance()->IsFullScreen(), c.fullScreen);
        EXPECT_EQ(app->MusicOn, c.musicOn);
        EXPECT_EQ(app->PermanentHelp, c.permanentHelp);
        EXPECT_EQ(app->InverseLook, c.inverseLook);
        EXPECT_EQ(app->compassLook, c.compassLook);
        EXPECT_EQ(ZoCore::Instance()->Language(), c.language);

        // Destruction writes options.xml.
        Application::DestroyInstance();
        // The exact text written: fixed element order and one element per line. A full-screen run
        // stores the desktop's size as its resolution.
        const std::string expected =
            kDeclaration + Line("GameVersion", "major=\"1\" minor=\"0\"") +
            Line("WindowResolution",
                 "x=\"" + std::to_string(width) + "\" y=\"" + std::to_string(height) + "\"") +
            Line("FullScreen", Value(c.fullScreen)) + Line("MusicOn", Value(c.musicOn)) +
            Line("PermanentHelp", Value(c.permanentHelp)) +
            Line("InverseLook", Value(c.inverseLook)) + Line("compassLook", Value(c.compassLook)) +
            Line("Language", "value=\"" + std::string(c.language) + "\"");
        EXPECT_EQ(ReadAll(folder + "/options.xml"), expected);
    }
}

// The file is replaced in one step: nothing but the options file and the
// log remain in the folder.
TEST_F(ApplicationOptionsTest, WritingLeavesNoTemporaryFile) {
    zotest::ScopedHome home;
    const std::string folder = home.Path() + "/Documents/Veridane Part 2";
    fs::create_directories(folder);
    std::ofstream(folder + "/options.xml") << kDeclaration << "<MusicOn value=\"0\" />";
    ResetWindowAndLanguage();
    Application::Instance();
    Application::DestroyInstance();
    std::vector<std::string> names;
    // Lists the folder after the write.
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The listing must be options.xml alone.
    EXPECT_EQ(names, std::vector<std::string>{"options.xml"});
}

// The command line against the options file: what the run uses, and what
// the file holds after it, with and without the player changing the choice
// in the game (Alt+Enter, another language). A window is described as
// "WxH" or "full" (full screen at the desktop's size), then the language.
enum PlayerAction { NOTHING, ALT_ENTER, PICK_ITALIAN };

// run and written use the "WxH" or "full" form, followed by the language, as produced by
// DescribeRun and DescribeFile.
struct OverrideCase {
    const char* name;
    const char* file; // null: no options file (a first run)
    const char* arguments;
    PlayerAction action;
    const char* run; // after the action
    const char* written;
};

const char* const kWindowed800 =
    "<WindowResolution x=\"800\" y=\"600\" /><FullScreen value=\"0\" /><Language value=\"fr\" />";
const char* const kFullScreenFr = "<FullScreen value=\"1\" /><Language value=\"fr\" />";

// For example, --fullscreen runs at full screen but the file keeps 800x600; after Alt+Enter the
// player's choice is written instead. --windowed on a first run gives 960x640 for the run, while
// the file records full screen.
const OverrideCase kOverrideCases[] = {
    {"nothing given", kWindowed800, "", NOTHING, "800x600 fr", "800x600 fr"},
    {"--fullscreen for one run", kWindowed800, "--fullscreen", NOTHING, "full fr", "800x600 fr"},
    {"--windowed WxH for one run", kFullScreenFr, "--windowed 640x480", NOTHING, "640x480 fr",
     "full fr"},
    {"--windowed takes the file's windowed size", kWindowed800, "--windowed", NOTHING, "800x600 fr",
     "800x600 fr"},
    {"--windowed on a first run: 960 x 640", nullptr, "--windowed", NOTHING, "960x640 en",
     "full en"},
    {"Alt+Enter after --windowed is the player's choice", kWindowed800, "--windowed 1024x768",
     ALT_ENTER, "full fr", "full fr"},
    {"Alt+Enter back from --fullscreen: the file's windowed size", kWindowed800, "--fullscreen",
     ALT_ENTER, "800x600 fr", "800x600 fr"},
    {"Alt+Enter from a full-screen file: 960 x 640", kFullScreenFr, "", ALT_ENTER, "960x640 fr",
     "960x640 fr"},
    {"--lang for one run", kWindowed800, "--lang de", NOTHING, "800x600 de", "800x600 fr"},
    {"a language picked in the game is kept", kWindowed800, "--lang de", PICK_ITALIAN, "800x600 it",
     "800x600 it"},
};

// "full" for full screen at the desktop's size, "full at WxH" for full screen at any other size,
// otherwise "WxH"; then the current language, e.g. "800x600 fr".
std::string DescribeRun(int desktopWidth, int desktopHeight) {
    ZoMainWindow* window = ZoMainWindow::Instance();
    const ZoVector3f32 size = window->SizeProperty();
    const bool atDesktop = int(size.x) == desktopWidth && int(size.y) == desktopHeight;
    std::string text = std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
    if (window->IsFullScreen())
        text = atDesktop ? "full" : "full at " + text;
    return text + " " + ZoCore::Instance()->Language().CStr();
}

// The same description of what the options file holds.
std::string DescribeFile(const std::string& file, int desktopWidth, int desktopHeight) {
    // Missing elements leave their values at 0, so a file without a resolution reads "0x0"; a
    // missing Language leaves only the trailing space.
    TiXmlDocument document;
    document.Parse(file.c_str());
    int x = 0, y = 0, full = 0;
    if (const TiXmlElement* e = document.FirstChildElement("WindowResolution")) {
        e->QueryIntAttribute("x", &x);
        e->QueryIntAttribute("y", &y);
    }
    if (const TiXmlElement* e = document.FirstChildElement("FullScreen"))
        e->QueryIntAttribute("value", &full);
    const TiXmlElement* language = document.FirstChildElement("Language");
    std::string text = std::to_string(x) + "x" + std::to_string(y);
    if (full)
        text = x == desktopWidth && y == desktopHeight ? "full" : "full at " + text;
    return text + " " +
           (language && language->Attribute("value") ? language->Attribute("value") : "");
}

TEST_F(ApplicationOptionsTest, CommandLineWinsForTheRunAndIsNotWrittenBack) {
    for (const OverrideCase& c : kOverrideCases) {
        SCOPED_TRACE(c.name);
        zotest::ScopedHome home;
        const std::string folder = PrepareHome(home, c.file);
        // Reset before each case, since a previous case can change it; the rows expecting 960x640
        // depend on this value.
        ZoMainWindow::Instance()->windowedSize = ZoVector3f32(960, 640, 0);
        const ZoCommandLine::Result command = ZoCommandLine::Parse(zotest::SplitWords(c.arguments));
        // Every row's arguments must parse into a normal run; the parse error is shown otherwise.
        ASSERT_EQ(command.outcome, ZoCommandLine::RUN) << command.error;

        // The overrides are applied after Instance() has read the file, so they take precedence
        // over it for this run.
        Application::Instance()->overrides.Apply(command.options);
        if (c.action == ALT_ENTER)
            ZoMainWindow::Instance()->ToggleFullScreen();
        else if (c.action == PICK_ITALIAN)
            ZoCore::Instance()->SetLanguage("it");
        EXPECT_EQ(DescribeRun(desktopWidth, desktopHeight), c.run);

        Application::DestroyInstance();
        // Destruction has written the file; what it holds may differ from the run.
        EXPECT_EQ(DescribeFile(ReadAll(folder + "/options.xml"), desktopWidth, desktopHeight),
                  c.written);
    }
}

} // namespace
