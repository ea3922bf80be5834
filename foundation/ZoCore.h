#pragma once

#include "foundation/ZoPath.h"
#include "foundation/ZoSingleton.h"
#include "foundation/ZoString.h"

// The process-wide core object: where the program lives, the name of its
// folder in the user's documents, and the current language with the rule by
// which localised files are found.
class ZoCore : public ZoSingleton<ZoCore> {
public:
    ZoCore();
    virtual ~ZoCore() = default;

    // Stores the program path (argv[0]) and makes the folder holding the
    // executable the working directory, so every relative path of the
    // program is relative to it.
    void SetExecutablePath(const ZoString& argv0);
    const ZoPath& ExecutablePath() const { return executablePath; }

    ZoString DocumentsFolderName() const { return documentsFolderName; }
    void SetDocumentsFolderName(const ZoString& name) { documentsFolderName = name; }

    // The language code, "en" until set.
    ZoString Language() const { return language; }
    void SetLanguage(const ZoString& code) { language = code; }

    // The file to open for localisable content: `path` itself when it exists,
    // else its folder + language + "/" + name, else its folder + "en/" + name.
    // Empty when none exists; the caller reports its own failure.
    ZoPath FindLocalised(const ZoString& path) const;

private:
    ZoPath executablePath;
    ZoString documentsFolderName;
    ZoString language;
};
