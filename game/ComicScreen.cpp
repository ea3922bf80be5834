/*
 * Plays queued comic sequences panel by panel. Load takes the root, twelve slots, the caption and
 * the skip button from the Lua GUI, and Queue appends a sequence and starts the screen if it is
 * idle. Each panel runs ShowPanel then PlayPanelSound. The sound stopping (OnSoundStopped) or a
 * skip (OnSkip) leads through SoundEnded or NextPanel, and panelClock's alarm (OnHoldOver) holds a
 * panel until its minimum time has passed. After the last panel, CloseSequence starts the closing
 * fade, whose end (OnClosed) either starts the next queued sequence or calls Finish. The flags
 * running, waitingForSound and holding decide which of these callbacks still takes effect.
 */
#include "game/ComicScreen.h"

#include "foundation/ZoCore.h"
#include "foundation/ZoLog.h"
#include "game/Application.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "gui/ZoTextLayout.h"
#include "gui/ZoXMLGUI.h"
#include "media/ZoSoundManager.h"

namespace {

const char* const kGuiFile = "GUI/Comic.lua";
// Both are looked for in the language's sub-folder first, then in "en".
const char* const kPictureFolder = "2D/bd/Colored/";
const char* const kSoundFolder = "Sounds/BDs/";
const char* const kSkipSound = "Sounds/SFX/Clic_prec-suiv.wav";
// Both colours are white, so fades change only the alpha.
const ZoColor kOpaque(255, 255, 255, 255);
const ZoColor kTransparent(255, 255, 255, 0);

ZoString Joined(const ZoString& a, const ZoString& b) {
    ZoString text = a;
    text.Append(b);
    return text;
}

// "<name>_<index>": the base name of a panel's picture, text and sound.
ZoString PanelName(const ZoString& name, int index) {
    // For example, PanelName("intro", 3) gives "intro_3", the base of that panel's picture,
    // caption id and sound.
    return Joined(Joined(name, "_"), ZoString(index));
}

// Texts are plain; the caption's markup must not read them as tags.
ZoString EscapedForMarkup(const ZoString& text) {
    // Each character is checked once, so an existing "&amp;" becomes "&amp;amp;" rather than
    // staying as it is; "a<b" becomes "a&lt;b".
    ZoString escaped;
    for (uint32_t i = 0; i < text.Length(); ++i) {
        const char c = text[i];
        if (c == '&')
            escaped.Append("&amp;");
        else if (c == '<')
            escaped.Append("&lt;");
        else if (c == '>')
            escaped.Append("&gt;");
        else
            escaped.Append(c);
    }
    return escaped;
}

} // namespace

ComicScreen::ComicScreen() {
    // The sound plays once, so its natural stop is what ends a panel.
    music.SetRepeat(false);
    music.onStopped.Add(this, &ComicScreen::OnSoundStopped, 0.0f);
    panelClock.alarmCallbacks.Add(this, &ComicScreen::OnHoldOver, 0.0f);
    closing.duration = kFadeMs;
    closing.onFinished.Add(this, &ComicScreen::OnClosed, 0.0f);
    for (ZoColorAnimation& fade : fades)
        fade.duration = kFadeMs;
}

ComicScreen::~ComicScreen() {
    Unload();
}

bool ComicScreen::Load(ZoLayout* parent) {
    // Unload runs first, so a second Load drops the previous queue, callbacks' targets and
    // layouts.
    Unload();
    if (!texts)
        texts = &Application::Instance()->texts;
    gui.Load(kGuiFile);
    root = gui.Layout("comic");
    // On failure root stays null, so Queue refuses every sequence until a Load succeeds.
    if (!root) {
        Log("[ComicScreen::Load] %s has no \"comic\" layout\n", gui.Path().CStr());
        gui.Unload();
        return false;
    }
    root->SetVisible(false);
    if (parent)
        parent->AddChild(root);
    for (int i = 0; i < kSlotCount; ++i) {
        slots[i] = gui.SpriteLayout(Joined("panel", ZoString(i)));
        // A missing slot leaves that panel without a picture; its caption and sound still play.
        if (slots[i])
            slots[i]->SetVisible(false);
    }
    caption = gui.TextLayout("caption");
    if (ZoButtonLayout* skip = gui.ButtonLayout("skipButton"))
        skip->onValidated.Add(this, &ComicScreen::OnSkip, 0.0f);
    return true;
}

bool ComicScreen::Queue(const ZoString& name, int n, bool flag) {
    if (n < 1 || n > kSlotCount) {
        Log("[ComicScreen::Queue] %s: %d panels, a sequence has 1 to %d; refused\n", name.CStr(), n,
            kSlotCount);
        return false;
    }
    if (!root) {
        Log("[ComicScreen::Queue] %s: the comic screen is not loaded; refused\n", name.CStr());
        return false;
    }
    queue.PushBack(Sequence{name, n, flag});
    // The sequence still waits in the queue; OnClosed starts it once the current one has faded
    // out.
    if (running)
        return false;
    running = true;
    root->SetColor(kOpaque);
    root->SetVisible(true);
    ShowPanel(0);
    return true;
}

void ComicScreen::ShowPanel(int index) {
    // While the screen runs, queue[0] is the sequence being shown; it is removed only in
    // CloseSequence.
    const Sequence& sequence = queue[0];
    panel = index;
    const ZoString file = PanelName(sequence.name, index);
    if (ZoSpriteLayout* slot = slots[index]) {
        // A picture found in no language is reported under its plain path.
        const ZoPath picture = Joined(kPictureFolder, Joined(file, ".png"));
        const ZoPath found = ZoCore::Instance()->FindLocalised(picture);
        slot->load(found.IsEmpty() ? picture : found);
        slot->SetColor(kTransparent);
        slot->SetVisible(true);
        // A new picture starts transparent and fades to opaque over kFadeMs.
        Fade(index, 255);
    }
    if (sequence.flag && index > 0)
        Fade(index - 1, 0);
    SetCaption(file);
    PlayPanelSound(Joined(file, ".ogg"));
}

void ComicScreen::SetCaption(const ZoString& textName) {
    if (!caption)
        return;
    // A missing or empty text clears the caption instead of leaving the previous panel's text.
    const ZoString* text = texts ? texts->GetValue(textName) : nullptr;
    if (!text || text->IsEmpty()) {
        caption->SetText("");
        return;
    }
    ZoString markup;
    const ZoVariant style = gui.Value("textStyle");
    if (style.GetKind() == ZoVariant::STRING)
        markup = style.String();
    markup.Append(EscapedForMarkup(*text));
    caption->SetText(markup);
}

void ComicScreen::PlayPanelSound(const ZoString& file) {
    holding = false;
    panelClock.Stop();
    panelClock.Start();
    music.Load(ZoPath(Joined(kSoundFolder, file)));
    // If Play fails, the panel is treated as having a finished sound at once, so it stays the full
    // kMinimumPanelMs.
    waitingForSound = music.Play();
    if (!waitingForSound) {
        Log("[ComicScreen::PlayPanelSound] %s cannot be played; the panel stays %d ms\n",
            music.File().CStr(), int(kMinimumPanelMs));
        SoundEnded();
    }
}

void ComicScreen::SoundEnded() {
    // The clock counts microseconds. For example, a sound ending after 1,200 ms sets the alarm at
    // (3000 - 1200) * 1000 = 1,800,000 µs.
    const uint64_t shownMs = panelClock.GetTimeFromStart() / 1000;
    if (shownMs >= kMinimumPanelMs) {
        NextPanel();
        return;
    }
    holding = true;
    panelClock.SetAlarm((kMinimumPanelMs - shownMs) * 1000);
}

void ComicScreen::NextPanel() {
    holding = false;
    waitingForSound = false;
    // For example, with count 4, panel 3 is the last one, so the sequence closes.
    if (panel + 1 < queue[0].count)
        ShowPanel(panel + 1);
    else
        CloseSequence();
}

// With the flag only the last panel is still there to fade; without it every
// panel of the sequence fades, or, after the last sequence, the whole screen.
void ComicScreen::CloseSequence() {
    const bool flag = queue[0].flag;
    // Removed before the test, so an empty queue here means the sequence just ended was the last
    // one.
    queue.RemoveAt(0);
    closing.Stop();
    closing.startValue = kOpaque;
    closing.endValue = kTransparent;
    if (queue.IsEmpty() && !flag) {
        closing.SetTarget(root, &Zo3DObject2::SetColor);
    } else {
        // With no target, the closing animation only paces the slot fades until OnClosed.
        closing.SetTarget(nullptr, nullptr);
        for (int i = 0; i < kSlotCount; ++i)
            if (slots[i] && slots[i]->Visible())
                Fade(i, 0);
    }
    closing.Play();
}

// From the slot's colour of the moment, so that a panel skipped while it
// still fades in does not jump.
void ComicScreen::Fade(int slot, uint8_t alpha) {
    ZoSpriteLayout* target = slots[slot];
    if (!target)
        return;
    ZoColorAnimation& fade = fades[slot];
    fade.Stop();
    // Starting from the current colour also makes a repeated fade on the same slot continue
    // smoothly.
    fade.startValue = target->Color();
    fade.endValue = ZoColor(255, 255, 255, alpha);
    fade.SetTarget(target, &Zo3DObject2::SetColor);
    fade.Play();
}

void ComicScreen::ReleasePictures() {
    for (int i = 0; i < kSlotCount; ++i) {
        fades[i].Stop();
        if (!slots[i])
            continue;
        // Pictures are unloaded and hidden, so the next sequence starts with empty slots and no
        // panels left over from this one.
        slots[i]->Unload();
        slots[i]->SetVisible(false);
    }
}

void ComicScreen::Finish() {
    running = false;
    panelClock.Stop();
    root->SetVisible(false);
    // The root may have been faded to transparent; it is reset so the next Queue shows it.
    root->SetColor(kOpaque);
    if (caption)
        caption->SetText("");
    onFinished.Call();
}

bool ComicScreen::OnSoundStopped() {
    // A stop that no panel waits for, such as after a skip or Unload, is ignored.
    if (!waitingForSound)
        return false;
    waitingForSound = false;
    SoundEnded();
    return false;
}

bool ComicScreen::OnHoldOver() {
    if (holding)
        NextPanel();
    return false;
}

bool ComicScreen::OnSkip() {
    // While the closing fade runs, a skip would advance a sequence already removed from the queue,
    // so it is ignored.
    if (!running || closing.IsRunning())
        return false;
    ZoSoundManager::Instance()->PlaySFX(kSkipSound);
    // The sound is stopped before advancing; waitingForSound is cleared in NextPanel.
    music.Stop();
    NextPanel();
    return false;
}

bool ComicScreen::OnClosed() {
    ReleasePictures();
    if (queue.IsEmpty()) {
        Finish();
        return false;
    }
    // The next sequence starts fully opaque from its first panel.
    root->SetColor(kOpaque);
    ShowPanel(0);
    return false;
}

void ComicScreen::Unload() {
    // onFinished is not fired here, unlike in Finish.
    queue.Clear();
    running = false;
    waitingForSound = false;
    holding = false;
    music.Stop();
    panelClock.Stop();
    closing.Stop();
    closing.SetTarget(nullptr, nullptr);
    for (ZoColorAnimation& fade : fades) {
        fade.Stop();
        fade.SetTarget(nullptr, nullptr);
    }
    gui.Unload();
    root = nullptr;
    caption = nullptr;
    for (ZoSpriteLayout*& slot : slots)
        slot = nullptr;
}
