/*
 * Runs the padlock screen on top of XmlPuzzle. Start reads the solution and finds the light and
 * wheel sprites. A wheel button's press and click give the drag direction to Turn, which updates
 * the digit, the progress and the lights, and wins at progress 4. Stop drops every pointer into
 * the screen.
 */
#include "puzzles/PuzzleCadenas.h"

#include "gui/ZoButton.h"
#include "gui/ZoSprite.h"
#include "platform/ZoInputMgr.h"
#include "render/Zo3DTexture.h"
#include "script/ZoVariant.h"

#include <cstdio>
#include <cstdlib>

namespace {

const int kDefaultSolution = 1915;

ZoString Numbered(const char* format, int i) {
    char name[48];
    std::snprintf(name, sizeof name, format, i);
    return ZoString(name);
}

ZoPoint2i Pointer() {
    return ZoInputMgrWrapper::Instance()->Position(0);
}

} // namespace

PuzzleCadenas::PuzzleCadenas()
    : XmlPuzzle("PuzzleCadenas", {"Background", "blockButton", "Exit"}) {}

void PuzzleCadenas::Start() {
    for (int& wheel : wheels)
        wheel = 0;
    progress = 0;
    const ZoString* value = screen.GetValue("Solution");
    // A value strtol cannot read gives 0; no value at all gives 1915.
    solution = value ? int(std::strtol(value->CStr(), nullptr, 10)) : kDefaultSolution;
    FindLights();
    FindWheels();
}

void PuzzleCadenas::FindLights() {
    for (ZoSprite*& light : lights)
        light = nullptr;
    if (!screen.HasGroup("U"))
        return;
    // Lights U.0 to U.4, one for each progress value from 0 to 4.
    for (int i = 0; i < 5; ++i)
        lights[i] = screen.GetSprite(Numbered("U.%d", i));
    ShowProgress();
}

void PuzzleCadenas::FindWheels() {
    for (int i = 0; i < kWheels; ++i) {
        wheelSprites[i] = nullptr;
        wheelButtons[i] = nullptr;
    }
    for (ZoIntrusivePtr<ZoImg>& digit : digits)
        digit = ZoIntrusivePtr<ZoImg>();
    if (!screen.HasGroup("Roulette"))
        return;
    // Img0 to Img9, indexed by the wheel's value.
    for (int i = 0; i < 10; ++i)
        digits[i] = screen.GetImage(Numbered("Roulette.Img%d", i));
    for (int i = 0; i < kWheels; ++i) {
        wheelSprites[i] = ShowSprite(Numbered("Roulette.Sprite%d", i).CStr());
        ShowDigit(i);
        wheelButtons[i] = ShowButton(Numbered("Roulette.Button%d", i).CStr());
        if (wheelButtons[i]) {
            wheelButtons[i]->onPressed.Add(this, &PuzzleCadenas::OnPress, 0.0f);
            wheelButtons[i]->onClicked.Add(this, &PuzzleCadenas::OnRelease, 0.0f);
        }
    }
}

void PuzzleCadenas::Stop() {
    for (int i = 0; i < kWheels; ++i) {
        wheelSprites[i] = nullptr;
        wheelButtons[i] = nullptr;
    }
    for (ZoSprite*& light : lights)
        light = nullptr;
    for (ZoIntrusivePtr<ZoImg>& digit : digits)
        digit = ZoIntrusivePtr<ZoImg>();
}

bool PuzzleCadenas::OnPress() {
    // Remembered for the release, which compares heights.
    pressY = Pointer().y;
    return false;
}

// The wheel under the pointer turns; the input manager's y grows upwards.
bool PuzzleCadenas::OnRelease() {
    const ZoPoint2i at = Pointer();
    const ZoVector3f32 point(float(at.x), float(at.y), 0.0f);
    for (int i = 0; i < kWheels; ++i)
        if (wheelButtons[i] && wheelButtons[i]->IsInside(point)) {
            // Equal heights count as down and take one away.
            Turn(i, at.y > pressY);
            break;
        }
    return false;
}

void PuzzleCadenas::Turn(int index, bool up) {
    if (!TakesInput() || index < 0 || index >= kWheels)
        return;
    // Adding 9 modulo 10 takes one away: 0 goes to 9.
    wheels[index] = (wheels[index] + (up ? 1 : 9)) % 10;
    ShowDigit(index);
    UpdateProgress();
    ShowProgress();
    if (progress == 4) {
        WinThenClose();
        Answer("OnPuzzleWon", ZoVariant(int32_t(0)));
    }
}

int PuzzleCadenas::Digit(int index) const {
    static const int kDivisors[kWheels] = {1000, 100, 10, 1};
    // Solution 1915, index 1: 1915 / 100 = 19, and 19 % 10 = 9.
    return (solution / kDivisors[index]) % 10;
}

// Progress climbs one wheel at a time from the left; only the first wheel
// can set it back (to 1).
void PuzzleCadenas::UpdateProgress() {
    // Solution 1915, wheels {1,9,0,0}, progress 0: wheel 0 sets progress to 1, wheel 1 lifts it to
    // 2, and wheel 2 stops it. Turning wheel 1 away afterwards leaves it at 2.
    if (wheels[0] == Digit(0))
        progress = 1;
    for (int i = 1; i < kWheels; ++i)
        if (progress == i && wheels[i] == Digit(i))
            progress = i + 1;
}

void PuzzleCadenas::ShowProgress() {
    // Only the light numbered progress shows.
    for (int i = 0; i < 5; ++i)
        if (lights[i])
            lights[i]->SetVisible(i == progress);
}

void PuzzleCadenas::ShowDigit(int index) {
    ZoSprite* sprite = wheelSprites[index];
    const ZoIntrusivePtr<ZoImg>& digit = digits[wheels[index]];
    // A missing sprite or image leaves the wheel as it is; otherwise it shows the texture of the
    // digit image's file.
    if (!sprite || !digit)
        return;
    sprite->SetTexture(Zo3DTexture::ForImage(digit->Path()));
    sprite->SetVisible(true);
}
