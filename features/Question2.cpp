/*
 * Builds a list of clickable answers over the scene and reports which one the player picks.
 * Question2 loads the list screen and its lock, and each Answer loads its own entry screen and
 * hooks that entry's button. A click goes from the button to Answer::OnValidated, then through
 * onChosen to Question2::OnChosen, which clears every answer before firing onAnswered with the
 * chosen id. AddAnswer does nothing until Load has found the list, and the answers vector owns
 * every Answer until Clear hands it to the deletion queue.
 */
#include "features/Question2.h"

#include "features/StyledText.h"
#include "foundation/ZoDeleteLater.h"
#include "foundation/ZoLog.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoListLayout.h"
#include "gui/ZoTextLayout.h"

namespace {

const char* const kListFile = "GUI/questions.lua";
const char* const kAnswerFile = "GUI/answer.lua";

} // namespace

Question2::Answer::~Answer() {
    Unload();
}

bool Question2::Answer::Load(const ZoString& text) {
    // The file is loaded before the check. On failure it is unloaded again, so a rejected Answer
    // keeps no half-built screen.
    gui.Load(kAnswerFile);
    ZoButtonLayout* button = gui.ButtonLayout("answer");
    ZoTextLayout* label = gui.TextLayout("text");
    if (!button || !label) {
        Log("[Question2::AddAnswer] %s lacks its \"answer\" button or its \"text\"; %s is not "
            "offered\n",
            gui.Path().CStr(), id.CStr());
        gui.Unload();
        return false;
    }
    label->SetText(StyledText(gui, text));
    button->onValidated.Add(this, &Answer::OnValidated, 0.0f);
    return true;
}

ZoLayout* Question2::Answer::Entry() {
    return gui.ButtonLayout("answer");
}

void Question2::Answer::Unload() {
    // Listeners go first. The button is looked up again by name, so nothing is removed when the
    // screen never loaded.
    onChosen.Clear();
    if (ZoButtonLayout* button = gui.ButtonLayout("answer"))
        button->onValidated.Remove(this, &Answer::OnValidated);
    gui.Unload();
}

bool Question2::Answer::OnValidated() {
    onChosen.Call(*this);
    return false;
}

Question2::~Question2() {
    Unload();
}

bool Question2::Load(ZoLayout* parent) {
    // Unload first, so a second Load releases the previous answers and detaches the previous lock.
    Unload();
    gui.Load(kListFile);
    lock = gui.Layout("lockButton");
    list = gui.ListLayout("questionList");
    if (!lock || !list) {
        Log("[Question2::Load] %s lacks \"lockButton\" or \"questionList\"\n", gui.Path().CStr());
        // Both pointers are reset because one of the two lookups may have succeeded.
        lock = nullptr;
        list = nullptr;
        gui.Unload();
        return false;
    }
    lock->SetVisible(false);
    if (parent)
        parent->AddChild(lock);
    return true;
}

void Question2::AddAnswer(const ZoString& id, const ZoString& text) {
    if (!list)
        return;
    // If loading fails, the unique_ptr frees the Answer and nothing joins the list.
    auto answer = std::make_unique<Answer>(id);
    if (!answer->Load(text))
        return;
    answer->onChosen.Add(this, &Question2::OnChosen, 0.0f);
    list->AddChild(answer->Entry());
    answers.push_back(std::move(answer));
    // The lock appears only once an answer has loaded. Clear hides it again.
    lock->SetVisible(true);
}

void Question2::Clear() {
    if (lock)
        lock->SetVisible(false);
    if (list)
        list->RemoveAllChildren();
    for (std::unique_ptr<Answer>& answer : answers) {
        // Unloaded before release, so the queued Answer has no listeners, no hooked button and no
        // screen left.
        answer->Unload();
        DeleteLater(answer.release());
    }
    answers.clear();
}

void Question2::Unload() {
    Clear();
    // Clear has already run, so only the lock itself is still attached to the parent Load gave it.
    if (lock && lock->Parent())
        lock->Parent()->RemoveChild(lock);
    lock = nullptr;
    list = nullptr;
    gui.Unload();
}

bool Question2::IsOffering() const {
    return !answers.empty();
}

bool Question2::OnChosen(Answer& answer) {
    // The id is copied before Clear queues the answer, so onAnswered's handlers get a string that
    // does not live in the answer.
    const ZoString id = answer.id;
    Clear();
    onAnswered.Call(id);
    return false;
}
