/*
 * Drives the dialogue box's state machine. PushLine queues a line with its voice path already
 * resolved, and ShowNext starts it only when the box is Closed. StartLine shows the text, voice,
 * portrait and rising animation. Callbacks then move the state: voice stop or skip, a one-frame
 * timer for voices that fail to start, and the ends of the two animations. Every ended line's id
 * goes into `played`, which Save and Restore write to and read from the "Dialog" element.
 */
#include "features/Dialog2.h"

#include "features/StyledText.h"
#include "foundation/ZoCore.h"
#include "foundation/ZoLog.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "gui/ZoTextLayout.h"
#include "media/ZoSoundManager.h"
#include "platform/ZoFile.h"

#include <cstdio>
#include <tinyxml.h>

namespace {

const char* const kGuiFile = "GUI/dialog.lua";
const char* const kVoiceFolder = "Sounds/Dialogs/";
const char* const kSilence = "Sounds/Dialogs/en/silence5s.ogg";
const char* const kSkipSound = "Sounds/SFX/Clic_prec-suiv.wav";

ZoString Joined(const ZoString& a, const ZoString& b) {
    ZoString text = a;
    text.Append(b);
    return text;
}

ZoString VoiceIn(const ZoString& language, const ZoString& voiceName) {
    // With language "fr" and voice "a.ogg" this gives "Sounds/Dialogs/fr/a.ogg".
    return Joined(Joined(Joined(kVoiceFolder, language), "/"), voiceName);
}

ZoString PortraitPath(int character) {
    char path[64];
    // snprintf cuts the path at 63 characters. Character 3 gives "2D/Dialogs/Character_3.png".
    std::snprintf(path, sizeof path, "2D/Dialogs/Character_%d.png", character);
    return ZoString(path);
}

} // namespace

Dialog2::Dialog2() {
    voice.SetRepeat(false);
    // Hooked once for the object's lifetime. A voice that does not repeat stops only at its end or
    // on voice.Stop().
    voice.onStopped.Add(this, &Dialog2::OnVoiceStopped, 0.0f);
    failedVoice.alarmCallbacks.Add(this, &Dialog2::OnVoiceFailed, 0.0f);
}

Dialog2::~Dialog2() {
    Unload();
}

bool Dialog2::Load() {
    // A second Load starts from nothing and does not hook handlers twice.
    Unload();
    SetName("dialog2");
    SetSizeType(ZoLayout::PERCENT);
    SetSize(ZoVector3f32(1.0f, 1.0f, SizeProperty().z));
    gui.Load(kGuiFile);
    if (!FindObjects()) {
        Log("[Dialog2::Load] %s lacks one of dialogLockButton, dialog, text, avatar, "
            "dialogAnimationUp, dialogAnimationDown\n",
            gui.Path().CStr());
        // The objects of the failed file are forgotten, so a later Unload removes no hooks from
        // them. `loaded` stays false.
        ForgetObjects();
        gui.Unload();
        return false;
    }
    // The lock stays hidden until a line starts, so the scene still takes clicks.
    lock->SetVisible(false);
    AddChild(lock);
    box->onValidated.Add(this, &Dialog2::OnSkip, 0.0f);
    for (ZoLayoutVectorAnimation* animation : {up, down})
        animation->SetTarget(box, &ZoLayout::SetAnchor);
    up->onFinished.Add(this, &Dialog2::OnRisen, 0.0f);
    down->onFinished.Add(this, &Dialog2::OnFallen, 0.0f);
    loaded = true;
    return true;
}

bool Dialog2::FindObjects() {
    lock = gui.ButtonLayout("dialogLockButton");
    box = gui.ButtonLayout("dialog");
    avatar = gui.SpriteLayout("avatar");
    up = gui.LayoutAnchorLinearAnimation("dialogAnimationUp");
    down = gui.LayoutAnchorLinearAnimation("dialogAnimationDown");
    return lock && box && avatar && up && down && gui.TextLayout("text");
}

void Dialog2::ForgetObjects() {
    lock = nullptr;
    box = nullptr;
    avatar = nullptr;
    up = nullptr;
    down = nullptr;
}

void Dialog2::Unload() {
    // `loaded` and `voiceActive` are cleared before voice.Stop(), so the stop notification that
    // follows finds no line to end. The Closed state makes late animation ends do nothing.
    loaded = false;
    state = State::Closed;
    voiceActive = false;
    voiceEndedEarly = false;
    failedVoice.Stop();
    failedVoice.ClearAlarm();
    voice.Stop();
    if (lock)
        RemoveChild(lock);
    // Unloading stops the animations; their end steps must not run.
    if (up)
        up->onFinished.Remove(this, &Dialog2::OnRisen);
    if (down)
        down->onFinished.Remove(this, &Dialog2::OnFallen);
    if (box)
        box->onValidated.Remove(this, &Dialog2::OnSkip);
    ForgetObjects();
    gui.Unload();
    lines.clear();
    current = DialogLine();
    played.clear();
    if (Parent())
        Parent()->RemoveChild(this);
}

ZoString Dialog2::ResolveVoice(const ZoString& voiceName) {
    // An empty name skips the file checks and goes straight to silence.
    if (voiceName.IsEmpty())
        return kSilence;
    ZoString path = VoiceIn(ZoCore::Instance()->Language(), voiceName);
    if (!ZoFile::Exists(path))
        path = VoiceIn("en", voiceName);
    if (!ZoFile::Exists(path))
        path = kSilence;
    return path;
}

void Dialog2::PushLine(const ZoString& id, const ZoString& text, const ZoString& voiceName,
                       int character) {
    if (!loaded)
        return;
    // The voice is resolved when the line is pushed, not when it starts.
    lines.push_back(DialogLine{id, text, ResolveVoice(voiceName), character});
    ShowNext();
}

void Dialog2::ShowNext() {
    if (!loaded || state != State::Closed)
        return;
    if (lines.empty()) {
        // Nothing is left to show, so the lock is hidden and the scene takes clicks again.
        lock->SetVisible(false);
        return;
    }
    StartLine();
}

void Dialog2::StartLine() {
    current = lines.front();
    lines.pop_front();
    state = State::Rising;
    // Clears the previous line's flag before this line's voice can set it again.
    voiceEndedEarly = false;
    gui.TextLayout("text")->SetText(StyledText(gui, current.text));
    // The voice starts while the box is still rising. If it ends first, VoiceEnded sets
    // voiceEndedEarly and OnRisen then falls at once.
    StartVoice();
    lock->SetVisible(true);
    ShowPortrait();
    up->Play();
}

void Dialog2::StartVoice() {
    voice.Load(ZoPath(current.voicePath));
    voiceActive = true;
    if (voice.Play())
        return;
    Log("[Dialog2::StartVoice] %s cannot be played; the line goes without its voice\n",
        current.voicePath.CStr());
    failedVoice.Stop();
    // An alarm of 0 fires OnVoiceFailed at the next frame. While that alarm is pending,
    // OnVoiceStopped ignores stop notifications, so the line ends only once.
    failedVoice.Start();
    failedVoice.SetAlarm(0);
}

void Dialog2::ShowPortrait() {
    avatar->load(PortraitPath(current.character));
}

void Dialog2::Fall() {
    state = State::Falling;
    down->Play();
}

// The line has been spoken (or skipped, or could not be): it counts as
// played, and the box falls as soon as it is up.
void Dialog2::VoiceEnded() {
    voiceActive = false;
    // `played` is a set: a line spoken twice is recorded once.
    played.insert(current.id);
    if (state == State::Speaking)
        Fall();
    else
        voiceEndedEarly = true;
}

bool Dialog2::OnVoiceStopped() {
    if (loaded && voiceActive && !failedVoice.HasAlarm())
        VoiceEnded();
    return false;
}

bool Dialog2::OnVoiceFailed() {
    failedVoice.Stop();
    // Clearing the alarm first lets the next line's stop notifications through again.
    failedVoice.ClearAlarm();
    if (loaded && voiceActive)
        VoiceEnded();
    return false;
}

bool Dialog2::OnRisen() {
    if (state != State::Rising)
        return false;
    state = State::Speaking;
    if (voiceEndedEarly)
        Fall();
    return false;
}

// The next line rises before this one is reported, so that the report may
// push lines of its own behind those already waiting.
bool Dialog2::OnFallen() {
    if (state != State::Falling)
        return false;
    // Copied because ShowNext may replace `current` with the next line.
    const ZoString finished = current.id;
    state = State::Closed;
    ShowNext();
    onLineFinished.Call(finished);
    return false;
}

// Only a line standing still can be skipped; its voice's stop notification
// then ends it like a voice that ended by itself.
bool Dialog2::OnSkip() {
    // Skips are refused while either animation runs, and after the voice has already ended.
    if (state != State::Speaking || !voiceActive || up->IsRunning() || down->IsRunning())
        return false;
    // This stop reaches OnVoiceStopped, which calls VoiceEnded and then Fall.
    voice.Stop();
    ZoSoundManager::Instance()->PlaySFX(kSkipSound);
    return false;
}

void Dialog2::Save(TiXmlNode& parent) const {
    // LinkEndChild hands each new element to TinyXML's tree, which deletes it.
    auto* dialog = new TiXmlElement("Dialog");
    for (const ZoString& id : played) {
        auto* line = new TiXmlElement("Played");
        line->SetAttribute("id", id.CStr());
        dialog->LinkEndChild(line);
    }
    parent.LinkEndChild(dialog);
}

void Dialog2::Restore(const TiXmlElement& dialog) {
    played.clear();
    for (const TiXmlElement* line = dialog.FirstChildElement("Played"); line;
         line = line->NextSiblingElement("Played"))
        if (const char* id = line->Attribute("id"))
            played.insert(ZoString(id));
}
