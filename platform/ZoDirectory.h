#pragma once

class ZoString;

class ZoDirectory {
public:
    // Creates one folder at the resolved path. False when it exists already
    // or cannot be created.
    static bool MakeDir(const ZoString& path);
    // Creates a folder and every missing parent, without path resolution.
    // True when the folder exists afterwards.
    static bool MakeDirs(const char* path);
};
