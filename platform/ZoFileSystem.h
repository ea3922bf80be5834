#pragma once

class ZoString;

// Abstract base of the files: something that opens a path in a mode
// (ZoFile::READ, WRITE or APPEND) and closes again.
class ZoFileSystem {
public:
    virtual ~ZoFileSystem() = default;

    virtual bool Open_2(const ZoString& path, int mode) = 0;
    virtual bool IsOpen() = 0;
    virtual void Close() = 0;
};
