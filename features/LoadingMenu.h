#pragma once

#include "features/Confirm.h"
#include "platform/ZoPoint2i.h"
#include "script/ZoLuaGUI.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZoButtonLayout;

// The loading menu, "GUI/LoadingMenu.lua": the story saves "0.xml" to
// "10.xml" as buttons on a strip the player swipes, earliest played time
// first. Choosing one asks for confirmation, then the planks close and the
// game starts from that save beneath them.
class LoadingMenu : public ZoLuaGUI {
public:
    // One slot of the strip: the GUI's button "n" (borrowed) for the file
    // "Backup/" + n + ".xml".
    class SaveButton {
    public:
        // A file without a played time sorts after every real one.
        static constexpr double kNoPlayedTime = 1e43;

        SaveButton(LoadingMenu& menu, ZoButtonLayout* button, int n, const ZoString& label);
        ~SaveButton();
        SaveButton(const SaveButton&) = delete;
        SaveButton& operator=(const SaveButton&) = delete;

        ZoButtonLayout* button;
        ZoString number;
        ZoString label;
        double playedTime = kNoPlayedTime;
        bool exists = false;

    private:
        bool OnClicked();
        LoadingMenu& menu;
    };

    LoadingMenu() = default;
    ~LoadingMenu();
    LoadingMenu(const LoadingMenu&) = delete;
    LoadingMenu& operator=(const LoadingMenu&) = delete;

    void Load();
    void Close();

    Confirm confirmLoad;
    // In ascending order of played time; equal times keep slot order.
    std::vector<std::unique_ptr<SaveButton>> buttons;
    // The slot in the middle of the strip.
    uint32_t current = 0;
    ZoPoint2i pressPosition;
    ZoString selectedFile;

private:
    void MakeButtons();
    void PlaceButtons();
    void ShowLabel();
    void Hook(bool on);
    bool OnQuit();
    bool OnConfirmed();
    bool OnCovered();
    bool OnReturnToMenu();
    bool OnReturned();
    bool OnSlidePressed();
    bool OnPointerMoved(uint32_t index);
    void Slide(float offset);
    void Choose(const ZoString& file);
};
