#pragma once

#include "foundation/ZoPath.h"
#include "foundation/ZoStream.h"
#include "foundation/ZoString.h"
#include "platform/ZoFileSystem.h"

#include <cstdio>

// A stream over a C runtime file, and the program's path rules:
// - "./x" is taken relative to a base folder given by the caller;
// - "Backup/x" lands in the program's folder inside the user's documents
//   folder (see DocumentsPath);
// - any other relative path is relative to the working directory, which the
//   start-up sets to the executable's folder.
class ZoFile : public ZoFileSystem, public ZoStream {
public:
    enum Mode : int { READ = 1, WRITE = 2, APPEND = 3, CLOSED = 4 };

    ZoFile() = default;
    // Opens `path` for reading.
    explicit ZoFile(const ZoString& path);
    ~ZoFile() override;

    // Opens the resolved path: READ "rb", WRITE "wb" (created or truncated),
    // APPEND "ab". A file still open is closed first. Logs and answers false
    // when nothing could be opened.
    bool Open_2(const ZoString& path, int mode) override;
    bool IsOpen() override { return file != nullptr; }
    void Close() override;

    uint32_t Write(const void* data, uint32_t count) override;
    uint32_t Read(void* data, uint32_t count) override;
    bool Seek(uint32_t newPosition) override;
    uint32_t Tell() override;
    bool Eof() override;

    // Byte count of the open file, the position unchanged; 0 when closed or
    // when the stream reports an error.
    virtual uint32_t Size();
    // The open file's descriptor (for positioned reads that leave the
    // stream's position alone), -1 when closed.
    int Descriptor() const { return file ? fileno(file) : -1; }
    // The path last given to Open_2, unresolved.
    const ZoString& Path() const { return path; }
    int OpenMode() const { return mode; }

    static ZoPath ResolvePath(const ZoString& path, const ZoString& base);
    static ZoPath ResolvePath(const ZoString& path) { return ResolvePath(path, ZoString()); }
    // <documents folder>/<program folder name>/<rest>, creating the program
    // folder (and any missing parent) on the way; empty when the user's
    // documents folder cannot be found.
    static ZoString DocumentsPath(const ZoString& rest);
    // True when the resolved path is a regular file that opens for reading.
    static bool Exists(const ZoString& path);
    static bool DeleteFile(const ZoString& path);

protected:
    ZoString path;
    int mode = CLOSED;
    FILE* file = nullptr;
};
