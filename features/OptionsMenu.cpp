/*
 * The options screen. Load plays the menu theme unless the kept in-game music is already playing,
 * opens the GUI, hooks the four buttons and the four FlagBoxes, hides the compass box and shows
 * the language. Each FlagBox binds a checkbox name to a uint8_t member of Application: Hook reads
 * the flag into the box, and a change of state writes it back. The navigation buttons Close this
 * screen and then Load another. Close unhooks the boxes before the GUI is taken off.
 */
#include "features/OptionsMenu.h"

#include "foundation/ZoCore.h"
#include "game/Application.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoTextLayout.h"
#include "platform/ZoFile.h"

namespace {

const char* const kMenuTheme = "Sounds/Musiques/M_Theme_bc.ogg";
// The in-game music that may go on playing under the menus.
const char* const kKeptMusic = "Sounds/Musiques/M_HollowCoast3.wav";

// For example, "fr" gives "Texts/fr.xml".
ZoString TextsOf(const char* language) {
    ZoString path("Texts/");
    path.Append(language);
    path.Append(".xml");
    return path;
}

} // namespace

const char* const OptionsMenu::kLanguages[] = {"en", "fr", "de", "es", "it"};
// Derived from the array, so it stays equal to the number of codes listed, five here.
const int OptionsMenu::kLanguageCount = sizeof kLanguages / sizeof kLanguages[0];

OptionsMenu::OptionsMenu()
    : flags{{"musicOn", &Application::MusicOn},
            {"permanentHelp", &Application::PermanentHelp},
            {"inverseLook", &Application::InverseLook},
            {"compassLook", &Application::compassLook}} {}

OptionsMenu::~OptionsMenu() {
    Close();
}

void OptionsMenu::Load() {
    // With music off nothing starts, and the kept in-game music goes on uninterrupted.
    if (Application::Instance()->MusicOn && !MusicPlays(kKeptMusic))
        PlayMusic(kMenuTheme);
    Open("GUI/OptionsMenu.lua", "menu2");
    HookButtons();
    for (FlagBox& flag : flags)
        flag.Hook(*this);
    // The compass look has no effect in this game.
    if (ZoCheckboxLayout* compass = CheckboxLayout("compassLook"))
        compass->SetVisible(false);
    ShowLanguage();
}

void OptionsMenu::HookButtons() {
    const struct {
        const char* name;
        bool (OptionsMenu::*method)();
    } hooks[] = {{"quitButton", &OptionsMenu::OnBack},
                 {"creditsButton", &OptionsMenu::OnCredits},
                 {"howToButton", &OptionsMenu::OnHowTo},
                 {"languageButton", &OptionsMenu::OnLanguage}};
    for (const auto& hook : hooks)
        if (ZoButtonLayout* button = ButtonLayout(hook.name))
            button->onValidated.Add(this, hook.method, 0.0f);
}

// The checkboxes' signals could still fire before their objects go at the
// end of the frame.
void OptionsMenu::Close() {
    if (!IsLoaded())
        return;
    for (FlagBox& flag : flags)
        flag.Unhook();
    TakeOff("menu2");
}

void OptionsMenu::FlagBox::Hook(OptionsMenu& menu) {
    box = menu.CheckboxLayout(name);
    if (!box)
        return;
    // Only an application flag that is on sets the box; otherwise the box keeps its default state.
    if (Application::Instance()->*flag)
        box->SetState(ZoCheckboxLayout::ACTIVE);
    box->onStateChanged.Add(this, &FlagBox::OnStateChanged, 0.0f);
}

void OptionsMenu::FlagBox::Unhook() {
    if (box)
        box->onStateChanged.Remove(this, &FlagBox::OnStateChanged);
    box = nullptr;
}

// The checkbox repeats its state after a click: only a change counts.
bool OptionsMenu::FlagBox::OnStateChanged(ZoCheckboxLayout::State state) {
    Application* application = Application::Instance();
    // A disabled box that is checked counts as on.
    const uint8_t on =
        state == ZoCheckboxLayout::ACTIVE || state == ZoCheckboxLayout::ACTIVE_DISABLED;
    if (application->*flag == on)
        return false;
    application->*flag = on;
    // Only the music flag acts at once beyond being stored.
    if (flag != &Application::MusicOn)
        return false;
    if (on) {
        application->music.Play();
        application->music.Volume(1.0f);
    } else {
        application->music.Stop();
    }
    return false;
}

// The texts name their own language.
void OptionsMenu::ShowLanguage() {
    ZoLuaGUITextLayout* text = TextLayout("languageText");
    const ZoString* name = Application::Instance()->texts.GetValue("options.language");
    if (text && name)
        text->SetText(Value("languageStyle").String() + *name);
}

bool OptionsMenu::OnBack() {
    Close();
    Application::Instance()->mainMenu.Load();
    return true;
}

bool OptionsMenu::OnCredits() {
    Close();
    Application::Instance()->credits.Load();
    return true;
}

bool OptionsMenu::OnHowTo() {
    Close();
    Application::Instance()->howTo.Load();
    return true;
}

// The next language that has texts; the screen comes back in it.
bool OptionsMenu::OnLanguage() {
    ZoCore* core = ZoCore::Instance();
    int current = 0;
    // For example, with "fr" current is 1, and the loop below tries de, es, it, then en; the first
    // with a texts file wins.
    while (current < kLanguageCount && core->Language() != ZoString(kLanguages[current]))
        ++current;
    // Steps stop short of kLanguageCount, so the current language is never loaded again; with no
    // other texts file, nothing changes.
    for (int step = 1; step < kLanguageCount; ++step) {
        const char* next = kLanguages[(current + step) % kLanguageCount];
        if (!ZoFile::Exists(TextsOf(next)))
            continue;
        core->SetLanguage(next);
        // The texts change before the screen is rebuilt, so ShowLanguage reads the new language's
        // name.
        Application::Instance()->LoadTexts();
        Close();
        Load();
        break;
    }
    return true;
}
