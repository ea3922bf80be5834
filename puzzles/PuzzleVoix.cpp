/*
 * Runs the voice-lever puzzle: two lever values from 0 to 2, kept between openings and drawn as
 * frames of two strip sprites. Clicks on the lever buttons read pointer 0's height and set that
 * lever by band. The chat button sends right + 10 × left as text to VoixAnswer and closes the
 * puzzle.
 */
#include "puzzles/PuzzleVoix.h"

#include "foundation/ZoLog.h"
#include "gui/ZoButton.h"
#include "gui/ZoSprite.h"
#include "platform/ZoInputMgr.h"
#include "script/ZoVariant.h"

#include <cstdio>

namespace {

// The band of the lever a height falls in: 0 the top (93 to 159), 1 the
// middle (47 to 91), 2 the bottom (below 46); -1 between bands or above.
int BandAt(int y) {
    // Heights 46, 92 and anything above 159 fall between bands and leave the lever as it is.
    if (y >= 93 && y <= 159)
        return 0;
    if (y >= 47 && y <= 91)
        return 1;
    if (y < 46)
        return 2;
    return -1;
}

ZoPoint2i Pointer() {
    return ZoInputMgrWrapper::Instance()->Position(0);
}

} // namespace

PuzzleVoix::PuzzleVoix() : XmlPuzzle("PuzzleVoix", {"fondo", "fondoBut", nullptr}) {}

void PuzzleVoix::ResetKeptState() {
    // Both levers go back to 2, the members' starting value.
    levers[LEFT] = levers[RIGHT] = 2;
}

void PuzzleVoix::Start() {
    ShowSprite("level");
    sprites[LEFT] = ShowStrip("left");
    sprites[RIGHT] = ShowStrip("right");
    ShowLevers();
    // The chat strip is set to 42 by 43 frames at 15 per second and started at once.
    if (ZoSprite* chat = ShowStrip("chat", 42, 43, 15.0f))
        chat->Play();
    if (ZoButton* left = ShowButton("lbutton"))
        left->onClicked.Add(this, &PuzzleVoix::OnLeft, 0.0f);
    if (ZoButton* right = ShowButton("rbutton"))
        right->onClicked.Add(this, &PuzzleVoix::OnRight, 0.0f);
    if (ZoButton* chat = ShowButton("chatbutton"))
        chat->onClicked.Add(this, &PuzzleVoix::OnChat, 0.0f);
}

void PuzzleVoix::Stop() {
    sprites[LEFT] = sprites[RIGHT] = nullptr;
}

bool PuzzleVoix::OnLeft() {
    const ZoPoint2i at = Pointer();
    ClickLever(LEFT, at.x, at.y);
    return false;
}

bool PuzzleVoix::OnRight() {
    const ZoPoint2i at = Pointer();
    ClickLever(RIGHT, at.x, at.y);
    return false;
}

bool PuzzleVoix::OnChat() {
    Speak();
    return false;
}

// The left lever counts down from the top, the right one up: its sprite
// frame is the band either way.
void PuzzleVoix::ClickLever(Lever lever, int x, int y) {
    if (!TakesInput())
        return;
    Log(lever == LEFT ? "left X = %i, Y = %i\n" : "Right X = %i, Y = %i\n", x, y);
    const int band = BandAt(y);
    // A height of 100 (band 0) sets the left lever to 2 and the right lever to 0.
    if (band >= 0)
        levers[lever] = lever == LEFT ? 2 - band : band;
    Log("left %i, right %i\n", levers[LEFT], levers[RIGHT]);
    ShowLevers();
}

void PuzzleVoix::ShowLevers() {
    // The left sprite shows 2 minus its value, which gives back the band the click fell in.
    ShowFrame(sprites[LEFT], 2 - levers[LEFT]);
    ShowFrame(sprites[RIGHT], levers[RIGHT]);
}

void PuzzleVoix::Speak() {
    if (!TakesInput())
        return;
    // Left 1 and right 2 give 12, sent as the string "12"; the largest answer, 22, fits the
    // 16-byte buffer.
    const int answer = levers[RIGHT] + 10 * levers[LEFT];
    Log("%d\n", answer);
    char text[16];
    std::snprintf(text, sizeof text, "%d", answer);
    CloseThenAnswer("VoixAnswer", ZoVariant(text));
}
