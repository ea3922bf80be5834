#pragma once

#include "features/MenuScreen.h"

// The how-to page, "GUI/HowTo.lua", reached from the options menu: how the
// game is played. Its "quitButton" leads back to the options menu.
class HowTo : public MenuScreen {
public:
    ~HowTo();

    void Load();
    void Close();

private:
    bool OnBack();
};
