#pragma once

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoObject.h"
#include "foundation/ZoString.h"
#include "script/ZoLuaGUI.h"

#include <cstddef>
#include <memory>
#include <vector>

class ZoLayout;
class ZoListLayout;

// The answers the story offers the player: a list of texts over the scene,
// of which the player clicks one.
//
// "GUI/questions.lua" defines "lockButton" (over the scene while answers are
// offered; it holds the list) and the list layout "questionList"; every
// answer is an entry made from "GUI/answer.lua", which defines the button
// "answer" and, inside it, the text layout "text".
class Question2 {
public:
    class Answer : public ZoObject {
    public:
        explicit Answer(const ZoString& answerId) : id(answerId) {}
        ~Answer() override;
        // Loads the entry showing `text`; false when the file lacks its
        // button or text.
        bool Load(const ZoString& text);
        ZoLayout* Entry();
        // Forgets whoever listens and unloads the entry.
        void Unload();

        ZoLuaGUI gui;
        ZoString id;
        ZoCallbackList1<Answer&> onChosen;

    private:
        bool OnValidated();
    };

    Question2() = default;
    ~Question2();
    Question2(const Question2&) = delete;
    Question2& operator=(const Question2&) = delete;

    // Loads the list, hidden, and puts its lock under `parent`. False (with
    // a log line) when the file lacks its lock or its list.
    bool Load(ZoLayout* parent);
    // Offers one more answer, below those already offered.
    void AddAnswer(const ZoString& id, const ZoString& text);
    // Takes every answer away. Safe inside an answer's own click: the
    // entries leave through the end-of-frame deletion queue.
    void Clear();
    // The end of a game: the answers, then the list itself.
    void Unload();

    size_t AnswerCount() const { return answers.size(); }
    Answer& AnswerAt(size_t i) { return *answers[i]; }
    bool IsOffering() const;

    // The id of the chosen answer, after every answer has been taken away,
    // so that a handler may offer follow-up answers.
    ZoCallbackList1<const ZoString&> onAnswered;
    ZoLuaGUI gui;

private:
    bool OnChosen(Answer& answer);

    std::vector<std::unique_ptr<Answer>> answers;
    ZoLayout* lock = nullptr;
    ZoListLayout* list = nullptr;
};
