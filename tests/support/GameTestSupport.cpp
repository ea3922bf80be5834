/*
 * Builds a small game of the tests' own and starts the real application on it. The fixture writes
 * minimal GUI scripts into a temporary data folder that is also the working directory. WriteScene
 * adds a panorama, a description and a script under "3D/cs/". StartNewGame starts the application
 * once and then loads the game on each call, and Frame advances the fixture's manual clock before
 * every application frame. The helpers at the end read Lua globals and the saved XML back from the
 * temporary home folder.
 */
#include "support/GameTestSupport.h"

#include "foundation/ZoCore.h"
#include "gui/ZoAnimation.h"
#include "platform/ZoMainWindow.h"
#include "platform/ZoOpenGLContext.h"
#include "platform/ZoStartup.h"
#include "render/ZoRenderer.h"
#include "support/WarpTestFiles.h"

#include <lua.hpp>
#include <tinyxml.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

const char* const kOptions = "<?xml version=\"1.0\" ?>\n"
                             "<WindowResolution x=\"480\" y=\"320\" />\n"
                             "<FullScreen value=\"0\" />\n<MusicOn value=\"0\" />\n";

// The scenes each test scene leads to. Description turns each entry into exit elements.
const std::map<std::string, std::vector<std::string>> kExits = {
    {"Warp_0019", {"Warp_0020", "Warp_0022"}},
    {"Warp_0020", {"Warp_0019", "Warp_0021"}},
    {"Warp_0021", {"Warp_0020"}},
    {"Warp_0022", {"Warp_0019"}},
};

// One exit a neighbour, each on its own cell of face 0.
std::string Description(const std::string& name) {
    // Every description has one object with a marker. Scenes not listed in kExits get nothing
    // else.
    std::string xml = "<?xml version=\"1.0\" ?>\n<object name=\"ob\"><marker x=\"0\" y=\"0\" "
                      "z=\"500\"/></object>\n";
    int cell = 0;
    auto found = kExits.find(name);
    if (found == kExits.end())
        return xml;
    for (const std::string& target : found->second) {
        // "cs\\" in C++ writes one backslash. Warp_0019's first exit reads
        // linkedWarp="cs\Warp_0020.wp" on cell 0, and its exit to Warp_0022 is on cell 1.
        xml += "<exit linkedWarp=\"cs\\" + target +
               ".wp\" nbWarpBlock=\"8\"><marker x=\"0\" "
               "y=\"0\" z=\"-500\"/><block face=\"0\" offsetX=\"" +
               std::to_string(cell++) + "\" offsetY=\"0\"/></exit>\n";
    }
    return xml;
}

} // namespace

namespace zotest {

void StartApplication(const std::string& home, const std::string& options) {
    const std::string folder = home + "/Documents/Veridane Part 2";
    std::filesystem::create_directories(folder);
    // The options file is written before any part of the application is created.
    std::ofstream(folder + "/options.xml") << options;
    ZoCore::Instance()->SetLanguage("en");
    Application::Instance();
    ZoMainWindow* window = ZoMainWindow::Instance();
    // A failed assertion returns from this function only, so callers must check HasFatalFailure.
    ASSERT_TRUE(window->create());
    ZoOpenGLContext::Initialize(window->Handle());
    ASSERT_TRUE(ZoOpenGLContext::HasContext());
    // The renderer is initialised only after a context is known to exist.
    ZoRenderer::Instance()->Init();
    ZoStartup::StartInput(window);
    Application::Instance()->Create();
}

void StopApplication() {
    if (Application::HasInstance()) {
        // The GL context is made current again first, so any GL calls made while the application
        // is destroyed have a current context.
        ZoOpenGLContext::MakeCurrent();
        Application::DestroyInstance();
    }
    // The window is closed even when there is no application, as after a failed start.
    ZoMainWindow::Instance()->Close();
}

} // namespace zotest

// A dialog layout and two 100 ms animations that move its anchor from the bottom to the top and
// back.
const char* const kShortDialogLua = R"(
textStyle = '<color r="0" g="0" b="0"/>'
ZoButtonLayout{ name = "dialogLockButton", sizeType = Percent, size = {1, 1, 0},
    ZoButtonLayout{ name = "dialog", anchor = {0.5, 0, 0},
        ZoTextLayout{ name = "text" }, ZoSpriteLayout{ name = "avatar" } } }
ZoLayoutAnchorLinearAnimation{ name = "dialogAnimationUp", duration = 100,
    startValue = {0.5, 0, 0}, endValue = {0.5, 1, 0} }
ZoLayoutAnchorLinearAnimation{ name = "dialogAnimationDown", duration = 100,
    startValue = {0.5, 1, 0}, endValue = {0.5, 0, 0} }
)";

// The loops make 12 animations, one for each orientation, stage and plank, named like
// "landscapeClosePlancheHaut", each 100 ms long.
const char* const kShortTransitionLua = R"(
ZoLayout{ name = "rotationAnim", ZoLayout{ name = "plancheHaut" },
    ZoLayout{ name = "plancheBas" }, ZoLayout{ name = "center" } }
for _, v in ipairs({"landscape", "portrait"}) do
    for _, stage in ipairs({"Close", "Rotate", "Open"}) do
        for _, plank in ipairs({"PlancheHaut", "PlancheBas"}) do
            ZoLayoutPositionLinearAnimation{ name = v .. stage .. plank, duration = 100 }
        end
    end
end
)";

// The data folder is the working directory, so the game finds "GUI/..." and "3D/..." there.
GameWarpFixture::GameWarpFixture() : workingDir(data.Path()) {
    ZoAnimation::RestartClock(); // on this test's clock
    // The smallest GUI scripts that are loaded; WriteMenus replaces them with versions that have
    // buttons.
    data.WriteFile("GUI/RotationAnim.lua", "ZoLayout{ name = \"rotationAnim\" }");
    data.WriteFile("GUI/MainMenu.lua", "ZoLayout{ name = \"menu\" }");
    data.WriteFile(
        "GUI/InGame.lua",
        "ZoLayout{ name = \"inGame\", sizeType = Percent, size = {1, 1},\n"
        "  ZoSpriteLayout{ name = \"healthEmpty\" },\n"
        "  ZoSpriteLayout{ name = \"healthFull\", sizeType = Percent, size = {0.1, 1} },\n"
        "}\n");
}

void GameWarpFixture::WriteMenus() {
    data.WriteFile("GUI/RotationAnim.lua", kShortTransitionLua);
    // Each button gets an empty hit zone layout.
    const char* const button = "local function button(name)\n"
                               "  return ZoButtonLayout{ name = name, hitZone = ZoLayout{} }\n"
                               "end\n";
    data.WriteFile("GUI/MainMenu.lua",
                   std::string(button) +
                       "ZoLayout{ name = 'menu', button('newGameButton'),\n"
                       "  button('continueGameButton'), button('loadGameButton'),\n"
                       "  button('optionsButton'), button('quitButton') }\n");
    data.WriteFile("GUI/ConfirmNewGame.lua",
                   std::string(button) +
                       "ZoLayout{ name = 'confirm', button('yes'), button('no') }\n");
    data.WriteFile(
        "GUI/InGame.lua",
        std::string(button) +
            "ZoLayout{ name = 'inGame', button('helpButton'), button('mainMenuButton'),\n"
            "  ZoSpriteLayout{ name = 'healthEmpty' }, ZoSpriteLayout{ name = 'healthFull' } }\n");
}

void GameWarpFixture::TearDown() {
    zotest::StopApplication();
}

void GameWarpFixture::WriteScene(const std::string& name, const std::string& script) {
    // Built once and shared by every scene of every test in the process.
    static const std::string panorama = zotools::WarpFileBytes(zotest::MakeTestWarp("png", 1, 8));
    data.WriteFile("3D/cs/" + name + ".wp", panorama);
    data.WriteFile("3D/cs/" + name + ".xml", Description(name));
    data.WriteFile("3D/cs/" + name + ".lua", script);
}

void GameWarpFixture::StartNewGame() {
    if (!started) {
        zotest::StartApplication(home.Path(), kOptions);
        // Assertions in StartApplication return only from it, so a failure there is caught here
        // and the game is not loaded.
        if (HasFatalFailure())
            return;
        // Later calls skip the start and only initialise and load the game again.
        started = true;
    }
    Application* app = Application::Instance();
    app->gameWarp.Init(&app->orientationLayout, &app->rotationAnim);
    ASSERT_TRUE(app->gameWarp.Load("save.xml"));
}

void GameWarpFixture::Frame(uint64_t step) {
    clock.Advance(step);
    Application::Instance()->Frame();
}

void GameWarpFixture::RunLua(const std::string& code) {
    ZoLuaContext& context = Game().context;
    lua_State* L = context.State();
    // A syntax error becomes a non-fatal failure. Its message is popped, so the Lua stack is left
    // as it was.
    if (luaL_loadstring(L, code.c_str()) != 0) {
        ADD_FAILURE() << lua_tostring(L, -1);
        lua_pop(L, 1);
        return;
    }
    // Called with no arguments and no results.
    context.Call(0, 0);
}

std::string GameWarpFixture::Trace() {
    const ZoVariant trace = Game().context.Global("trace");
    // A global of any kind other than string gives "".
    return trace.GetKind() == ZoVariant::STRING ? trace.String().CStr() : "";
}

std::string GameWarpFixture::SavedElement(const std::string& file, const char* element) {
    TiXmlDocument document;
    const std::string path = home.Path() + "/Documents/Veridane Part 2/" + file;
    // "unreadable" and "missing" let a test's expected text show which step failed.
    if (!document.LoadFile(path.c_str()))
        return "unreadable";
    const TiXmlElement* found = document.FirstChildElement(element);
    if (!found)
        return "missing";
    TiXmlPrinter compact;
    // Stream printing puts the element on one line with no indentation, so it can be compared as a
    // plain string.
    compact.SetStreamPrinting();
    found->Accept(&compact);
    return compact.Str();
}

std::string GameWarpFixture::SavedScene() {
    TiXmlDocument document;
    const std::string path = home.Path() + "/Documents/Veridane Part 2/save.xml";
    if (!document.LoadFile(path.c_str()))
        return "";
    const TiXmlElement* warp = document.FirstChildElement("WarpName");
    // The scene's name is the name attribute of the top-level WarpName element. It is empty when
    // that element or attribute is absent or the file cannot be read.
    const char* name = warp ? warp->Attribute("name") : nullptr;
    return name ? name : "";
}
