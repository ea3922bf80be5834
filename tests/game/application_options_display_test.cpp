// "options.xml" against what the application makes of it: the window's size
// and mode, the option flags, the language, and the file written at exit.
// A display is needed for the desktop size; no window is created.
#include "foundation/ZoCore.h"
#include "game/Application.h"
#include "platform/ZoDisplay.h"
#include "platform/ZoMainWindow.h"
#include "support/LuaTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using zotest::CapturedLog;

namespace {

const char* const kDeclaration = "<?xml version=\"1.0\" ?>\n";
// The window's size when the options name none.
const int kInitialWidth = 960;
const int kInitialHeight = 640;
const int kDesktop = -1;

struct OptionsCase {
    const char* name;
    const char* file; // null: no options file
    int width;        // kDesktop: the desktop's
    int height;
    bool fullScreen;
    int musicOn, permanentHelp, inverseLook, compassLook;
    const char* language;
    const char* logged; // a part of what is printed, or ""
};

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

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Line(const char* element, const std::string& attributes) {
    return "<" + std::string(element) + " " + attributes + " />\n";
}

std::string Value(int v) {
    return "value=\"" + std::to_string(v) + "\"";
}

class ApplicationOptionsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ZoDisplay::DesktopSize(&desktopWidth, &desktopHeight)) << "no display";
    }
    void TearDown() override {
        if (Application::HasInstance())
            Application::DestroyInstance();
    }

    // Starts from the window and language the program has before the
    // options are read (a window left full screen and small by the case
    // before).
    static void ResetWindowAndLanguage() {
        ZoCore::Instance()->SetLanguage("en");
        ZoMainWindow* window = ZoMainWindow::Instance();
        window->SetFullScreen(true);
        window->SetSize(ZoVector3f32(64, 48, 0));
    }

    int desktopWidth = 0;
    int desktopHeight = 0;
};

TEST_F(ApplicationOptionsTest, OptionsFilesAgainstWhatIsUsedAndWritten) {
    for (const OptionsCase& c : kCases) {
        SCOPED_TRACE(c.name);
        zotest::ScopedHome home;
        const std::string folder = home.Path() + "/Documents/Veridane Part 2";
        fs::create_directories(folder);
        if (c.file)
            std::ofstream(folder + "/options.xml") << kDeclaration << c.file;
        ResetWindowAndLanguage();

        const std::string log = CapturedLog([] { Application::Instance(); });
        if (*c.logged)
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        else
            EXPECT_EQ(log, "");

        const Application* app = Application::Instance();
        const ZoVector3f32 size = ZoMainWindow::Instance()->SizeProperty();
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

        Application::DestroyInstance();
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
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"options.xml"});
}

} // namespace
