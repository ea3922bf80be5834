#pragma once

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoString.h"
#include "foundation/ZoTimer.h"
#include "gui/ZoLayout.h"
#include "media/ZoMusic.h"
#include "script/ZoLuaGUI.h"

#include <cstddef>
#include <deque>
#include <set>

class TiXmlElement;
class TiXmlNode;
class ZoButtonLayout;
class ZoSpriteLayout;

// One spoken line: the name of its text (also the name reported when it is
// finished), the text in markup, the voice file and the speaker's portrait.
struct DialogLine {
    ZoString id;
    ZoString text;
    ZoString voicePath;
    int character = 0;
};

// The dialogue box: spoken lines slide up from the bottom of the screen with
// the speaker's portrait, stay while their voice plays and slide down again.
// Lines that arrive while one is on screen wait in a queue.
//
// The box is a state machine whose only clocks are the voice and the two
// anchor animations of "GUI/dialog.lua":
//   Closed   --push-->                    Rising   (line shown, voice starts)
//   Rising   --"dialogAnimationUp" ends-> Speaking (or Falling when the voice
//                                                   already ended)
//   Speaking --voice ends or skipped-->   Falling
//   Falling  --"dialogAnimationDown" ends-> Closed, then the next line rises
//                                         and onLineFinished reports the line.
// Lines pushed in any state but Closed wait for the box to close, so every
// line is shown, spoken and reported once, in order. A voice that cannot be
// started ends its line at the next frame.
//
// "GUI/dialog.lua" defines the button "dialogLockButton" (over the scene
// while lines are on screen; every other object is its descendant), the
// button "dialog" (the box, a click skips the line), the text layout
// "text", the sprite "avatar" and the anchor animations "dialogAnimationUp"
// and "dialogAnimationDown". A global string "textStyle", when defined, is
// put before every line's text.
class Dialog2 : public ZoLayout {
public:
    enum class State { Closed, Rising, Speaking, Falling };

    Dialog2();
    ~Dialog2() override;

    // Loads the box, hidden. False (with a log line) when the file lacks one
    // of its objects; the dialogue then stays unloaded and ignores lines.
    bool Load();
    // Queues a line; it rises at once when the box is closed.
    void PushLine(const ZoString& id, const ZoString& text, const ZoString& voiceName,
                  int character);
    // With the box closed: the next queued line rises, or, with none left,
    // the lock goes and the scene takes clicks again. Otherwise nothing: the
    // next line follows when the box has closed.
    void ShowNext();
    // The end of a game: stops the voice and the animations, unloads the
    // box, forgets the queue, the current line and the played lines. A stop
    // notification still on its way then does nothing.
    void Unload();
    bool IsLoaded() const { return loaded; }

    // The "Dialog" element of a saved game under `parent`: one "Played"
    // child per played line, in id order.
    void Save(TiXmlNode& parent) const;
    // Empties the played lines, then reads the "Played" children of
    // `dialog`.
    void Restore(const TiXmlElement& dialog);

    // The voice file of `voiceName` in the current language, else in "en",
    // else the five-second silence (also for an empty name).
    static ZoString ResolveVoice(const ZoString& voiceName);

    State CurrentState() const { return state; }
    const DialogLine& CurrentLine() const { return current; }
    size_t QueuedCount() const { return lines.size(); }
    const std::set<ZoString>& Played() const { return played; }

    // The id of a line whose box has just gone down.
    ZoCallbackList1<const ZoString&> onLineFinished;
    ZoLuaGUI gui;
    ZoMusic voice;

private:
    bool FindObjects();
    void StartLine();
    void StartVoice();
    void ShowPortrait();
    void Fall();
    void VoiceEnded();
    void ForgetObjects();

    bool OnVoiceStopped();
    bool OnVoiceFailed();
    bool OnRisen();
    bool OnFallen();
    bool OnSkip();

    std::deque<DialogLine> lines;
    DialogLine current;
    std::set<ZoString> played;
    State state = State::Closed;
    bool loaded = false;
    // Between a voice's start and the handling of its end; a stop
    // notification outside it belongs to no line.
    bool voiceActive = false;
    // The voice ended while the box was still rising: it falls once up.
    bool voiceEndedEarly = false;
    // Ends, at the next frame, a line whose voice could not start.
    ZoTimer failedVoice;
    ZoButtonLayout* lock = nullptr;
    ZoButtonLayout* box = nullptr;
    ZoSpriteLayout* avatar = nullptr;
    ZoLayoutVectorAnimation* up = nullptr;
    ZoLayoutVectorAnimation* down = nullptr;
};
