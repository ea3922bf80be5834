/*
 * Runs the door puzzle: four ring values from 0 to 5 that survive between openings, drawn as
 * frames of four strip sprites. A click on the "zonas" button reads pointer 0 and picks a ring
 * pair by the click's distance from (240, 160). The inner ring of the pair steps back and the next
 * ring steps forward. When all four rings match the solution, the puzzle closes and answers
 * PuertaSolved with 1.
 */
#include "puzzles/PuzzlePuerta.h"

#include "foundation/ZoLog.h"
#include "gui/ZoButton.h"
#include "gui/ZoSprite.h"
#include "media/ZoSoundManager.h"
#include "platform/ZoInputMgr.h"
#include "script/ZoVariant.h"

#include <cmath>

namespace {

const int kStart[4] = {5, 2, 1, 1};
const int kSolution[4] = {0, 3, 2, 4};
const char* const kSprites[4] = {"medallion", "Saturn", "Moon", "marte"};
const char* const kTurnSound = "Sounds/SFX/N_ClefTiroir.ogg";

// The ring pair a click turns by its distance from the centre: the inner
// ring of the pair goes back one, the outer one forward; -1 outside.
int InnerRingAt(double distance) {
    // A click at (340, 160) is 100 away, so it falls under 115 and turns Saturn back and Moon
    // forward.
    if (distance < 81.0)
        return PuzzlePuerta::MEDALLION;
    if (distance < 115.0)
        return PuzzlePuerta::SATURN;
    if (distance < 150.0)
        return PuzzlePuerta::MOON;
    return -1;
}

int Wrap(int value) {
    // Adding 6 after the remainder keeps negatives in range: Wrap(-1) is (-1 + 6) % 6 = 5.
    return (value % 6 + 6) % 6;
}

} // namespace

PuzzlePuerta::PuzzlePuerta() : XmlPuzzle("PuzzlePuerta", {"fondo", "zonas", "out"}) {
    // The rings start at their opening values here; Reset in PuzzleScreens restores them when a
    // game is loaded.
    ResetKeptState();
}

void PuzzlePuerta::ResetKeptState() {
    for (int i = 0; i < 4; ++i)
        rings[i] = kStart[i];
}

void PuzzlePuerta::Start() {
    for (int i = 0; i < 4; ++i)
        sprites[i] = ShowStrip(kSprites[i]);
    ShowRings();
    if (ZoButton* zones = screen.GetButton("zonas"))
        zones->onClicked.Add(this, &PuzzlePuerta::OnZones, 0.0f);
}

void PuzzlePuerta::Stop() {
    // Only the sprite pointers are dropped; the ring values stay for the next opening.
    for (ZoSprite*& sprite : sprites)
        sprite = nullptr;
}

bool PuzzlePuerta::OnZones() {
    const ZoPoint2i at = ZoInputMgrWrapper::Instance()->Position(0);
    ClickAt(at.x, at.y);
    return false;
}

void PuzzlePuerta::ClickAt(int x, int y) {
    if (!TakesInput())
        return;
    // inner + 1 stays within the four rings, because InnerRingAt returns at most MOON.
    const int inner = InnerRingAt(std::hypot(double(x - 240), double(y - 160)));
    if (inner >= 0) {
        rings[inner] = Wrap(rings[inner] - 1);
        rings[inner + 1] = Wrap(rings[inner + 1] + 1);
        ZoSoundManager::Instance()->PlaySFX(kTurnSound);
    }
    Log("\nmedallon = %d, saturno = %d, luna = %d, marte = %d \n", rings[MEDALLION], rings[SATURN],
        rings[MOON], rings[MARS]);
    ShowRings();
    // The solution is checked after every click, even one that falls outside the rings.
    for (int i = 0; i < 4; ++i)
        if (rings[i] != kSolution[i])
            return;
    CloseThenAnswer("PuertaSolved", ZoVariant(int32_t(1)));
}

void PuzzlePuerta::ShowRings() {
    for (int i = 0; i < 4; ++i)
        ShowFrame(sprites[i], rings[i]);
}
