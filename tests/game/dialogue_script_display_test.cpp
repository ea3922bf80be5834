// Dialogues as the scene scripts see them: "DrawText", "PushAnswer" and the
// application's SpeakText with their text lookups, the events
// "OnDialogFinished" and "OnAnswered", the played lines in a saved game and
// the end of a game while a question is open.
#include "support/GameTestSupport.h"

#include "foundation/ZoDeleteLater.h"
#include "gui/ZoButtonLayout.h"
#include "platform/ZoFile.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

namespace {

// The texts hold five ids, all under keeper. "keeper.none" and "keeper.nothing" are deliberately
// absent, so the lines and answers that use them have no text.
const char* const kTexts = R"(<?xml version="1.0" ?>
<texts><group name="keeper"><value name="hello" value="Hello"/><value name="bye" value="Bye"/>
<value name="stars" value="Stars"/><value name="diary" value="Diary"/>
<value name="more" value="More"/></group></texts>
)";

// Lines whose voices cannot be played end one frame after they rise.
const char* const kScene = R"(
function OnDialogFinished(id)
    trace = (trace or '') .. 'finished ' .. id .. ';'
    if id == 'keeper.bye' then
        PushAnswer('keeper.stars') PushAnswer('keeper.none') PushAnswer('keeper.diary')
    end
end
function OnAnswered(id)
    trace = (trace or '') .. 'answered ' .. id .. ';'
    if id == 'keeper.stars' then PushAnswer('keeper.more') end
end
)";

// The constructor writes the GUI files and texts before the fixture starts any game. The answer
// layout must have a button named "answer" holding a text named "text", because the test looks
// them up by those names.
class DialogueScriptTest : public GameWarpFixture {
protected:
    DialogueScriptTest() {
        data.WriteFile("GUI/dialog.lua", kShortDialogLua);
        data.WriteFile("GUI/questions.lua",
                       "ZoLayout{ name = 'lockButton', ZoListLayout{ name = 'questionList' } }\n");
        data.WriteFile("GUI/answer.lua",
                       "ZoButtonLayout{ name = 'answer', ZoTextLayout{ name = 'text' } }\n");
        data.WriteFile("Texts/en.xml", kTexts);
        WriteScene(kA, kScene);
    }
    // Runs n frames, one Frame call each.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    Dialog2& Dialog() { return Game().features.dialogs; }
    Question2& Questions() { return Game().features.questions; }
};

TEST_F(DialogueScriptTest, LinesAndAnswersReachTheSceneScript) {
    StartNewGame();
    // Four lines are asked for, two through the script and two through SpeakText. The ids without
    // text are the ones that get dropped.
    RunLua("DrawText('keeper.hello', 'hello.ogg', 8.7) DrawText('keeper.none', 'none.ogg')");
    Application::Instance()->SpeakText("keeper.bye", "", 0);
    Application::Instance()->SpeakText("keeper.nothing", "", 0);
    EXPECT_EQ(Dialog().CurrentLine().id, "keeper.hello");
    EXPECT_EQ(Dialog().CurrentLine().text, "Hello");
    // The character number 8.7 is kept as 8, without its fraction.
    EXPECT_EQ(Dialog().CurrentLine().character, 8);
    // Only keeper.bye waits behind the current line; the two ids with no text were never queued.
    EXPECT_EQ(Dialog().QueuedCount(), 1u);

    Frames(60);
    EXPECT_EQ(Trace(), "finished keeper.hello;finished keeper.bye;");
    // OnDialogFinished for keeper.bye pushed three answers, but keeper.none has no text, so only
    // stars and diary are offered, in the order they were pushed.
    ASSERT_EQ(Questions().AnswerCount(), 2u);
    EXPECT_EQ(Questions().AnswerAt(1).id, "keeper.diary");

    // Choosing stars calls OnAnswered, which pushes keeper.more. The offered answers are cleared,
    // so afterwards only the follow-up remains.
    Questions().AnswerAt(0).gui.ButtonLayout("answer")->onValidated.Call();
    EXPECT_EQ(Trace(), "finished keeper.hello;finished keeper.bye;answered keeper.stars;");
    ASSERT_EQ(Questions().AnswerCount(), 1u);
    EXPECT_EQ(Questions().AnswerAt(0).id, "keeper.more");
    Frame();

    // The game ends with the follow-up still offered and a line rising.
    RunLua("DrawText('keeper.hello', '')");
    // The button is taken before Shutdown. Pressing it after Shutdown has removed every answer,
    // and the frames after that, make up the end of this test, which has no further expectation.
    ZoButtonLayout* open = Questions().AnswerAt(0).gui.ButtonLayout("answer");
    Game().Shutdown();
    EXPECT_EQ(Questions().AnswerCount(), 0u);
    EXPECT_FALSE(Dialog().IsLoaded());
    open->onValidated.Call();
    Frames(30);
}

TEST_F(DialogueScriptTest, PlayedLinesComeBackWithTheSavedGame) {
    StartNewGame();
    RunLua("DrawText('keeper.hello', '') DrawText('keeper.bye', '')");
    Frames(60);
    ASSERT_TRUE(Game().Save("1.xml"));

    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile((home.Path() + "/Documents/Veridane Part 2/1.xml").c_str()));
    const TiXmlElement* dialog = document.FirstChildElement("Dialog");
    ASSERT_NE(dialog, nullptr);
    // After the documents browser's element, before the diary's.
    EXPECT_STREQ(dialog->PreviousSibling()->Value(), "DocumentsBrowser");
    EXPECT_STREQ(dialog->NextSibling()->Value(), "Diary");
    // The first Played element is keeper.bye even though keeper.hello was spoken first. The played
    // lines come back as a set, with no order.
    const TiXmlElement* first = dialog->FirstChildElement("Played");
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->Attribute("id"), "keeper.bye");

    Game().Shutdown();
    // The automatic save is removed so that StartNewGame begins with no played lines.
    ZoFile::DeleteFile("Backup/save.xml");
    StartNewGame();
    EXPECT_TRUE(Dialog().Played().empty());
    Application* app = Application::Instance();
    Game().Shutdown();
    // The game is shut down and initialised again before loading, so the load runs on an
    // initialised game that has not been started.
    Game().Init(&app->orientationLayout, &app->rotationAnim);
    ASSERT_TRUE(Game().Load("1.xml"));
    EXPECT_EQ(Dialog().Played(), (std::set<ZoString>{"keeper.bye", "keeper.hello"}));
}

} // namespace
