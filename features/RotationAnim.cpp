/*
 * Plays a three-stage plank transition (close, rotate, open) in two variants that share one loaded
 * screen. Setup loads the file and lets each variant hook its finish handlers onto its
 * bottom-plank animations. Start plays Close; the end of Close calls OnClosed, which plays Rotate;
 * the end of Rotate calls OnRotated, which fires the variant's covered list and plays Open; the
 * end of Open calls OnOpened, which hides the layout and fires onOpened. Animation and sound names
 * join the variant name with the stage, e.g. "landscape" + "Close" + "PlancheBas".
 */
#include "features/RotationAnim.h"

#include "gui/ZoAnimation.h"
#include "media/ZoSoundManager.h"

namespace {

// Works on a copy, so the caller's string stays unchanged.
ZoString Joined(const ZoString& a, const char* b) {
    ZoString text = a;
    text.Append(b);
    return text;
}

} // namespace

// Each variant gets the list it fires when the screen is covered: landscape fires
// onLandscapeCovered, portrait fires onPortraitCovered.
RotationAnim::RotationAnim()
    : landscape(*this, "landscape", onLandscapeCovered),
      portrait(*this, "portrait", onPortraitCovered) {}

RotationAnim::~RotationAnim() = default;

void RotationAnim::Setup() {
    SetName("rotationAnim");
    SetSizeType(PERCENT);
    // Full width and height in percent, keeping the current depth.
    SetSize(ZoVector3f32(1.0f, 1.0f, SizeProperty().z));
    gui.Load("GUI/RotationAnim.lua");
    if (ZoLayout* root = gui.Layout("rotationAnim"))
        AddChild(root);
    // Stays hidden until a variant's Start shows it.
    SetVisible(false);
    landscape.Hook();
    portrait.Hook();
}

bool RotationAnim::StartLandscape() {
    // IsRunning checks both variants, so a running portrait transition also blocks a landscape
    // start.
    if (IsRunning())
        return false;
    landscape.Start();
    return true;
}

bool RotationAnim::StartPortrait() {
    if (IsRunning())
        return false;
    portrait.Start();
    return true;
}

RotationAnim::Variant::Variant(RotationAnim& owner, const char* name, ZoCallbackList0& covered)
    : owner(owner), name(name), covered(covered) {}

void RotationAnim::Variant::Hook() {
    ZoLuaGUI& gui = owner.gui;
    // Only the bottom plank's animation of each stage is hooked, e.g. "portraitClosePlancheBas".
    // The top-plank and centre animations play without ending a stage.
    if (ZoAnimation* closed = gui.LayoutPositionLinearAnimation(Joined(name, "ClosePlancheBas")))
        closed->onFinished.Add(this, &Variant::OnClosed, 0.0f);
    if (ZoAnimation* turned = gui.LayoutPositionLinearAnimation(Joined(name, "RotatePlancheBas")))
        turned->onFinished.Add(this, &Variant::OnRotated, 0.0f);
    if (ZoAnimation* opened = gui.LayoutPositionLinearAnimation(Joined(name, "OpenPlancheBas")))
        opened->onFinished.Add(this, &Variant::OnOpened, 0.0f);
}

// The stage's animation of the top or bottom plank, pointed at it and
// playing.
ZoLayoutVectorAnimation* RotationAnim::Variant::Slide(const char* stage, Side side) {
    const bool top = side == TOP;
    ZoString animationName = Joined(name, stage);
    animationName.Append(top ? "PlancheHaut" : "PlancheBas");
    ZoLayoutVectorAnimation* slide = owner.gui.LayoutPositionLinearAnimation(animationName);
    if (!slide)
        return nullptr;
    // Both variants aim at the same "plancheHaut" and "plancheBas" layouts. The returned pointer
    // is what Start and the stage handlers use to decide whether to wait.
    slide->SetTarget(owner.gui.Layout(top ? "plancheHaut" : "plancheBas"), &ZoLayout::SetPosition);
    slide->Play();
    return slide;
}

void RotationAnim::Variant::PlaySound(const char* stage) {
    const ZoVariant value = owner.gui.Value(Joined(Joined(name, stage), "Sound").CStr());
    // Plays only a non-empty string value, e.g. the value named "landscapeCloseSound".
    if (value.GetKind() == ZoVariant::STRING && !value.String().IsEmpty())
        ZoSoundManager::Instance()->PlaySFX(value.String());
}

// Each stage goes on when the bottom plank's animation ends; a stage
// without that animation is passed over at once, so the transition always
// ends.
void RotationAnim::Variant::Start() {
    // Set before the slides, so when every stage is missing, the chain through OnOpened runs at
    // once and leaves running false again.
    running = true;
    owner.SetVisible(true);
    Slide("Close", TOP);
    ZoLayoutVectorAnimation* paced = Slide("Close", BOTTOM);
    PlaySound("Close");
    if (!paced)
        OnClosed();
}

bool RotationAnim::Variant::OnClosed() {
    Slide("Rotate", TOP);
    ZoLayoutVectorAnimation* paced = Slide("Rotate", BOTTOM);
    if (ZoRotationAnimation* turn =
            owner.gui.RotationLinearAnimation(Joined(name, "RotateCenter"))) {
        turn->SetTarget(owner.gui.Layout("center"), &Zo3DObject2::SetRotation);
        turn->Play();
    }
    PlaySound("Rotate");
    if (!paced)
        OnRotated();
    return false;
}

bool RotationAnim::Variant::OnRotated() {
    // Fired before the Open slides start, while the planks still cover the screen.
    covered.Call();
    Slide("Open", TOP);
    ZoLayoutVectorAnimation* paced = Slide("Open", BOTTOM);
    PlaySound("Open");
    if (!paced)
        OnOpened();
    return false;
}

bool RotationAnim::Variant::OnOpened() {
    // Cleared before onOpened fires, so a handler of onOpened can start the next transition.
    running = false;
    owner.SetVisible(false);
    owner.onOpened.Call();
    return false;
}
