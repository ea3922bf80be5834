#pragma once

#include "features/MenuScreen.h"
#include "gui/ZoCheckboxLayout.h"

#include <cstdint>

class Application;

// The options menu, "GUI/OptionsMenu.lua": one checkbox per option flag of
// the application (music, permanent help, inverse look, compass look),
// each change applied at once, and a choice among the languages whose texts
// exist. The flags reach "options.xml" when the program ends. From here the
// player goes back to the main menu, to the credits or to the how-to page.
class OptionsMenu : public MenuScreen {
public:
    OptionsMenu();
    ~OptionsMenu();

    void Load();
    void Close();

    // The languages offered, in the order the language button goes through
    // them; those without a texts file are passed over.
    static const char* const kLanguages[];
    static const int kLanguageCount;

private:
    // A checkbox and the flag it sets.
    class FlagBox {
    public:
        FlagBox(const char* name, uint8_t Application::*flag) : name(name), flag(flag) {}
        void Hook(OptionsMenu& menu);
        void Unhook();

    private:
        bool OnStateChanged(ZoCheckboxLayout::State state);

        const char* name;
        uint8_t Application::*flag;
        ZoCheckboxLayout* box = nullptr;
    };

    void HookButtons();
    void ShowLanguage();
    bool OnBack();
    bool OnCredits();
    bool OnHowTo();
    bool OnLanguage();

    FlagBox flags[4];
};
