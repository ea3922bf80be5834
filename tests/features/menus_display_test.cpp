// The menus around the main menu: the options applied at once and written
// at the end of the run, the language choice, the credits and the how-to
// page, and the way back from each, with nothing left on screen behind.
#include "support/GameTestSupport.h"

#include "foundation/ZoCore.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoCheckboxLayout.h"
#include "support/SoundTestFiles.h"
#include "tools/sounds/Synth.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

const char* const kButton = "local function b(n) return ZoButtonLayout{ name = n, hitZone = "
                            "ZoLayout{} } end\n";

// Credits that scroll for 200 ms.
const char* const kCredits = R"(
ZoLayout{ name = 'menu', ZoTextLayout{ name = 'text' }, b('quitButton2') }
ZoLayoutPositionLinearAnimation{ name = 'scrollTextPositionAnim', duration = 200,
    startValue = {0.5, 1, 0}, endValue = {0.5, 0, 0} }
ZoLayoutAnchorLinearAnimation{ name = 'scrollTextAnchorAnim', duration = 200,
    startValue = {0.5, 0, 0}, endValue = {0.5, 1, 0} }
)";

class MenusTest : public GameWarpFixture {
protected:
    // The main menu on screen, the options, credits and how-to screens
    // written.
    void SetUp() override {
        WriteMenus();
        WriteScene(kA, "");
        zotest::WriteOggFile(data, "Sounds/Musiques/M_Theme_bc.ogg",
                             zotools::MakeTone(22050, 1, 1.0, 440.0, 0.2f));
        std::string options = std::string(kButton) + "ZoLayout{ name = 'menu2'";
        for (const char* name : {"quitButton", "creditsButton", "howToButton", "languageButton"})
            options += std::string(", b('") + name + "')";
        for (const char* name : {"musicOn", "permanentHelp", "inverseLook", "compassLook"})
            options += std::string(", ZoCheckboxLayout{ name = '") + name + "' }";
        data.WriteFile("GUI/OptionsMenu.lua", options + " }\n");
        data.WriteFile("GUI/Credits.lua", kButton + std::string(kCredits));
        data.WriteFile("GUI/HowTo.lua", kButton + std::string("ZoLayout{ name = 'menu', "
                                                              "b('quitButton') }\n"));
        StartNewGame();
        Game().Shutdown();
        app = Application::Instance();
        app->mainMenu.Load();
        Frame();
    }
    void Press(ZoLuaGUI& gui, const char* name) {
        ZoButtonLayout* button = gui.ButtonLayout(name);
        ASSERT_NE(button, nullptr) << name;
        button->onValidated.Call();
    }
    ZoCheckboxLayout* Box(const char* name) { return app->optionsMenu.CheckboxLayout(name); }
    std::string OptionsFile() {
        std::ifstream in(home.Path() + "/Documents/Veridane Part 2/options.xml");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Which of the menu screens are loaded, in a fixed order.
    std::string Screens() {
        std::string shown;
        if (app->mainMenu.IsLoaded())
            shown += "main;";
        if (app->optionsMenu.IsLoaded())
            shown += "options;";
        if (app->credits.IsLoaded())
            shown += "credits;";
        if (app->howTo.IsLoaded())
            shown += "howto;";
        return shown;
    }

    Application* app = nullptr;
};

// Each box starts from its flag and sets it at once; the music follows its
// box; the compass box is not shown; the flags reach the file at the end.
TEST_F(MenusTest, OptionsApplyAtOnceAndReachTheFileAtTheEnd) {
    Press(app->mainMenu, "optionsButton");
    EXPECT_EQ(Screens(), "options;");
    EXPECT_EQ(Box("musicOn")->GetState(), ZoCheckboxLayout::UNACTIVE);
    EXPECT_EQ(Box("permanentHelp")->GetState(), ZoCheckboxLayout::ACTIVE);
    EXPECT_EQ(Box("inverseLook")->GetState(), ZoCheckboxLayout::UNACTIVE);
    EXPECT_FALSE(Box("compassLook")->Visible());

    Box("musicOn")->SetState(ZoCheckboxLayout::ACTIVE);
    EXPECT_EQ(app->MusicOn, 1);
    EXPECT_TRUE(app->music.IsPlaying());
    EXPECT_FLOAT_EQ(app->music.GetVolume(), 1.0f);
    Box("musicOn")->SetState(ZoCheckboxLayout::UNACTIVE);
    EXPECT_EQ(app->MusicOn, 0);
    EXPECT_FALSE(app->music.IsPlaying());
    Box("musicOn")->SetState(ZoCheckboxLayout::ACTIVE_DISABLED);
    EXPECT_EQ(app->MusicOn, 1) << "active-disabled counts as set";
    Box("permanentHelp")->SetState(ZoCheckboxLayout::UNACTIVE);
    Box("inverseLook")->SetState(ZoCheckboxLayout::ACTIVE);
    EXPECT_EQ(app->PermanentHelp, 0);
    EXPECT_EQ(app->InverseLook, 1);
    EXPECT_EQ(OptionsFile().find("<InverseLook value=\"1\" />"), std::string::npos)
        << "written only at the end";

    // A box of a closed screen sets nothing.
    ZoCheckboxLayout* inverse = Box("inverseLook");
    Press(app->optionsMenu, "quitButton");
    EXPECT_EQ(Screens(), "main;");
    inverse->SetState(ZoCheckboxLayout::UNACTIVE);
    EXPECT_EQ(app->InverseLook, 1);

    zotest::StopApplication();
    const std::string written = OptionsFile();
    for (const char* element : {"<MusicOn value=\"1\" />", "<PermanentHelp value=\"0\" />",
                                "<InverseLook value=\"1\" />", "<compassLook value=\"0\" />"})
        EXPECT_NE(written.find(element), std::string::npos) << element << " in " << written;
}

// The credits lead back to the options by their button or by the end of
// their scroll, each once: the other way does nothing more afterwards.
TEST_F(MenusTest, CreditsLeadBackOnceByEitherWay) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "by the button" : "by the end of the scroll");
        Press(app->mainMenu, "optionsButton");
        Press(app->optionsMenu, "creditsButton");
        EXPECT_EQ(Screens(), "credits;");
        ZoLayout* text = app->credits.Layout("text");
        Frame();
        // Both animations move the text from the start of their run.
        EXPECT_GT(text->Anchor().y, 0.0f);
        EXPECT_LT(text->Anchor().y, 0.5f);
        EXPECT_GT(text->PositionProperty().y, 0.5f);
        if (byButton)
            Press(app->credits, "quitButton2");
        else
            for (int i = 0; i < 25; ++i)
                Frame();
        EXPECT_EQ(Screens(), "options;");
        Press(app->optionsMenu, "quitButton");
        for (int i = 0; i < 25; ++i)
            Frame();
        EXPECT_EQ(Screens(), "main;");
    }
}

// Every screen leads back to where it came from; after the whole tour the
// layout tree holds what it held before.
TEST_F(MenusTest, EveryScreenLeadsBackAndLeavesNothingBehind) {
    const unsigned children = app->orientationLayout.ChildCount();
    Press(app->mainMenu, "optionsButton");
    Press(app->optionsMenu, "howToButton");
    EXPECT_EQ(Screens(), "howto;");
    Press(app->howTo, "quitButton");
    EXPECT_EQ(Screens(), "options;");
    Press(app->optionsMenu, "creditsButton");
    Press(app->credits, "quitButton2");
    Press(app->optionsMenu, "quitButton");
    EXPECT_EQ(Screens(), "main;");
    Frame();
    EXPECT_EQ(app->orientationLayout.ChildCount(), children);
}

// The language button goes to the next language that has texts, and the
// screen comes back in it; with texts in one language only it stays.
TEST_F(MenusTest, TheLanguageButtonGoesThroughTheLanguagesWithTexts) {
    auto texts = [](const std::string& name) {
        return "<texts><group name=\"options\"><value name=\"language\" value=\"" + name +
               "\"/></group></texts>\n";
    };
    data.WriteFile("Texts/en.xml", texts("English"));
    app->LoadTexts();
    Press(app->mainMenu, "optionsButton");
    Press(app->optionsMenu, "languageButton");
    EXPECT_EQ(ZoCore::Instance()->Language(), ZoString("en"));

    data.WriteFile("Texts/fr.xml", texts("francais"));
    Press(app->optionsMenu, "languageButton");
    EXPECT_EQ(ZoCore::Instance()->Language(), ZoString("fr"));
    ASSERT_NE(app->texts.GetValue("options.language"), nullptr);
    EXPECT_EQ(*app->texts.GetValue("options.language"), ZoString("francais"));
    EXPECT_EQ(Screens(), "options;");
    Press(app->optionsMenu, "languageButton");
    EXPECT_EQ(ZoCore::Instance()->Language(), ZoString("en"));
    Frame();
}

} // namespace
