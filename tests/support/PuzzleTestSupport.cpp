/*
 * Builds the world and the mouse for the puzzle tests. StartWith writes one flat PNG and the
 * puzzles' XML screens into the fixture's data folder, then the scene scripts, and only then
 * starts a new game, so the files exist before any scene runs. ScreenPointer turns 480 x 320
 * interface coordinates into the main window's mouse fields and runs one frame after each step
 * through the callback the fixture gives it. The solution tables are built once and handed out by
 * reference. ListLengths snapshots the callback lists so a test can see what a closed screen left
 * registered.
 */
#include "support/PuzzleTestSupport.h"

#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindow.h"
#include "tools/pictures/Canvas.h"
#include "tools/pictures/PngWriter.h"

#include <gtest/gtest.h>

namespace {

// Four channels with every pixel the same opaque colour; StartWith writes it as Texts/p.png.
std::string Png(int w, int h) {
    zotools::Canvas canvas(w, h, 4);
    canvas.Fill({200, 180, 120, 255});
    return zotools::PngBytes(canvas);
}

// The standard elements: a full-screen blocker, the background and, when
// `exit` is named, an exit in the top-right corner in front of the blocker.
std::string Standard(const char* background, const char* blocker, const char* exit) {
    // The blocker has a size but no position, and it spans 480 x 320 of the interface.
    std::string xml = std::string("<button name=\"") + blocker +
                      "\" visible=\"0\"><size x=\"480\" y=\"320\"/></button>\n"
                      "<sprite name=\"" +
                      background + "\" file=\"./p.png\"><position x=\"0\" y=\"0\"/></sprite>\n";
    if (exit)
        xml += std::string("<sprite_button name=\"") + exit +
               "\" up_file=\"Texts/p.png\"><position x=\"450\" y=\"290\" z=\"10\"/>"
               "</sprite_button>\n";
    return xml;
}

// A hit zone of w x h at (x, y), in front of the blocker.
std::string Zone(const std::string& name, int x, int y, int w, int h) {
    return "<button name=\"" + name + "\" visible=\"0\"><position x=\"" + std::to_string(x) +
           "\" y=\"" + std::to_string(y) + "\" z=\"10\"/><size x=\"" + std::to_string(w) +
           "\" y=\"" + std::to_string(h) + "\"/></button>\n";
}

std::string Sprite(const std::string& name) {
    return "<sprite name=\"" + name + "\" file=\"./p.png\"><position x=\"0\" y=\"0\"/></sprite>\n";
}

std::string Cadenas() {
    std::string xml = "<s>" + Standard("Background", "blockButton", "Exit");
    xml += "<value name=\"Solution\" value=\"1915\"/>\n<group name=\"U\">";
    // The U group holds five sprites named only by number, "0" to "4".
    for (int i = 0; i < 5; ++i)
        xml += Sprite(std::to_string(i));
    xml += "</group>\n<group name=\"Roulette\">";
    for (int i = 0; i < 10; ++i)
        xml += "<img name=\"Img" + std::to_string(i) + "\" file=\"Texts/p.png\"/>";
    // Four sprite and zone pairs; the zones start at x = 100, 160, 220 and 280 and are 50 wide,
    // which leaves 10-pixel gaps.
    for (int i = 0; i < 4; ++i)
        xml += Sprite("Sprite" + std::to_string(i)) +
               Zone("Button" + std::to_string(i), 100 + 60 * i, 100, 50, 120);
    return xml + "</group></s>";
}

std::string Cofre() {
    std::string xml = "<s>" + Standard("fondo", "fondobot", "out");
    xml += Zone("bleft", 100, 100, 60, 60) + Zone("bcenter", 200, 100, 60, 60) +
           Zone("bright", 300, 100, 60, 60) + Zone("bpin", 200, 200, 60, 40);
    for (const char* name : {"Open", "Close", "pin", "rollLeft", "rollCenter", "rollRight"})
        xml += Sprite(name);
    return xml + "<value name=\"goodSoundPath\" value=\"Sounds/good.wav\"/></s>";
}

std::string Puerta() {
    std::string xml = "<s>" + Standard("fondo", "zonas", "out");
    for (const char* name : {"marte", "medallion", "Moon", "Saturn"})
        xml += Sprite(name);
    return xml + "</s>";
}

std::string Voix() {
    std::string xml = "<s>" + Standard("fondo", "fondoBut", nullptr);
    xml += Zone("lbutton", 100, 0, 60, 200) + Zone("rbutton", 300, 0, 60, 200) +
           Zone("chatbutton", 200, 250, 40, 40);
    for (const char* name : {"level", "left", "right", "chat"})
        xml += Sprite(name);
    return xml + "</s>";
}

std::string Capilla(int v) {
    std::string xml = "<s>" + Standard("Fondo", "Back", "Exit") + Sprite("Up") + Sprite("Down");
    const char* const arrows[4] = {"UpLeft", "UpRight", "DownLeft", "DownRight"};
    for (int i = 0; i < 4; ++i)
        xml += std::string("<sprite_button name=\"") + arrows[i] +
               "\" up_file=\"Texts/p.png\"><position x=\"" + std::to_string(40 + 100 * i) +
               "\" y=\"20\" z=\"10\"/></sprite_button>\n";
    // v % 6 keeps files 1 to 5 at their own number and turns file 6 into 0; soldown is 2 in every
    // file.
    return xml + "<value name=\"solup\" value=\"" + std::to_string(v % 6) +
           "\"/><value name=\"soldown\" value=\"2\"/></s>";
}

std::string Liquides() {
    return "<s>" + Standard("Background", "blockButton", "Exit") + Zone("Grid", 100, 20, 280, 280) +
           "<group name=\"Img\"><img name=\"Rouge\" file=\"Texts/p.png\"/>"
           "<img name=\"Gris\" file=\"Texts/p.png\"/><img name=\"Bleu\" file=\"Texts/p.png\"/>"
           "</group></s>";
}

} // namespace

void PuzzleFixture::StartWith(const std::string& script) {
    data.WriteFile("Texts/p.png", Png(20, 20));
    data.WriteFile("Texts/PuzzleCadenas.xml", Cadenas());
    data.WriteFile("Texts/PuzzleCofre.xml", Cofre());
    data.WriteFile("Texts/PuzzlePuerta.xml", Puerta());
    data.WriteFile("Texts/PuzzleVoix.xml", Voix());
    data.WriteFile("Texts/PuzzleLiquides.xml", Liquides());
    for (int v = 1; v <= 6; ++v)
        data.WriteFile("Texts/PuzzleCapilla" + std::to_string(v) + ".xml", Capilla(v));
    // Only scenes A, B and D get scripts; C, which is reached only through B, is not written.
    WriteScene(kA, script);
    WriteScene(kB, "");
    WriteScene(kD, "");
    StartNewGame();
    FramesFor(200000); // past the first scene's cross-fade
}

namespace zotest {

GridPath Cells(const char* digits) {
    GridPath cells;
    // Reads two digits and then skips a separator if there is one. For "30 40" it gives (3, 0),
    // then (4, 0): it steps 3 past the space, then 2 at the end, where at[0] is the terminator.
    for (const char* at = digits; at[0] && at[1]; at += at[2] ? 3 : 2)
        cells.emplace_back(at[0] - '0', at[1] - '0');
    return cells;
}

const std::vector<GridPath>& LiquidsSolution() {
    // A function-local static, built on the first call and shared by every caller.
    static const std::vector<GridPath> paths = {
        Cells("30 40 50 60 61 51 52 53 54 44 34"),
        Cells("32 22 12 13 14 04 05 15 16 26 36"),
        Cells("03 02 01 11 21 31 41 42 43 33 23 24 25 35 45 55 65 64 63"),
    };
    return paths;
}

const std::vector<LibraryMove>& LibrarySolution() {
    // Repeated entries, such as piece 7 twice to the left, are separate single moves.
    static const std::vector<LibraryMove> moves = {
        {2, "upButton"},     {4, "upButton"},     {8, "downButton"}, {10, "upButton"},
        {12, "rightButton"}, {6, "downButton"},   {7, "leftButton"}, {1, "downButton"},
        {0, "rightButton"},  {13, "rightButton"}, {6, "downButton"}, {9, "leftButton"},
        {1, "downButton"},   {3, "rightButton"},  {5, "upButton"},   {5, "upButton"},
        {7, "leftButton"},   {7, "leftButton"},   {9, "leftButton"}, {9, "leftButton"},
    };
    return moves;
}

ListLengths ListLengths::Now() {
    ZoInputMgr* input = ZoInputMgr::Instance();
    return {input->PointerDownCallbacks().Count(), input->PointerUpCallbacks().Count(),
            input->PointerMoveCallbacks().Count(),
            ZoMainWindow::Instance()->overlayCallbacks.Count()};
}

void ExpectListsBackTo(const ListLengths& before, uint32_t overlaySlack) {
    const ListLengths after = ListLengths::Now();
    EXPECT_EQ(after.downs, before.downs);
    EXPECT_EQ(after.ups, before.ups);
    EXPECT_EQ(after.moves, before.moves);
    // Only an upper bound on the overlay list: a shorter list passes, and so does one longer by up
    // to overlaySlack.
    EXPECT_LE(after.overlay, before.overlay + overlaySlack);
}

void ScreenPointer::SetWindowSize(int width, int height) {
    windowWidth = width;
    windowHeight = height;
    // Stored first because MoveTo scales by them; one frame then runs at the new size.
    ZoMainWindow::Instance()->SetSize(ZoVector3f32(float(width), float(height), 0));
    frame();
}

// Window pixels from the top-left corner, y downwards.
void ScreenPointer::MoveTo(int x, int y) {
    ZoMainWindow* window = ZoMainWindow::Instance();
    // Keeps the last position as the previous one, so the frame sees a single move from it to the
    // new point.
    window->previousMousePosition = window->mousePosition;
    // Scales the interface point and flips y: in a 960 x 640 window, (240, 80) becomes (480, 640 -
    // 160 = 480).
    window->mousePosition = ZoPoint2i{x * windowWidth / 480, windowHeight - y * windowHeight / 320};
    frame();
}

void ScreenPointer::Press() {
    ZoMainWindow* window = ZoMainWindow::Instance();
    // With no button before and the left button now, the frame sees a press edge; copying current
    // into previous afterwards stops a later frame from seeing that edge again.
    window->previousMouseButtons = 0;
    window->mouseButtons = ZoMainWindowBase::LEFT_BUTTON;
    frame();
    window->previousMouseButtons = window->mouseButtons;
}

void ScreenPointer::Release() {
    ZoMainWindow* window = ZoMainWindow::Instance();
    // The mirror of Press: left before and none now, so the frame sees a release edge.
    window->previousMouseButtons = ZoMainWindowBase::LEFT_BUTTON;
    window->mouseButtons = 0;
    frame();
    window->previousMouseButtons = window->mouseButtons;
}

void ScreenPointer::ClickAt(int x, int y) {
    MoveTo(x, y);
    Press();
    Release();
}

// Four frames in all; the move to the end point happens while the button is held.
void ScreenPointer::Drag(int fromX, int fromY, int toX, int toY) {
    MoveTo(fromX, fromY);
    Press();
    MoveTo(toX, toY);
    Release();
}

} // namespace zotest

void PuzzleFixture::FramesFor(uint64_t microseconds) {
    // Rounds up to whole 50 ms frames: 200000 runs four, 120000 runs three.
    for (uint64_t t = 0; t < microseconds; t += 50000)
        Frame(50000);
}
