// Reading and writing "options.xml", the application's options file.
#include "game/Application.h"

#include "foundation/ZoCore.h"
#include "foundation/ZoLanguageCode.h"
#include "foundation/ZoLog.h"
#include "platform/ZoDisplay.h"
#include "platform/ZoFile.h"
#include "platform/ZoMainWindow.h"
#include "platform/ZoScreen.h"
#include "platform/ZoXMLFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tinyxml.h>

namespace {

// Every options file lives under "Backup/" in the documents folder, so "options.xml" becomes
// "Backup/options.xml". LoadOptions and SaveOptions both build their path here, so they read and
// write the same file.
ZoString BackupPath(const ZoString& name) {
    ZoString path("Backup/");
    path.Append(name);
    return path;
}

// Only the first top-level element with this name is used for the resolution, full-screen and
// language options. Later duplicates are ignored, unlike the flags, where the last one wins.
const TiXmlElement* FirstTopLevel(const TiXmlDocument& document, const char* name) {
    return document.FirstChildElement(name);
}

// The four flags, by element name, in the order they are written.
struct FlagOption {
    const char* name;
    uint8_t Application::*flag;
};

// ReadOptions and SaveOptions both walk this table through member pointers, so a flag added here
// is read and written with no other change.
const FlagOption kFlags[] = {
    {"MusicOn", &Application::MusicOn},
    {"PermanentHelp", &Application::PermanentHelp},
    {"InverseLook", &Application::InverseLook},
    {"compassLook", &Application::compassLook},
};

TiXmlElement* AddElement(TiXmlDocument& document, const char* name) {
    return document.LinkEndChild(new TiXmlElement(name))->ToElement();
}

} // namespace

// Full screen always runs at the desktop's own resolution, so no display
// mode change is ever needed.
void Application::SetDesktopSizeAndFullScreen() {
    int w = 0;
    int h = 0;
    ZoMainWindow* window = ZoMainWindow::Instance();
    // When the desktop size cannot be read, the window keeps its current size but still goes full
    // screen.
    if (ZoDisplay::DesktopSize(&w, &h))
        window->SetSize(ZoVector3f32(float(w), float(h), 0.0f));
    window->SetFullScreen(true);
}

void Application::LoadOptions(const ZoString& name) {
    const ZoString path = BackupPath(name);
    // With no file, as on a first run, the window takes the desktop size in full screen and every
    // flag keeps its default value.
    if (!ZoFile::Exists(path)) {
        SetDesktopSizeAndFullScreen();
        return;
    }
    TiXmlDocument document;
    if (!ZoXMLFile::Load(path, document)) {
        std::printf("Failed to load file \"%s\"\n", ZoFile::DocumentsPath(name).CStr());
        std::fflush(stdout);
        // A broken file starts the game as a first run would; the file is
        // written afresh at the end.
        SetDesktopSizeAndFullScreen();
        return;
    }
    ReadOptions(document);
}

// Each option is applied only when its element is present. An absent element leaves the window
// size, the full-screen state, the flag or the language as it was.
void Application::ReadOptions(const TiXmlDocument& document) {
    ZoMainWindow* window = ZoMainWindow::Instance();
    if (const TiXmlElement* resolution = FirstTopLevel(document, "WindowResolution")) {
        // A component that is missing, unreadable or not positive keeps the
        // current size.
        ZoVector3f32 size = window->SizeProperty();
        int value = 0;
        if (resolution->QueryIntAttribute("x", &value) == TIXML_SUCCESS && value > 0)
            size.x = float(value);
        if (resolution->QueryIntAttribute("y", &value) == TIXML_SUCCESS && value > 0)
            size.y = float(value);
        window->SetSize(size);
    }
    if (const TiXmlElement* fullScreen = FirstTopLevel(document, "FullScreen")) {
        int value = 0;
        if (fullScreen->QueryIntAttribute("value", &value) == TIXML_SUCCESS) {
            // A value of 1 or more replaces the size just read with the desktop's, so
            // WindowResolution only lasts in windowed mode. For example, 1280x720 with FullScreen
            // 1 ends at the desktop size. A value that is not an integer changes nothing.
            if (value >= 1)
                SetDesktopSizeAndFullScreen();
            else
                window->SetFullScreen(false);
        }
    }
    // Every flag element counts, the later overriding the earlier; one
    // without a value keeps the flag as it is.
    for (const TiXmlElement* element = document.FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        // Elements are matched by exact name. atoi turns "2" into 1, and "abc" or "-1" into 0.
        for (const FlagOption& option : kFlags) {
            const char* value = element->Attribute("value");
            if (value && element->ValueStr() == option.name)
                this->*option.flag = std::atoi(value) >= 1 ? 1 : 0;
        }
    }
    if (const TiXmlElement* language = FirstTopLevel(document, "Language")) {
        if (const char* code = language->Attribute("value")) {
            // An unusable code is only logged, and the core keeps its current language.
            if (ZoIsUsableLanguageCode(code))
                ZoCore::Instance()->SetLanguage(code);
            else
                Log("[Application::LoadOptions] Unusable language code in the options; keeping "
                    "\"%s\".\n",
                    ZoCore::Instance()->Language().CStr());
        }
    }
}

void Application::SaveOptions(const ZoString& name) {
    TiXmlDocument document;
    // The elements are written in a fixed order: version, resolution, full screen, the four flags
    // in table order, then the language.
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    TiXmlElement* version = AddElement(document, "GameVersion");
    version->SetAttribute("major", 1);
    version->SetAttribute("minor", 0);
    // The overrides receive the current screen size and full-screen state and return the window
    // choice that is written.
    const OptionOverrides::WindowChoice window = overrides.SavedWindow(
        {ZoScreen::Instance()->Size(), ZoMainWindow::Instance()->IsFullScreen()});
    TiXmlElement* resolution = AddElement(document, "WindowResolution");
    // The float sizes are truncated to whole pixels.
    resolution->SetAttribute("x", int(window.size.x));
    resolution->SetAttribute("y", int(window.size.y));
    AddElement(document, "FullScreen")->SetAttribute("value", window.fullScreen ? 1 : 0);
    for (const FlagOption& option : kFlags)
        AddElement(document, option.name)->SetAttribute("value", int(this->*option.flag));
    // As with the window, the overrides decide which language is stored, starting from the core's
    // current one.
    const ZoString language = overrides.SavedLanguage(ZoCore::Instance()->Language());
    AddElement(document, "Language")->SetAttribute("value", language.CStr());
    // A failed write is only logged, so nothing is saved for the next run.
    if (!ZoXMLFile::Save(BackupPath(name), document))
        Log("[Application::SaveOptions] Could not write %s\n", name.CStr());
}
