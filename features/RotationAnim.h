#pragma once

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoString.h"
#include "gui/ZoLayout.h"
#include "script/ZoLuaGUI.h"

// The full-screen transition between the menus and the game: two planks
// close over the screen, the screen changes beneath them while the centre
// piece turns, and they open again. Every menu puts its screen just before
// this layout, so the planks always cover it.
//
// "GUI/RotationAnim.lua" gives the layouts and, for each variant
// ("landscape" into a game, "portrait" back to the menus), the animations
// of the three stages and their sounds. The bottom plank's animation of
// each stage paces the transition.
class RotationAnim : public ZoLayout {
public:
    RotationAnim();
    ~RotationAnim() override;

    // Loads the file, attaches its "rotationAnim" layout and hides itself.
    void Setup();
    // Each answers false, and does nothing, while a transition runs: one
    // screen change at a time.
    bool StartLandscape();
    bool StartPortrait();
    // True from the start of a transition until the planks are open again.
    bool IsRunning() const { return landscape.IsRunning() || portrait.IsRunning(); }

    ZoLuaGUI gui;
    // Fired when the screen is fully covered.
    ZoCallbackList0 onLandscapeCovered;
    ZoCallbackList0 onPortraitCovered;
    // Fired when the planks are open again and the transition is over.
    ZoCallbackList0 onOpened;

private:
    // One variant of the transition and its three stages.
    class Variant {
    public:
        Variant(RotationAnim& owner, const char* name, ZoCallbackList0& covered);
        void Hook();
        void Start();
        bool IsRunning() const { return running; }

    private:
        bool OnClosed();
        bool OnRotated();
        bool OnOpened();
        enum Side { TOP, BOTTOM };
        ZoLayoutVectorAnimation* Slide(const char* stage, Side side);
        void PlaySound(const char* stage);

        RotationAnim& owner;
        ZoString name;
        ZoCallbackList0& covered;
        bool running = false;
    };

    Variant landscape;
    Variant portrait;
};
