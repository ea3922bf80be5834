/*
 * Runs a balance puzzle on a Lua screen: a stock of small, medium and big masses, three checkboxes
 * to choose a kind, and a set of Axis objects, each built from its own numbered screen under the
 * central axis. Choosing a kind that is in stock sets selectedMass to that kind's file. A click on
 * an axis slot goes to SlotStep, which returns the slot's old mass to stock, puts the chosen one
 * in, redraws the counters and answers once every axis balances. HookControls attaches or detaches
 * all handlers, including a pointer-move handler that drags the background vertically while the
 * scroll button is down.
 */
#include "puzzles/PuzzlePlanets.h"

#include "foundation/ZoDeleteLater.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoPointerInput.h"
#include "gui/ZoSpriteLayout.h"
#include "media/ZoSoundManager.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindowBase.h"
#include "puzzles/PuzzlePlanetsAxis.h"

#include <algorithm>

namespace {

const int kPortrait = 0;
// Indexed by kind, like kCounts and kMassFiles.
const char* const kCheckboxes[PuzzlePlanets::KIND_COUNT] = {"smallMasseButton", "mediumMasseButton",
                                                            "bigMasseButton"};
const char* const kCounts[PuzzlePlanets::KIND_COUNT] = {
    "smallMasseCountText", "mediumMasseCountText", "bigMasseCountText"};

} // namespace

// A mass is known by its file path: selectedMass and each slot's massPath hold one of these, or
// empty for none.
const char* const PuzzlePlanets::kMassFiles[KIND_COUNT] = {"GUI/PuzzlePlanetsSmallMasse.lua",
                                                           "GUI/PuzzlePlanetsMediumMasse.lua",
                                                           "GUI/PuzzlePlanetsBigMasse.lua"};

PuzzlePlanets::PuzzlePlanets()
    : LuaPuzzle("PuzzlePlanets", "GUI/PuzzlePlanets.lua", "puzzlePlanets") {}

PuzzlePlanets::~PuzzlePlanets() {
    Close();
}

int PuzzlePlanets::KindOf(const ZoString& path) {
    for (int kind = 0; kind < KIND_COUNT; ++kind)
        if (path == ZoString(kMassFiles[kind]))
            return kind;
    // -1 stands for an empty or unknown path, so callers skip the stock change.
    return -1;
}

int PuzzlePlanets::Balance(int leftWeight, int rightWeight) {
    // Twice the weight difference, clamped to -5 to 5: left 1 and right 3 give 4, while left 0 and
    // right 4 give 8, clamped to 5.
    return std::clamp(2 * rightWeight - 2 * leftWeight, -5, 5);
}

bool PuzzlePlanets::AllLevel() const {
    for (const auto& axis : axes)
        if (axis->Balance() != 0)
            return false;
    return true;
}

bool PuzzlePlanets::Start() {
    // The stock is refilled at every opening.
    stock[SMALL] = 3;
    stock[MEDIUM] = 4;
    stock[BIG] = 5;
    selectedMass = ZoString();
    ZoLayout* central = gui.Layout("centralAxis");
    for (int n = 0; n < kAxisCount; ++n) {
        const ZoString file = ZoString("GUI/PuzzlePlanetsAxis") + ZoString(n) + ".lua";
        axes.push_back(std::make_unique<Axis>(*this, file, central));
    }
    HookControls(true);
    ShowStock();
    ZoCheckboxLayout* help = gui.CheckboxLayout("helpButton");
    // The help display starts from the checkbox's current state.
    ShowHelp(help && help->GetState() == ZoCheckboxLayout::ACTIVE);
    return true;
}

void PuzzlePlanets::HookControls(bool on) {
    using State = ZoCheckboxLayout::State;
    using Handler = bool (PuzzlePlanets::*)(State);
    const Handler handlers[KIND_COUNT] = {&PuzzlePlanets::OnSmall, &PuzzlePlanets::OnMedium,
                                          &PuzzlePlanets::OnBig};
    for (int kind = 0; kind < KIND_COUNT; ++kind)
        if (ZoCheckboxLayout* box = gui.CheckboxLayout(kCheckboxes[kind])) {
            // Removing first keeps a repeated hook-up from adding the same handler twice.
            box->onStateChanged.Remove(this, handlers[kind]);
            if (on)
                box->onStateChanged.Add(this, handlers[kind], 0.0f);
        }
    if (ZoCheckboxLayout* help = gui.CheckboxLayout("helpButton")) {
        help->onStateChanged.Remove(this, &PuzzlePlanets::OnHelp);
        if (on)
            help->onStateChanged.Add(this, &PuzzlePlanets::OnHelp, 0.0f);
    }
    if (ZoButtonLayout* scroll = gui.ButtonLayout("scrollButton")) {
        scroll->onButtonDown.Remove(this, &PuzzlePlanets::OnScrollPressed);
        if (on)
            scroll->onButtonDown.Add(this, &PuzzlePlanets::OnScrollPressed, 0.0f);
    }
    // pointerHooked records whether the input-manager handler is in, so it is added once and
    // removed once.
    if (on != pointerHooked && ZoInputMgr::HasInstance()) {
        auto& moves = ZoInputMgr::Instance()->PointerMoveCallbacks();
        if (on)
            moves.Add(this, &PuzzlePlanets::OnPointerMove, 0.0f);
        else
            moves.Remove(this, &PuzzlePlanets::OnPointerMove);
        pointerHooked = on;
    }
}

// The axes go at the end of the frame: the click of one of their slots may
// be what closes the puzzle.
void PuzzlePlanets::Stop() {
    HookControls(false);
    for (auto& axis : axes) {
        axis->Release();
        DeleteLater(axis.release());
    }
    axes.clear();
    selectedMass = ZoString();
}

void PuzzlePlanets::ShowStock() {
    for (int kind = 0; kind < KIND_COUNT; ++kind)
        if (ZoSpriteLayout* count = gui.SpriteLayout(kCounts[kind]))
            count->load(ZoString("2D/puzzles/Planets/compeur") + ZoString(stock[kind]) + ".png");
}

void PuzzlePlanets::UncheckAll() {
    for (const char* name : kCheckboxes)
        if (ZoCheckboxLayout* box = gui.CheckboxLayout(name))
            box->SetState(ZoCheckboxLayout::UNACTIVE);
}

void PuzzlePlanets::Choose(int kind, ZoCheckboxLayout::State state) {
    if (state != ZoCheckboxLayout::ACTIVE) {
        // Unchecking the chosen kind takes the choice back.
        if (KindOf(selectedMass) == kind)
            selectedMass = ZoString();
        return;
    }
    // Choosing one kind unchecks the other two, so at most one kind is chosen at a time.
    for (int other = 0; other < KIND_COUNT; ++other)
        if (other != kind)
            if (ZoCheckboxLayout* box = gui.CheckboxLayout(kCheckboxes[other]))
                box->SetState(ZoCheckboxLayout::UNACTIVE);
    // A kind with no mass left cannot be chosen: the choice is cleared and its box unchecked
    // again.
    if (stock[kind] >= 1) {
        selectedMass = kMassFiles[kind];
        return;
    }
    selectedMass = ZoString();
    if (ZoCheckboxLayout* box = gui.CheckboxLayout(kCheckboxes[kind]))
        box->SetState(ZoCheckboxLayout::UNACTIVE);
}

bool PuzzlePlanets::OnSmall(ZoCheckboxLayout::State state) {
    Choose(SMALL, state);
    return false;
}

bool PuzzlePlanets::OnMedium(ZoCheckboxLayout::State state) {
    Choose(MEDIUM, state);
    return false;
}

bool PuzzlePlanets::OnBig(ZoCheckboxLayout::State state) {
    Choose(BIG, state);
    return false;
}

void PuzzlePlanets::SlotStep(Axis& axis, int slotIndex, bool right) {
    auto& side = right ? axis.rightSlots : axis.leftSlots;
    if (!IsOpen() || slotIndex < 0 || slotIndex >= int(side.size()))
        return;
    Axis::Slot& slot = *side[slotIndex];
    // An empty slot clicked with nothing chosen speaks a hint; the step still runs and leaves the
    // slot empty.
    if (slot.massPath.IsEmpty() && selectedMass.IsEmpty())
        Speak("Ma2741", kPortrait);
    // Example: a slot holding a medium mass clicked with small chosen gives medium stock +1 and
    // small -1; with nothing chosen it only takes the mass back.
    const int returned = KindOf(slot.massPath);
    if (returned >= 0)
        ++stock[returned];
    const ZoString taken = selectedMass;
    slot.SetMass(taken);
    const int kind = KindOf(taken);
    if (kind >= 0)
        --stock[kind];
    ShowStock();
    // A choice serves one click: the selection and the checkboxes clear after every slot step.
    selectedMass = ZoString();
    UncheckAll();
    if (!slot.SoundPath().IsEmpty())
        ZoSoundManager::Instance()->PlaySFX(slot.SoundPath());
    // The win is checked after every slot step.
    if (AllLevel())
        CloseThenAnswer("OnPuzzlePlanetsAnswered");
}

bool PuzzlePlanets::OnHelp(ZoCheckboxLayout::State state) {
    ShowHelp(state == ZoCheckboxLayout::ACTIVE);
    return false;
}

void PuzzlePlanets::ShowHelp(bool on) {
    for (auto& axis : axes)
        axis->ShowHelp(on);
}

bool PuzzlePlanets::OnScrollPressed() {
    lastPointer = LocalPointer();
    if (ZoButtonLayout* scroll = gui.ButtonLayout("scrollButton"))
        scroll->SetClickPassThrough(true);
    return false;
}

// Vertical scrolling only, within the background's own height.
bool PuzzlePlanets::OnPointerMove(uint32_t id) {
    ZoButtonLayout* scroll = gui.ButtonLayout("scrollButton");
    ZoLayout* background = gui.Layout("background");
    if (id != 0 || !scroll || !background || scroll->GetState() != ZoButtonLayout::DOWN)
        return false;
    const ZoVector3f32 now = LocalPointer();
    // The anchor moves against the pointer's motion in layout units, so a pointer moving down by
    // 0.1 lowers anchor.y by 0.1; x stays at 0.5 and y within 0 to 1.
    ZoVector3f32 anchor = background->Anchor() - (now - lastPointer);
    anchor.x = 0.5f;
    anchor.y = std::clamp(anchor.y, 0.0f, 1.0f);
    background->SetAnchor(anchor);
    background->SetPosition(anchor);
    lastPointer = now;
    return false;
}

// Pointer 0 in the unit square of "puzzlePlanets" (the layouts' space:
// origin at the window's centre, y downwards, before the layout's own
// transformation).
ZoVector3f32 PuzzlePlanets::LocalPointer() {
    ZoLayout* root = gui.Layout("puzzlePlanets");
    ZoMainWindowBase* window = ZoLayout::MainWindow();
    // Without the root layout or the window, the last known point is kept.
    if (!root || !window)
        return lastPointer;
    const ZoVector3f32 at = ZoPointerWindowPoint(0);
    const ZoVector3f32 size = window->Size();
    const ZoVector3f32 anchor = window->Anchor();
    // Moves the origin from the window's corner to its anchor point.
    const float x = at.x - size.x * anchor.x;
    const float y = at.y - size.y * anchor.y;
    const ZoMatrix4x4 m = root->WorldTransformation();
    // Inverts only the 2 x 2 part of the world matrix, after taking off its translation: (px, py)
    // maps back through the inverse [[d, -b], [-c, a]] / det.
    const float a = m.At(0, 0), b = m.At(0, 1), c = m.At(1, 0), d = m.At(1, 1);
    const float det = a * d - b * c;
    // A matrix that cannot be inverted, such as one with zero scale, keeps the last point.
    if (det == 0.0f)
        return lastPointer;
    const float px = x - m.At(0, 3), py = y - m.At(1, 3);
    // Example: with a uniform scale of 800 (a = d = 800, b = c = 0) and no translation, a point
    // 400 right of the centre gives x 0.5.
    return {(d * px - b * py) / det, (a * py - c * px) / det, 0.0f};
}
