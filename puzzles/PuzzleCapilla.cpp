/*
 * Runs one of six variants of a column puzzle with two turning halves, each variant on its own XML
 * screen picked by number. SetVariant chooses the variant before waking, and Start copies that
 * variant's remembered halves into the live pair, shows both strips and hooks four arrow buttons.
 * Each click goes through TurnHalf, which wraps the half into 0 to 5, redraws it and compares both
 * halves with the screen's solup and soldown values. Stop writes the live pair back into the
 * variant's memory row, so Position answers live values only for the awake variant.
 */
#include "puzzles/PuzzleCapilla.h"

#include "foundation/ZoLog.h"
#include "gui/ZoSprite.h"
#include "gui/ZoSpriteButton.h"

#include <cstdio>
#include <cstdlib>

PuzzleCapilla::PuzzleCapilla() : XmlPuzzle("PuzzleCapilla", {"Fondo", "Back", "Exit"}) {}

bool PuzzleCapilla::SetVariant(int v) {
    // Refusing out-of-range values keeps variant within 1 to kVariants, which Start and Stop rely
    // on when they index memory with variant - 1.
    if (v < 1 || v > kVariants) {
        Log("[PuzzleCapilla::SetVariant] variant %d outside 1-%d; refused\n", v, kVariants);
        return false;
    }
    variant = v;
    return true;
}

int PuzzleCapilla::Position(int v, Half half) const {
    if (v < 1 || v > kVariants)
        return 0;
    // Out-of-range variants read as 0 above; the live pair answers only while awake and only for
    // the current variant.
    return awake && v == variant ? halves[half] : memory[v - 1][half];
}

void PuzzleCapilla::ResetKeptState() {
    for (int* halvesOfVariant : memory)
        halvesOfVariant[UP] = halvesOfVariant[DOWN] = 0;
}

ZoString PuzzleCapilla::ScreenFile() const {
    char file[40];
    std::snprintf(file, sizeof file, "Texts/PuzzleCapilla%d.xml", variant);
    return ZoString(file);
}

void PuzzleCapilla::Start() {
    halves[UP] = memory[variant - 1][UP];
    halves[DOWN] = memory[variant - 1][DOWN];
    sprites[UP] = ShowStrip("Up");
    sprites[DOWN] = ShowStrip("Down");
    ShowHalves();
    struct Hook {
        const char* name;
        bool (PuzzleCapilla::*method)();
    };
    const Hook hooks[4] = {{"UpLeft", &PuzzleCapilla::OnUpLeft},
                           {"UpRight", &PuzzleCapilla::OnUpRight},
                           {"DownLeft", &PuzzleCapilla::OnDownLeft},
                           {"DownRight", &PuzzleCapilla::OnDownRight}};
    for (const Hook& hook : hooks)
        if (ZoSpriteButton* button = ShowSpriteButton(hook.name))
            button->hitZone.onClicked.Add(this, hook.method, 0.0f);
}

// Leaving by the exit or by success keeps the halves for the next time.
void PuzzleCapilla::Stop() {
    memory[variant - 1][UP] = halves[UP];
    memory[variant - 1][DOWN] = halves[DOWN];
    sprites[UP] = sprites[DOWN] = nullptr;
}

bool PuzzleCapilla::OnUpLeft() {
    TurnHalf(UP, -1);
    return false;
}

bool PuzzleCapilla::OnUpRight() {
    TurnHalf(UP, 1);
    return false;
}

bool PuzzleCapilla::OnDownLeft() {
    TurnHalf(DOWN, -1);
    return false;
}

bool PuzzleCapilla::OnDownRight() {
    TurnHalf(DOWN, 1);
    return false;
}

void PuzzleCapilla::TurnHalf(Half half, int step) {
    if (!TakesInput())
        return;
    // Adding 6 after the first modulo keeps the result non-negative: from 0 with step -1, (-1 % 6
    // + 6) % 6 gives 5, and from 5 with step 1 it gives 0.
    halves[half] = ((halves[half] + step) % 6 + 6) % 6;
    ShowHalves();
    // Target gives -1 when the screen lacks the value, and a half never holds -1, so a screen
    // without solup or soldown is never solved.
    if (halves[UP] == Target("solup") && halves[DOWN] == Target("soldown"))
        CloseThenAnswer("OnColumnaPuzzleAnswered");
}

int PuzzleCapilla::Target(const char* name) {
    const ZoString* value = screen.GetValue(name);
    // Text that is not a number is read by strtol as 0.
    return value ? int(std::strtol(value->CStr(), nullptr, 10)) : -1;
}

void PuzzleCapilla::ShowHalves() {
    ShowFrame(sprites[UP], halves[UP]);
    ShowFrame(sprites[DOWN], halves[DOWN]);
}
