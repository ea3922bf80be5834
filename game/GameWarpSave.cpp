// Saved games: what the game writes when a scene is left or the game ends,
// and how a game starts from a saved file or afresh.
#include "game/GameWarp.h"

#include "foundation/ZoLog.h"
#include "foundation/ZoNumberText.h"
#include "game/Application.h"
#include "game/GameScriptApi.h"
#include "game/SavedGameFile.h"
#include "platform/ZoFile.h"
#include "platform/ZoXMLFile.h"

#include <cstdio>
#include <tinyxml.h>

namespace {

// The scene a new game enters, and the scene Restore falls back to when a saved game names none.
const char* const kFirstScene = "3D/cs/Warp_0019.wp";

// The document takes ownership of the new element through LinkEndChild; it is returned so the
// caller can set its attributes straight away.
TiXmlElement* AddElement(TiXmlDocument& document, const char* name) {
    auto* element = new TiXmlElement(name);
    document.LinkEndChild(element);
    return element;
}

// The number is formatted by ZoFormatNumber into a 64-character buffer and stored as a string
// attribute.
void SetFloat(TiXmlElement* element, const char* name, double value) {
    char text[64];
    ZoFormatNumber(value, text, sizeof text);
    element->SetAttribute(name, text);
}

// Save and Load both build their path here, so they agree on the folder: "save.xml" becomes
// "Backup/save.xml".
ZoString BackupPath(const ZoString& name) {
    ZoString path("Backup/");
    path.Append(name);
    return path;
}

// An orientation angle of a saved game; far-off values are taken as 0.
float SavedAngle(const TiXmlElement* element, const char* name) {
    // A missing or unreadable attribute gives 0, as does any value beyond a full turn: 400 gives
    // 0, while -90 is kept as -90.
    double value = 0.0;
    if (element->QueryDoubleAttribute(name, &value) != TIXML_SUCCESS)
        return 0.0f;
    return (value < -360.0 || value > 360.0) ? 0.0f : float(value);
}

// The path attribute `attribute` of the top-level element `element`, or
// null when the saved game has none.
const char* SavedPath(const TiXmlDocument& document, const char* element, const char* attribute) {
    // Only the first element of that name is looked at.
    const TiXmlElement* saved = document.FirstChildElement(element);
    return saved ? saved->Attribute(attribute) : nullptr;
}

} // namespace

// The features' own sections, in the order the saved game holds them.
// Each feature adds its line at its place.
void GameWarp::RegisterSaveSections() {
    // Each section pairs a name with a writer and a reader. The lambdas hold references into
    // features, so they can only be used while this object lives.
    Inventory& inventory = features.inventoryMenu.inventory;
    saveSections.Add(
        "Inventory", [&inventory](TiXmlNode& root) { inventory.Save(root); },
        [&inventory](const TiXmlElement& element) { inventory.Restore(element); });
    DocumentsBrowser& documents = features.inventoryMenu.documents;
    saveSections.Add(
        "DocumentsBrowser", [&documents](TiXmlNode& root) { documents.Save(root); },
        [&documents](const TiXmlElement& element) { documents.Restore(element); });
    Dialog2& dialogs = features.dialogs;
    saveSections.Add(
        "Dialog", [&dialogs](TiXmlNode& root) { dialogs.Save(root); },
        [&dialogs](const TiXmlElement& element) { dialogs.Restore(element); });
    // The diary, then the recipe book.
    for (Book* book : features.inventoryMenu.Books())
        saveSections.Add(
            book->names.element, [book](TiXmlNode& root) { book->Save(root); },
            [book](const TiXmlElement& element) { book->Restore(element); });
    Cooking& cooking = features.cooking;
    saveSections.Add(
        "Cooking", [&cooking](TiXmlNode& root) { cooking.Save(root); },
        [&cooking](const TiXmlElement& element) { cooking.Restore(element); });
}

// The timer counts microseconds, so a reading of 90,000,000 adds 90 seconds to the total restored
// from the saved game.
double GameWarp::PlayedSeconds() {
    return playedSeconds + playTimer.GetTimeFromStartAsDouble() / 1000000.0;
}

bool GameWarp::Save(const ZoString& name) {
    if (!current)
        return false;
    // The document holds, in order: the declaration, GameVersion, the feature sections, then the
    // scene, orientation, music, health, played time, breaker state and script globals.
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    TiXmlElement* version = AddElement(document, "GameVersion");
    version->SetAttribute("major", 1);
    version->SetAttribute("minor", 0);
    saveSections.WriteAll(document);
    // Load passes this scene to ChangeWarp after Believable has checked it.
    AddElement(document, "WarpName")->SetAttribute("name", currentPath.CStr());
    TiXmlElement* orientation = AddElement(document, "Orientation");
    // Yaw is written as "x" and pitch as "y"; Restore reads them back under the same names.
    SetFloat(orientation, "x", view.yaw);
    SetFloat(orientation, "y", view.pitch);
    // Without a host the music path is written empty, which Believable and RestoreMusic both take
    // as no music.
    const ZoString music = host ? ZoString(host->music.Name()) : ZoString();
    AddElement(document, "Music")->SetAttribute("path", music.CStr());
    SetFloat(AddElement(document, "HealthValue"), "value", health.Value());
    SetFloat(AddElement(document, "PlayedTime"), "value", PlayedSeconds());
    AddElement(document, "PuzzleDisjoncteur")->SetAttribute("State", int(breakerState));
    context.SaveGlobals(&document);
    // The name is checked only once the document is built; a rejected name writes nothing and
    // returns false.
    if (!SavedGameFile::IsSaveName(name)) {
        Log("ActionManager::Save: error %s\n", "not a file name of the documents folder");
        return false;
    }
    if (!ZoXMLFile::Save(BackupPath(name), document)) {
        Log("ActionManager::Save: error %s\n", "the file could not be written");
        return false;
    }
    return true;
}

bool GameWarp::Load(const ZoString& name) {
    if (!started)
        return false;
    // A fresh script state with the game API is needed before the inventory scripts and the
    // restored globals use it.
    CreateScriptState();
    RegisterGameScriptApi(context.State());
    // The reset happens before the file is looked at. A refused file therefore leaves the game
    // reset, with no scene change.
    playedSeconds = 0.0;
    playTimer.Stop();
    playTimer.Start();
    health.Reset();
    breakerState = 0;
    features.puzzles.Reset();
    features.inventoryMenu.Reset();
    features.cooking.Reset();
    const ZoString path = BackupPath(name);
    // A missing saved game is not an error: a new game starts at the first scene and true is
    // returned.
    if (!ZoFile::Exists(path)) {
        features.inventoryMenu.RunScripts(&context);
        ChangeWarp(kFirstScene, false);
        return true;
    }
    TiXmlDocument document;
    // Read failures and refused files return false before Restore changes anything.
    if (!SavedGameFile::Read(path, document)) {
        std::printf("Failed to load file \"%s\"\n", path.CStr());
        std::fflush(stdout);
        return false;
    }
    if (!Believable(document, path))
        return false;
    const ZoString scene = Restore(document);
    // The inventory scripts run after the restore, so they see the saved state, and before the
    // scene's own script.
    features.inventoryMenu.RunScripts(&context);
    ChangeWarp(scene, false);
    return true;
}

// A saved game may only name files of the game's data, and a scene that
// exists; anything else refuses the whole file before any of it is used.
bool GameWarp::Believable(const TiXmlDocument& document, const ZoString& path) {
    // A saved game without a WarpName passes, and Restore then uses the first scene. An empty
    // music path also passes.
    const char* scene = SavedPath(document, "WarpName", "name");
    const char* music = SavedPath(document, "Music", "path");
    const char* outside = nullptr;
    if (scene && !SavedGameFile::IsDataPath(scene))
        outside = scene;
    else if (music && *music && !SavedGameFile::IsDataPath(music))
        outside = music;
    if (outside) {
        Log("[GameWarp::Load] %s names \"%s\", outside the game's data: not loaded.\n", path.CStr(),
            outside);
        return false;
    }
    // Existence is probed only for a path that passed the data-path check.
    if (scene && !ZoFile::Exists(scene)) {
        Log("[GameWarp::Load] %s names the scene \"%s\", which does not exist: not loaded.\n",
            path.CStr(), scene);
        return false;
    }
    return true;
}

// Puts back what the document holds and answers the scene to enter.
ZoString GameWarp::Restore(TiXmlDocument& document) {
    // Script globals are restored before the feature sections are read.
    context.LoadGlobals(&document);
    saveSections.ReadAll(document);
    // The first scene is used when WarpName or its name attribute is missing.
    ZoString scene(kFirstScene);
    if (const TiXmlElement* warp = document.FirstChildElement("WarpName"))
        if (const char* text = warp->Attribute("name"))
            scene = text;
    if (const TiXmlElement* orientation = document.FirstChildElement("Orientation")) {
        view.SetYaw(SavedAngle(orientation, "x"));
        view.SetPitch(SavedAngle(orientation, "y"));
    }
    if (const TiXmlElement* music = document.FirstChildElement("Music"))
        RestoreMusic(music->Attribute("path"));
    if (const TiXmlElement* value = document.FirstChildElement("HealthValue")) {
        // QueryDoubleAttribute leaves its output unchanged on failure, so an unreadable value
        // gives full health, 1.0.
        double saved = 1.0;
        value->QueryDoubleAttribute("value", &saved);
        health.Set(float(saved));
    }
    if (const TiXmlElement* breaker = document.FirstChildElement("PuzzleDisjoncteur")) {
        // A missing State attribute leaves the breaker at 0.
        int state = 0;
        breaker->QueryIntAttribute("State", &state);
        breakerState = uint32_t(state);
    }
    if (const TiXmlElement* played = document.FirstChildElement("PlayedTime"))
        played->QueryDoubleAttribute("value", &playedSeconds);
    return scene;
}

// Nothing happens for an empty path, when there is no host, or when music is off; otherwise the
// music is loaded, played and set to half volume.
void GameWarp::RestoreMusic(const char* path) {
    if (!path || !*path || !host)
        return;
    Application* application = host;
    if (!application->MusicOn)
        return;
    application->music.Load(ZoPath(path));
    application->music.Play();
    application->music.Volume(0.5f);
}
