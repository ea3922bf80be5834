#include "game/Notifier.h"

#include "foundation/ZoLog.h"
#include "foundation/ZoPath.h"
#include "gui/ZoSpriteLayout.h"
#include "gui/ZoTextLayout.h"

namespace {

const char* const kLayoutNames[] = {"notify", "sprite"};
const char* const kPhaseNames[] = {"fadeIn",      "visible",      "fadeOut",
                                   "fadeInImage", "visibleImage", "fadeOutImage"};

} // namespace

Notifier::Notifier() = default;

Notifier::~Notifier() {
    Clear();
}

void Notifier::Setup() {
    SetName("notifier");
    SetSizeType(PERCENT);
    SetSize(ZoVector3f32(1.0f, 1.0f, SizeProperty().z));
}

void Notifier::Notify(const ZoString& text, const ZoString& image, const ZoString& gui) {
    queue.PushBack(NotifyData{text, image, gui});
    ShowNext();
}

bool Notifier::IsShowing() {
    return gui.ColorLinearAnimation("fadeIn") != nullptr;
}

void Notifier::ShowNext() {
    if (IsShowing())
        return;
    while (!queue.IsEmpty()) {
        // Taken off the queue before anything runs: a phase that ends at
        // once must not find it there again.
        const NotifyData item = queue[0];
        queue.RemoveAt(0);
        gui.Load(ZoPath(item.gui));
        if (const char* missing = MissingName()) {
            Log("[Notifier::ShowNext] %s lacks \"%s\"; skipped\n", item.gui.CStr(), missing);
            gui.Unload();
            continue;
        }
        Show(item);
        return;
    }
}

const char* Notifier::MissingName() {
    for (const char* name : kLayoutNames)
        if (!gui.Layout(name))
            return name;
    if (!gui.TextLayout("text"))
        return "text";
    if (!gui.SpriteLayout("image"))
        return "image";
    for (const char* name : kPhaseNames)
        if (!gui.ColorLinearAnimation(name))
            return name;
    return nullptr;
}

void Notifier::Show(const NotifyData& item) {
    ZoLayout* root = gui.Layout("notify");
    AddChild(root);
    gui.ColorLinearAnimation("fadeIn")->onFinished.Add(this, &Notifier::OnFadeInEnd, 0.0f);
    gui.ColorLinearAnimation("visible")->onFinished.Add(this, &Notifier::OnVisibleEnd, 0.0f);
    gui.ColorLinearAnimation("fadeOut")->onFinished.Add(this, &Notifier::OnFadeOutEnd, 0.0f);
    // Plain texts from the texts file carry no font: the file may give the
    // markup that comes before them.
    ZoString markup;
    const ZoVariant style = gui.Value("textStyle");
    if (style.GetKind() == ZoVariant::STRING)
        markup = style.String();
    markup.Append(item.text);
    gui.TextLayout("text")->SetText(markup);
    if (!item.image.IsEmpty())
        gui.SpriteLayout("image")->load(item.image);
    root->SetVisible(true);
    StartPhase("fadeIn", "fadeInImage");
}

void Notifier::StartPhase(const char* spritePhase, const char* imagePhase) {
    const char* phases[] = {spritePhase, imagePhase};
    const char* layouts[] = {"sprite", "image"};
    for (int i = 0; i < 2; ++i) {
        ZoColorAnimation* phase = gui.ColorLinearAnimation(phases[i]);
        ZoLayout* layout = gui.Layout(layouts[i]);
        phase->SetTarget(layout, &Zo3DObject2::SetColor);
        // The first value at once: no frame shows the layout as it was
        // before its phase began.
        layout->SetColor(phase->startValue);
        phase->Play();
    }
}

bool Notifier::OnFadeInEnd() {
    StartPhase("visible", "visibleImage");
    return false;
}

bool Notifier::OnVisibleEnd() {
    StartPhase("fadeOut", "fadeOutImage");
    return false;
}

// The GUI's objects, this animation among them, live until the end of the
// frame, so unloading from its own signal is safe.
bool Notifier::OnFadeOutEnd() {
    gui.Unload();
    ShowNext();
    return false;
}

void Notifier::Clear() {
    queue.Clear();
    gui.Unload();
}
