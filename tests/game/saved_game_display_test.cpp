// Saved games in a real game: what a save holds and in which order, what a
// load believes from a file players may have shared, and what the main menu
// does with a file it cannot use.
#include "support/GameTestSupport.h"

#include "gui/ZoButtonLayout.h"
#include "platform/ZoFile.h"
#include "support/LuaTestSupport.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using zotest::CapturedLog;

namespace {

const char* const kSaveDir = "/Documents/Veridane Part 2/";

// The top-level elements of a saved game: "Element name=value ..." per
// element, globals keyed by their name so that the table's order does not
// matter, everything else in file order.
struct ParsedSave {
    std::vector<std::string> order;
    std::map<std::string, std::string> globals;
};

std::string Attributes(const TiXmlElement& element) {
    std::string text = element.ValueStr();
    for (const TiXmlAttribute* a = element.FirstAttribute(); a; a = a->Next())
        text += std::string(" ") + a->Name() + "=" + a->Value();
    for (const TiXmlElement* child = element.FirstChildElement(); child;
         child = child->NextSiblingElement())
        text += " (" + Attributes(*child) + ")";
    return text;
}

ParsedSave Parse(const std::string& text) {
    TiXmlDocument document;
    document.Parse(text.c_str());
    ParsedSave parsed;
    for (const TiXmlElement* e = document.FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string kind = e->ValueStr();
        if (kind == "Boolean" || kind == "Number" || kind == "String")
            parsed.globals[e->Attribute("name")] = kind + "=" + e->Attribute("value");
        else
            parsed.order.push_back(Attributes(*e));
    }
    return parsed;
}

class SavedGameTest : public GameWarpFixture {
protected:
    // A game played and left: the main menu is on screen.
    Application* AtTheMainMenu() {
        WriteMenus();
        WriteScene(kA, "");
        StartNewGame();
        Game().Shutdown();
        Application* app = Application::Instance();
        app->mainMenu.Load();
        return app;
    }
    std::string SavePath(const std::string& name) { return home.Path() + kSaveDir + name; }
    void WriteSave(const std::string& name, const std::string& text) {
        ZoFile::DeleteFile(ZoString(("Backup/" + name).c_str()));
        std::ofstream(SavePath(name), std::ios::binary) << text;
    }
    std::string ReadSave(const std::string& name) {
        std::ifstream file(SavePath(name), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The game ended (saving itself), `text` written as `name`, and a game
    // started from it.
    bool LoadInto(const std::string& name, const std::string& text, std::string* log = nullptr) {
        GameWarp& game = Game();
        game.Shutdown();
        WriteSave(name, text);
        Application* app = Application::Instance();
        game.Init(&app->orientationLayout, &app->rotationAnim);
        bool loaded = false;
        const std::string logged = CapturedLog([&] { loaded = game.Load(name.c_str()); });
        if (log)
            *log = logged;
        return loaded;
    }
};

const char* const kRichSave =
    "<?xml version=\"1.0\" ?>\n"
    "<GameVersion major=\"1\" minor=\"0\" />\n"
    "<Dialog><Played id=\"Zz\" /><Played id=\"Ab\" /></Dialog>\n"
    "<WarpName name=\"3D/cs/Warp_0020.wp\" />\n"
    "<Orientation x=\"400\" y=\"-30.5\" />\n"
    "<Music path=\"Sounds/Musiques/M_Theme_bc.ogg\" />\n"
    "<HealthValue value=\"0.25\" />\n"
    "<PlayedTime value=\"3600.125\" />\n"
    "<PuzzleDisjoncteur State=\"37\" />\n"
    "<Boolean name=\"doorOpen\" value=\"2\" />\n"
    "<Boolean name=\"lampLit\" value=\"0\" />\n"
    "<Number name=\"tenth\" value=\"0.1\" />\n"
    "<Number name=\"third\" value=\"0.33333333333333331\" />\n"
    "<String name=\"note\" value=\"&lt;a &amp; b&gt; &quot;c&quot;\" />\n";

// A rich saved game goes in and comes out as the same game: the flags and
// numbers as the scripts see them, the orientation confined, the sections in
// the file's order.
TEST_F(SavedGameTest, ARichGameComesBackAsTheSameGame) {
    WriteScene(kA, "");
    WriteScene(kB, "");
    StartNewGame();
    ASSERT_TRUE(LoadInto("5.xml", kRichSave));
    GameWarp& game = Game();
    EXPECT_EQ(game.CurrentPath(), ZoString(kBPath));
    bool flag = false;
    EXPECT_TRUE(game.context.GlobalBool("doorOpen", flag) && flag);
    EXPECT_EQ(game.context.Global("tenth").F64(), 0.1);
    EXPECT_EQ(game.context.Global("third").F64(), 1.0 / 3.0);
    RunLua("tiny = 5e-324 big = 2^53 + 1 t = {1} f = print");
    ASSERT_TRUE(game.Save("6.xml"));

    const ParsedSave saved = Parse(ReadSave("6.xml"));
    const std::vector<std::string> expected = {
        "GameVersion major=1 minor=0",
        "Inventory (YsoldeDressable value=1) (AurelDressable value=0) "
        "(MonkDressable value=0) (WartVisible value=0) (ZoomInventory)",
        "DocumentsBrowser",
        "Dialog (Played id=Ab) (Played id=Zz)",
        "Diary (Page id=EmptyLeft) (Page id=EmptyRight)",
        "Recipies (Page id=EmptyLeft) (Page id=EmptyRight)",
        "Cooking",
        "WarpName name=3D/cs/Warp_0020.wp",
        "Orientation x=0.000000 y=-30.500000",
        "Music path=Sounds/Musiques/M_Theme_bc.ogg",
        "HealthValue value=0.250000",
        "PuzzleDisjoncteur State=37",
    };
    ASSERT_EQ(saved.order.size(), expected.size() + 1);
    for (size_t i = 0, j = 0; i < saved.order.size(); ++i) {
        if (saved.order[i].rfind("PlayedTime value=", 0) == 0) {
            EXPECT_EQ(i, 11u) << "the played time stands before the breaker word";
            EXPECT_NEAR(std::stod(saved.order[i].substr(17)), 3600.125, 5.0);
            continue;
        }
        EXPECT_EQ(saved.order[i], expected[j++]);
    }
    EXPECT_EQ(saved.globals.at("doorOpen"), "Boolean=1");
    EXPECT_EQ(saved.globals.at("lampLit"), "Boolean=0");
    EXPECT_EQ(saved.globals.at("tenth"), "Number=0.100000");
    EXPECT_EQ(saved.globals.at("third"), "Number=0.33333333333333331");
    EXPECT_EQ(saved.globals.at("tiny"), "Number=4.9406564584124654e-324");
    EXPECT_EQ(saved.globals.at("big"), "Number=9007199254740992.000000");
    EXPECT_EQ(saved.globals.at("note"), "String=<a & b> \"c\"");
    EXPECT_EQ(saved.globals.count("t") + saved.globals.count("f"), 0u);
    EXPECT_EQ(saved.globals.count("_VERSION"), 1u);
}

struct HostileCase {
    const char* name;
    std::string save;
    // Refused: no game; otherwise the game runs with the API intact.
    bool refused;
};

std::string Warp(const std::string& name) {
    return "<WarpName name=\"" + name + "\" />";
}

class HostileSaveTest : public SavedGameTest, public testing::WithParamInterface<HostileCase> {};

// A shared save that names files outside the data, replaces the script API
// or is shaped to exhaust the program is refused or confined; the file stays
// and the game can start again.
TEST_P(HostileSaveTest, IsRefusedOrConfined) {
    WriteScene(kA, "");
    StartNewGame();
    std::string log;
    const bool loaded = LoadInto("save.xml", GetParam().save, &log);
    EXPECT_EQ(loaded, !GetParam().refused) << log;
    EXPECT_FALSE(log.empty());
    GameWarp& game = Game();
    if (loaded) {
        RunLua("api = type(ChangeWarp) .. type(os) .. type(print) .. type(string.format)");
        EXPECT_STREQ(game.context.Global("api").String().CStr(), "functiontablefunctionfunction");
        EXPECT_EQ(game.CurrentPath(), ZoString(kAPath));
    } else {
        EXPECT_EQ(game.CurrentWarp(), nullptr);
        game.Shutdown();
        EXPECT_EQ(ReadSave("save.xml"), GetParam().save) << "the player's file is kept";
    }
    game.Shutdown();
    ZoFile::DeleteFile("Backup/save.xml");
    game.Init(&Application::Instance()->orientationLayout, &Application::Instance()->rotationAnim);
    ASSERT_TRUE(game.Load("save.xml"));
    EXPECT_EQ(game.CurrentPath(), ZoString(kAPath));
}

std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<Inventory>";
    for (int i = 0; i < depth; ++i)
        text += "</Inventory>";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Saves, HostileSaveTest,
    testing::Values(
        HostileCase{"AbsoluteScene", Warp("/etc/passwd"), true},
        HostileCase{"ParentSteps", Warp("3D/../../../etc/passwd"), true},
        HostileCase{"Backslashes", Warp("3D\\cs\\..\\..\\x.wp"), true},
        HostileCase{"DriveLetter", Warp("C:/Windows/x.wp"), true},
        HostileCase{"DocumentsFolder", Warp("Backup/save.xml"), true},
        HostileCase{"MissingScene", Warp("3D/cs/Warp_0099.wp"), true},
        HostileCase{"MusicOutside", "<Music path=\"../../x.ogg\" />", true},
        HostileCase{"Unparsable", "<WarpName name=\"3D/cs/Warp_0019.wp\"", true},
        HostileCase{"Truncated", "<Inventory><Page><Slot><Obj", true},
        HostileCase{"TenMegabyteString",
                    "<String name=\"s\" value=\"" + std::string(10u << 20, 'x') + "\" />", true},
        HostileCase{"DeepNesting", Nested(100000), true},
        HostileCase{"ApiNames",
                    "<String name=\"ChangeWarp\" value=\"x\" /><Number name=\"os\" value=\"1\" />"
                    "<Boolean name=\"print\" value=\"1\" /><String name=\"string\" value=\"\" />",
                    false},
        HostileCase{"NumericName",
                    "<Number name=\"1\" value=\"2\" /><String name=\"\" value=\"\" />", false}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// The continue button on a file that cannot be used: the menu comes back,
// the file is kept, and no scene was entered.
TEST_F(SavedGameTest, ContinueOnAnUnreadableSaveComesBackToTheMenu) {
    Application* app = AtTheMainMenu();
    const std::string broken = "<GameVersion major=\"1\"><WarpName";
    WriteSave("save.xml", broken);
    app->mainMenu.ButtonLayout("continueGameButton")->onValidated.Call();
    const std::string log = CapturedLog([&] {
        for (int i = 0; i < 40; ++i)
            Frame();
    });
    EXPECT_NE(log.find("Failed to load file"), std::string::npos) << log;
    EXPECT_FALSE(Game().IsStarted());
    EXPECT_TRUE(app->mainMenu.IsLoaded());
    EXPECT_EQ(ReadSave("save.xml"), broken);
}

// A new game asks whenever any of the twelve files exists, and deletes them
// only on "yes".
TEST_F(SavedGameTest, NewGameAsksOverAnySaveAndDeletesOnlyOnYes) {
    Application* app = AtTheMainMenu();
    ZoFile::DeleteFile("Backup/save.xml");
    WriteSave("7.xml", "<PlayedTime value=\"1\" />");
    app->mainMenu.ButtonLayout("newGameButton")->onValidated.Call();
    ASSERT_TRUE(app->mainMenu.confirmNewGame.Shown()) << "a story save alone asks too";
    app->mainMenu.confirmNewGame.gui.ButtonLayout("no")->onValidated.Call();
    EXPECT_TRUE(ZoFile::Exists("Backup/7.xml"));
    EXPECT_FALSE(app->rotationAnim.IsRunning());

    for (const char* name : {"save.xml", "0.xml", "10.xml"})
        WriteSave(name, "<PlayedTime value=\"1\" />");
    app->mainMenu.ButtonLayout("newGameButton")->onValidated.Call();
    app->mainMenu.confirmNewGame.gui.ButtonLayout("yes")->onValidated.Call();
    for (const char* name : {"Backup/save.xml", "Backup/0.xml", "Backup/7.xml", "Backup/10.xml"})
        EXPECT_FALSE(ZoFile::Exists(name)) << name;
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_TRUE(Game().IsStarted());
}

// Scripts save story slots by file name only.
TEST_F(SavedGameTest, ScriptsSaveSlotsButNothingOutsideTheSaveFolder) {
    WriteScene(kA, "function OnWarpEnter()\n"
                   "  SaveGame('3.xml') SaveGame('../escape.xml') SaveGame('/tmp/x.xml')\n"
                   "end\n");
    std::string log = CapturedLog([&] { StartNewGame(); });
    EXPECT_TRUE(ZoFile::Exists("Backup/3.xml"));
    EXPECT_FALSE(ZoFile::Exists("Backup/../escape.xml"));
    EXPECT_NE(log.find("ActionManager::Save: error"), std::string::npos);
}

} // namespace
