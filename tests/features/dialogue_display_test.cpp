// The dialogue box and the answer list with real pictures (a GL context),
// real voices (OpenAL's null output) and the driven clock: lines shown and
// reported once each and in order, lines pushed while the box falls, voices
// shorter than the rise or unplayable, the end of a game with a stop still
// to come, the voice fallbacks, the played lines in a saved game, and
// answers that offer follow-up answers.
#include "features/Dialog2.h"
#include "features/Question2.h"
#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "gui/ZoAnimation.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoListLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "gui/ZoTextLayout.h"
#include "media/ZoSoundManager.h"
#include "render/Zo3DTexture.h"
#include "support/ScreenTestSupport.h"
#include "support/SoundTestFiles.h"
#include "support/TempDir.h"
#include "tools/pictures/Canvas.h"
#include "tools/pictures/PictureFile.h"
#include "tools/sounds/Synth.h"

#include <gtest/gtest.h>

#include <string>
#include <tinyxml.h>
#include <vector>

using zotest::RunFrames;
using State = Dialog2::State;

namespace {

// Matches the 300 duration of both slide animations in kDialogLua.
const uint64_t kSlideMs = 300;

// A text layout reads its text after the markup's first element: the
// screens' `textStyle` starts every text with one.
const char* const kDialogLua = R"(
textStyle = '<color r="1" g="2" b="3"/>'
ZoButtonLayout{ name = "dialogLockButton", sizeType = Percent, size = {1, 1, 0},
    hitZone = ZoLayout{ sizeType = Percent, size = {1, 1, 0} },
    ZoButtonLayout{ name = "dialog", sizeType = Percent, size = {1, 0.3, 0}, anchor = {0.5, 0, 0},
        hitZone = ZoLayout{ sizeType = Percent, size = {1, 1, 0} },
        ZoTextLayout{ name = "text", sizeType = Percent, size = {0.7, 1, 0} },
        ZoSpriteLayout{ name = "avatar" },
    },
}
ZoLayoutAnchorLinearAnimation{ name = "dialogAnimationUp", duration = 300,
    startValue = {0.5, 0, 0}, endValue = {0.5, 1, 0} }
ZoLayoutAnchorLinearAnimation{ name = "dialogAnimationDown", duration = 300,
    startValue = {0.5, 1, 0}, endValue = {0.5, 0, 0} }
)";

// A lock button covering the screen, holding the list that receives one entry per answer.
const char* const kQuestionsLua = R"(
ZoButtonLayout{ name = "lockButton", sizeType = Percent, size = {1, 1, 0},
    ZoListLayout{ name = "questionList", sizeType = Percent, size = {0.8, 0.5, 0} } }
)";

// The template loaded for each answer: a button named answer holding a text layout named text.
const char* const kAnswerLua = R"(
textStyle = '<color r="1" g="2" b="3"/>'
ZoButtonLayout{ name = "answer", sizeType = Percent, size = {1, 0.2, 0},
    ZoTextLayout{ name = "text", sizeType = Percent, size = {1, 1, 0} } }
)";

// What the box showed each time it reported a line.
struct Report {
    // The id passed to the report.
    std::string finished;
    // The id of the box's current line at the moment of the report.
    std::string onScreen;
    // The box's state at the moment of the report.
    State state;
};

class Listener {
public:
    explicit Listener(Dialog2& box) : dialog(box) {}
    bool LineFinished(const ZoString& id) {
        // Records the reported id together with what the box is showing at that moment.
        reports.push_back({id.CStr(), dialog.CurrentLine().id.CStr(), dialog.CurrentState()});
        return false;
    }
    // The reported ids, in report order.
    std::vector<std::string> Finished() const {
        std::vector<std::string> ids;
        for (const Report& report : reports)
            ids.push_back(report.finished);
        return ids;
    }
    Dialog2& dialog;
    std::vector<Report> reports;
};

class DialogueTest : public zotest::ScreenTest {
protected:
    // data is declared before workingDir, so it is constructed first and its path exists when
    // workingDir is built from it.
    DialogueTest() : workingDir(data.Path()) {
        data.WriteFile("GUI/dialog.lua", kDialogLua);
        data.WriteFile("GUI/questions.lua", kQuestionsLua);
        data.WriteFile("GUI/answer.lua", kAnswerLua);
        // Long enough never to end by itself within a test.
        const zotools::SoundBuffer longVoice = zotools::MakeTone(8000, 1, 30.0, 440.0, 0.3f);
        for (const char* name : {"a.ogg", "b.ogg", "c.ogg"})
            zotest::WriteOggFile(data, std::string("Sounds/Dialogs/en/") + name, longVoice);
        zotest::WriteOggFile(data, "Sounds/Dialogs/en/short.ogg",
                             zotools::MakeTone(8000, 1, 0.05, 440.0, 0.3f));
        // Begins like an Ogg file but holds no sound; it serves as the unplayable voice.
        data.WriteFile("Sounds/Dialogs/en/broken.ogg", "OggS but not a sound at all");
        // The click sound; SkipAndFall's callers count it as one one-shot.
        zotest::WriteWavFile(data, "Sounds/SFX/Clic_prec-suiv.wav",
                             zotools::MakeTone(22050, 1, 0.05, 880.0, 0.3f));
        // Portraits for characters 0 and 8, checked through Portrait().
        for (const char* file : {"Character_0.png", "Character_8.png"}) {
            zotools::Canvas canvas(8, 8, 4);
            canvas.Fill(zotools::Rgba{40, 120, 200, 255});
            zotools::WritePicture(data.Path() + "/2D/Dialogs/" + file, canvas);
        }
    }
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        ZoAnimation::RestartClock();
        ASSERT_TRUE(dialog.Load());
        dialog.onLineFinished.Add(&listener, &Listener::LineFinished, 0.0f);
    }
    void TearDown() override {
        // Unloads both screens, flushes deferred deletions, and restores English, because the
        // voice-language test changes it.
        dialog.Unload();
        questions.Unload();
        FlushDeleteLater();
        ZoCore::Instance()->SetLanguage("en");
    }

    void Push(const char* id, const char* voice, int character = 0) {
        // The shown text is "text of " plus the id, which Text() checks.
        dialog.PushLine(id, ZoString("text of ") + ZoString(id), voice, character);
    }
    // The player clicks the box.
    void Skip() { dialog.gui.ButtonLayout("dialog")->onValidated.Call(); }
    // The current line stands still, is skipped and has gone down.
    void SkipAndFall() {
        // An ASSERT failure here returns from this helper only, and the calling test goes on.
        ASSERT_EQ(dialog.CurrentState(), State::Speaking);
        Skip();
        RunFrames(10); // the stop notification
        ASSERT_EQ(dialog.CurrentState(), State::Falling);
        RunFrames(kSlideMs);
    }
    bool LockShown() { return dialog.gui.ButtonLayout("dialogLockButton")->Visible(); }
    // 0 is the lowered position and 1 the raised one, per the two anchor animations.
    float BoxY() { return dialog.gui.ButtonLayout("dialog")->Anchor().y; }
    std::string Text() { return dialog.gui.TextLayout("text")->Engine().text.CStr(); }
    std::string Portrait() {
        Zo3DTexture* texture = dialog.gui.SpriteLayout("avatar")->Texture();
        // Answers an empty string when the avatar has no texture.
        return texture ? texture->Path().CStr() : "";
    }

    zotest::TempDir data;
    zotest::ScopedWorkingDir workingDir;
    Dialog2 dialog;
    Question2 questions;
    Listener listener{dialog};
};

TEST_F(DialogueTest, ThreeQueuedLinesAreShownAndReportedOnceInOrder) {
    Push("A", "a.ogg", 8);
    Push("B", "b.ogg");
    Push("C", "c.ogg");
    // The first push starts the rise at once; the other two lines wait in the queue.
    EXPECT_EQ(dialog.CurrentState(), State::Rising);
    EXPECT_EQ(dialog.CurrentLine().id, "A");
    EXPECT_EQ(dialog.QueuedCount(), 2u);
    EXPECT_TRUE(LockShown());
    EXPECT_EQ(Text(), "text of A");
    // Character 8 selects Character_8, and the texture path adds .3dtex to the picture's path.
    EXPECT_EQ(Portrait(), "2D/Dialogs/Character_8.png.3dtex");
    EXPECT_EQ(dialog.voice.File(), ZoPath("Sounds/Dialogs/en/a.ogg"));

    // A click while the box slides is ignored.
    RunFrames(kSlideMs / 2);
    Skip();
    // The extra 10 frames past the full slide leave the box up, the voice playing, and the line
    // Speaking.
    RunFrames(kSlideMs / 2 + 10);
    EXPECT_TRUE(dialog.voice.IsPlaying());
    EXPECT_EQ(dialog.CurrentState(), State::Speaking);
    EXPECT_GE(BoxY(), 1.0f);

    const uint32_t sounds = ZoSoundManager::Instance()->OneShotCount();
    SkipAndFall();
    // The click is the only one-shot sound played.
    EXPECT_EQ(ZoSoundManager::Instance()->OneShotCount(), sounds + 1); // the click
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(listener.reports[0].finished, "A");
    // The next line is already on its way up when A is reported.
    EXPECT_EQ(listener.reports[0].onScreen, "B");
    EXPECT_EQ(listener.reports[0].state, State::Rising);
    // B was pushed without a character, so it shows Character_0.
    EXPECT_EQ(Portrait(), "2D/Dialogs/Character_0.png.3dtex");

    RunFrames(kSlideMs);
    SkipAndFall();
    RunFrames(kSlideMs);
    SkipAndFall();
    EXPECT_EQ(listener.Finished(), (std::vector<std::string>{"A", "B", "C"}));
    // The last report comes with nothing queued: the box is Closed, the lock is hidden and the box
    // is below the top.
    EXPECT_EQ(listener.reports[2].state, State::Closed);
    EXPECT_FALSE(LockShown());
    EXPECT_LT(BoxY(), 1.0f);
    EXPECT_EQ(dialog.Played(), (std::set<ZoString>{"A", "B", "C"}));
    // 500 more frames bring no further report, so each line is reported exactly once.
    RunFrames(500);
    EXPECT_EQ(listener.reports.size(), 3u);
}

TEST_F(DialogueTest, LinePushedWhileTheBoxFallsRisesOnceItHasClosed) {
    Push("A", "a.ogg");
    RunFrames(kSlideMs + 10);
    Skip();
    // 10 frames deliver the stop notification, and half a slide leaves the box mid-fall.
    RunFrames(10 + kSlideMs / 2);
    ASSERT_EQ(dialog.CurrentState(), State::Falling);
    Push("B", "b.ogg");
    // B goes into the queue: A stays current until its fall ends.
    EXPECT_EQ(dialog.CurrentState(), State::Falling);
    EXPECT_EQ(dialog.CurrentLine().id, "A");
    EXPECT_EQ(dialog.QueuedCount(), 1u);

    RunFrames(kSlideMs / 2);
    // A is reported when its fall ends, and B starts rising straight away.
    ASSERT_EQ(listener.Finished(), std::vector<std::string>{"A"});
    EXPECT_EQ(dialog.CurrentLine().id, "B");
    EXPECT_EQ(dialog.CurrentState(), State::Rising);
    RunFrames(kSlideMs);
    SkipAndFall();
    EXPECT_EQ(listener.Finished(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(dialog.CurrentState(), State::Closed);
}

TEST_F(DialogueTest, LinePushedAfterTheVoiceEndedWaitsForItsReport) {
    Push("A", "a.ogg");
    RunFrames(kSlideMs + 10);
    // The voice has stopped, its notification has not arrived yet.
    dialog.voice.Stop();
    Push("B", "b.ogg");
    // The stopped voice has not been reported yet, so B queues behind A rather than replacing it.
    EXPECT_EQ(dialog.CurrentLine().id, "A");
    RunFrames(10 + kSlideMs);
    EXPECT_EQ(listener.Finished(), std::vector<std::string>{"A"});
    EXPECT_EQ(dialog.CurrentLine().id, "B");
}

// The line is shown whole before it falls, however short its voice.
TEST_F(DialogueTest, VoiceShorterThanTheRiseFallsOnceTheBoxIsUp) {
    Push("A", "short.ogg");
    // Waits, with a bound of 3000, until the short voice is counted as played while the box is
    // still rising.
    ASSERT_TRUE(zotest::PumpSoundUntil([&] { return dialog.Played().count("A") == 1; }, 3000));
    EXPECT_EQ(dialog.CurrentState(), State::Rising);
    RunFrames(kSlideMs);
    EXPECT_GE(BoxY(), 1.0f);
    // Once the box is up it falls without a click, and the report only comes at the end of the
    // fall.
    EXPECT_EQ(dialog.CurrentState(), State::Falling);
    EXPECT_TRUE(listener.reports.empty());
    RunFrames(kSlideMs);
    EXPECT_EQ(listener.Finished(), std::vector<std::string>{"A"});
    EXPECT_FALSE(LockShown());
}

TEST_F(DialogueTest, UnplayableVoiceEndsItsLineAtTheNextFrame) {
    struct Case {
        const char* voice;
        const char* file;
    } cases[] = {{"broken.ogg", "Sounds/Dialogs/en/broken.ogg"},
                 // Neither the voice nor the silence that replaces it exists.
                 {"missing.ogg", "Sounds/Dialogs/en/silence5s.ogg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voice);
        listener.reports.clear();
        Push("A", c.voice);
        // A broken file keeps its own path, while a missing one resolves to the silence path,
        // which is also absent here.
        EXPECT_EQ(dialog.CurrentLine().voicePath, c.file);
        RunFrames(10);
        // Both voices fail to play, and the line still counts as played within 10 frames.
        EXPECT_EQ(dialog.Played().count("A"), 1u);
        RunFrames(kSlideMs + kSlideMs);
        EXPECT_EQ(listener.Finished(), std::vector<std::string>{"A"});
        EXPECT_EQ(dialog.CurrentState(), State::Closed);
    }
}

TEST_F(DialogueTest, UnloadWithAStopPendingLeavesNothingForTheNextGame) {
    Push("A", "a.ogg");
    Push("B", "b.ogg");
    RunFrames(kSlideMs + 10);
    Skip();
    dialog.Unload();
    EXPECT_EQ(dialog.QueuedCount(), 0u);
    EXPECT_EQ(dialog.CurrentLine().id, "");
    EXPECT_TRUE(dialog.Played().empty());
    RunFrames(kSlideMs + 10);
    EXPECT_TRUE(listener.reports.empty());

    // The next game starts afresh.
    ASSERT_TRUE(dialog.Load());
    Push("C", "c.ogg");
    EXPECT_EQ(dialog.CurrentLine().id, "C");
    RunFrames(kSlideMs + 10);
    SkipAndFall();
    EXPECT_EQ(listener.Finished(), std::vector<std::string>{"C"});
    EXPECT_EQ(dialog.Played(), std::set<ZoString>{"C"});
}

TEST_F(DialogueTest, VoiceIsLookedForInTheLanguageThenInEnglishThenSilence) {
    zotest::WriteOggFile(data, "Sounds/Dialogs/fr/a.ogg",
                         zotools::MakeTone(8000, 1, 0.05, 440.0, 0.3f));
    struct Case {
        const char* language;
        const char* voice;
        const char* path;
    } cases[] = {
        {"fr", "a.ogg", "Sounds/Dialogs/fr/a.ogg"},
        {"fr", "b.ogg", "Sounds/Dialogs/en/b.ogg"},
        {"fr", "none.ogg", "Sounds/Dialogs/en/silence5s.ogg"},
        {"fr", "", "Sounds/Dialogs/en/silence5s.ogg"},
        {"en", "a.ogg", "Sounds/Dialogs/en/a.ogg"},
    };
    // Resolution order: the current language, then English, then the English silence file. An
    // empty voice name resolves straight to silence.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.voice);
        ZoCore::Instance()->SetLanguage(c.language);
        EXPECT_EQ(Dialog2::ResolveVoice(c.voice), c.path);
    }
}

TEST_F(DialogueTest, PlayedLinesGoThroughASavedGameInByteOrder) {
    // Co3329 is played twice but kept once. The saved order is byte order, uppercase before
    // lowercase: Co3329, Ma1103, aside.
    for (const char* id : {"Ma1103", "Co3329", "aside", "Co3329"}) {
        Push(id, "a.ogg");
        RunFrames(kSlideMs + 10);
        SkipAndFall();
    }
    TiXmlDocument document;
    dialog.Save(document);
    std::vector<std::string> saved;
    const TiXmlElement* element = document.FirstChildElement("Dialog");
    ASSERT_NE(element, nullptr);
    for (const TiXmlElement* played = element->FirstChildElement(); played;
         played = played->NextSiblingElement()) {
        EXPECT_STREQ(played->Value(), "Played");
        saved.push_back(played->Attribute("id"));
    }
    EXPECT_EQ(saved, (std::vector<std::string>{"Co3329", "Ma1103", "aside"}));

    Dialog2 other;
    // An empty Dialog element: restoring it replaces the played set with nothing.
    TiXmlElement stale("Dialog");
    other.Restore(*document.FirstChildElement("Dialog"));
    EXPECT_EQ(other.Played(), dialog.Played());
    other.Restore(stale);
    EXPECT_TRUE(other.Played().empty());
}

// Records each answer and how many answers were still offered when it was reported. Answering B
// adds the follow-up answer F.
class AnswerListener {
public:
    explicit AnswerListener(Question2& list) : questions(list) {}
    bool Answered(const ZoString& id) {
        answered.push_back(id.CStr());
        offeredWhenAnswered = questions.AnswerCount();
        if (id == "B")
            questions.AddAnswer("F", "follow-up");
        return false;
    }
    Question2& questions;
    std::vector<std::string> answered;
    size_t offeredWhenAnswered = 0;
};

TEST_F(DialogueTest, ChosenAnswerIsReportedOnceAfterTheAnswersAreGone) {
    ZoLayout parent;
    ASSERT_TRUE(questions.Load(&parent));
    AnswerListener answers(questions);
    questions.onAnswered.Add(&answers, &AnswerListener::Answered, 0.0f);
    ZoLayout* lock = questions.gui.Layout("lockButton");
    // Hidden while no answers are offered.
    EXPECT_FALSE(lock->Visible());
    for (const char* id : {"A", "B", "C"})
        questions.AddAnswer(id, ZoString("answer ") + ZoString(id));
    EXPECT_TRUE(lock->Visible());
    ZoListLayout* list = questions.gui.ListLayout("questionList");
    ASSERT_EQ(list->ChildCount(), 3u);
    // The list's children are the answers' entries, in the order they were added.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(list->Child(unsigned(i)),
                  static_cast<ZoI3DObject2*>(questions.AnswerAt(i).Entry()));
    EXPECT_STREQ(questions.AnswerAt(1).gui.TextLayout("text")->Engine().text.CStr(), "answer B");

    // B's handler offers a follow-up, which stays.
    ZoButtonLayout* chosen = questions.AnswerAt(1).gui.ButtonLayout("answer");
    chosen->onValidated.Call();
    EXPECT_EQ(answers.answered, std::vector<std::string>{"B"});
    // Zero: all answers are removed before the handler is told which one was chosen.
    EXPECT_EQ(answers.offeredWhenAnswered, 0u);
    // F, added from inside the handler, is the one answer left, and the lock stays shown for it.
    ASSERT_EQ(questions.AnswerCount(), 1u);
    EXPECT_EQ(questions.AnswerAt(0).id, "F");
    EXPECT_EQ(list->ChildCount(), 1u);
    EXPECT_TRUE(lock->Visible());
    // A second click on the old entry in the same frame reaches nobody.
    chosen->onValidated.Call();
    EXPECT_EQ(answers.answered.size(), 1u);
    // The stale entry was clicked before deferred deletions were flushed.
    FlushDeleteLater();

    questions.AnswerAt(0).gui.ButtonLayout("answer")->onValidated.Call();
    EXPECT_EQ(answers.answered, (std::vector<std::string>{"B", "F"}));
    EXPECT_EQ(questions.AnswerCount(), 0u);
    // Answering the last answer hides the lock.
    EXPECT_FALSE(lock->Visible());
}

TEST_F(DialogueTest, UnloadWithAnOpenQuestionTakesItsAnswersAway) {
    ZoLayout parent;
    ASSERT_TRUE(questions.Load(&parent));
    AnswerListener answers(questions);
    questions.onAnswered.Add(&answers, &AnswerListener::Answered, 0.0f);
    questions.AddAnswer("A", "answer A");
    ZoButtonLayout* entry = questions.AnswerAt(0).gui.ButtonLayout("answer");
    questions.Unload();
    EXPECT_EQ(questions.AnswerCount(), 0u);
    // Unload takes the answer entries out of the parent layout as well.
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_FALSE(questions.gui.IsLoaded());
    // An entry fetched before Unload reports nothing when clicked.
    entry->onValidated.Call();
    EXPECT_TRUE(answers.answered.empty());
    questions.AddAnswer("B", "answer B"); // unloaded: nothing offered
    EXPECT_EQ(questions.AnswerCount(), 0u);
}

} // namespace
