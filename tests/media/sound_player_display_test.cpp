/*
 * Drives the sound widget through the singleton input manager, using a window stub with one
 * pointer whose own queries all return zero, empty or null. It clicks one point three times and
 * fires the music's end by hand once, and after each step it checks which of the two buttons' hit
 * zones is visible. The widget lives in an inner scope, and FlushDeleteLater runs after the widget
 * is gone.
 */
#include "foundation/ZoDeleteLater.h"
#include "media/ZoSoundManager.h"
#include "media/ZoSoundPlayer.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindowBase.h"

#include <gtest/gtest.h>

// The sound widget of the XML screens: which of its two buttons shows, as
// the player clicks them and as the music ends.

namespace {

class OnePointerWindow : public ZoMainWindowBase {
public:
    void Close() override {}
    bool create() override { return true; }
    SDL_Window* Handle() override { return nullptr; }
    uint32_t PointerCount() override { return 1; }
    ZoPoint2i MousePosition(uint32_t) override { return {}; }
    ZoPoint2i PreviousMousePosition(uint32_t) override { return {}; }
    uint32_t MouseButtons(uint32_t) override { return 0; }
    uint32_t PreviousMouseButtons(uint32_t) override { return 0; }
};

// Moves pointer 0, then presses and releases with no update in between; the test reads the
// buttons' visibility right after these calls.
void ClickAt(int x, int y) {
    ZoInputMgr* input = ZoInputMgr::Instance();
    input->PointerMove(ZoPoint2i{x, y}, 0);
    input->SetButton(true, 0);
    input->SetButton(false, 0);
}

TEST(SoundPlayer, ButtonsFollowPlayStopAndTheEndOfTheMusic) {
    OnePointerWindow window;
    // The window is set before Initialise, and the manager is made before the player.
    ZoInputMgr::Instance()->SetWindow(&window);
    ZoInputMgr::Instance()->Initialise();
    ZoSoundManager::Instance();
    {
        ZoSoundPlayer player;
        EXPECT_FALSE(player.music.Repeat());
        // 30 x 20 zones placed at 100,100 cover the click point 110,110.
        for (ZoSpriteButton* button : {&player.playButton, &player.stopButton})
            button->hitZone.SetSize({30, 20, 0});
        player.SetPosition({100, 100, 0});
        EXPECT_EQ(player.stopButton.hitZone.Position(), ZoVector3f32(100, 100, 0));
        EXPECT_TRUE(player.playButton.hitZone.Visible());
        EXPECT_FALSE(player.stopButton.hitZone.Visible());

        ClickAt(110, 110);
        EXPECT_FALSE(player.playButton.hitZone.Visible());
        EXPECT_TRUE(player.stopButton.hitZone.Visible());
        ClickAt(110, 110);
        EXPECT_TRUE(player.playButton.hitZone.Visible());
        EXPECT_FALSE(player.stopButton.hitZone.Visible());

        // The third click starts the music again before its end is reported.
        ClickAt(110, 110);
        player.music.onStopped.Call(); // the file has played to its end
        EXPECT_TRUE(player.playButton.hitZone.Visible());
        EXPECT_FALSE(player.stopButton.hitZone.Visible());
    }
    FlushDeleteLater();
}

} // namespace
