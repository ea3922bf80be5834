#pragma once

#include "features/MenuScreen.h"

// The credits, "GUI/Credits.lua", reached from the options menu: the text
// "text" scrolls for as long as the file's position animation lasts, with
// the credits music. Its back button or the end of the scroll leads back to
// the options menu, whichever comes first, and only once.
class Credits : public MenuScreen {
public:
    ~Credits();

    void Load();
    void Close();

private:
    void Scroll(bool on);
    bool OnBack();
};
