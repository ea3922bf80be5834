#pragma once

#include "foundation/ZoString.h"

class TiXmlDocument;

// The checks a saved game passes before the game believes it. Saved games
// are outside input (players share them), so what they name and how they
// are shaped is checked before anything is restored from them.
class SavedGameFile {
public:
    // Larger files and deeper element nesting than any game writes; both
    // would let a crafted file exhaust memory or the parser's stack.
    static constexpr uint32_t kMaxBytes = 4u << 20;
    static constexpr int kMaxDepth = 32;
    // The story slots "0.xml" to "10.xml", beside the automatic save.
    static constexpr int kStorySlots = 11;
    static constexpr const char* kAutomaticSave = "Backup/save.xml";

    // "Backup/" + n + ".xml".
    static ZoString SlotPath(int n);
    // Whether the automatic save or any story slot exists.
    static bool AnyExists();
    // Deletes the automatic save and every story slot.
    static void DeleteAll();

    // Reads and parses `path`. False when the file is missing, too large, nested too deeply or not
    // well-formed.
    static bool Read(const ZoString& path, TiXmlDocument& document);
    // A path read from a saved game that names a file inside the data
    // folder: relative, without "..", backslashes, drive letters or control
    // characters, and not in the documents folder ("Backup/").
    static bool IsDataPath(const char* path);
    // A saved-game name a script may write: a plain file name, no folder.
    static bool IsSaveName(const ZoString& name);
    // The deepest element nesting of an XML text, counted generously (tags
    // inside comments count too), so that it is never below what the parser
    // will build.
    static int NestingDepth(const char* text, size_t size);
};
