/*
 * Wraps a C FILE* as a ZoStream and applies the program's path rules. Each entry point that takes
 * a path runs it through ResolvePath. ResolvePath rebases "./" paths onto a caller's base and
 * reroutes "Backup/" paths into the documents folder through DocumentsPath, which creates that
 * folder on the way. Open_2 rejects folders and records the unresolved path and the mode; Close
 * resets both, and the destructor closes.
 */
#include "platform/ZoFile.h"

#include "foundation/ZoCore.h"
#include "foundation/ZoLog.h"
#include "platform/ZoDirectory.h"
#include "platform/ZoDocumentsFolder.h"

#include <cstring>
#include <sys/stat.h>

namespace {

const char* OpenModeText(int mode) {
    switch (mode) {
    case ZoFile::READ:
        return "rb";
    case ZoFile::WRITE:
        return "wb";
    case ZoFile::APPEND:
        return "ab";
    default:
        // Any other mode leaves Open_2 without a file, so it logs and fails.
        return nullptr;
    }
}

bool StartsWith(const ZoString& text, const char* prefix) {
    return std::strncmp(text.CStr(), prefix, std::strlen(prefix)) == 0;
}

// A folder opens for reading on Linux, then fails every read and reports a
// meaningless size: it is no file to the program.
bool IsFolder(FILE* file) {
    struct stat status;
    return fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

ZoFile::ZoFile(const ZoString& path) {
    Open_2(path, READ);
}

ZoFile::~ZoFile() {
    Close();
}

bool ZoFile::Open_2(const ZoString& newPath, int newMode) {
    // Closing first resets position and mode, so a failed open leaves the object closed, while
    // Path() reports the new path.
    Close();
    path = newPath;
    ZoPath resolved = ResolvePath(newPath, ZoString());
    const char* text = OpenModeText(newMode);
    if (text && !resolved.IsEmpty())
        file = std::fopen(resolved.CStr(), text);
    if (file && IsFolder(file)) {
        std::fclose(file);
        file = nullptr;
    }
    if (!file) {
        Log("[ZoFile::Open_2] Le fichier %s n'existe pas.\n", resolved.CStr());
        return false;
    }
    position = 0;
    mode = newMode;
    return true;
}

void ZoFile::Close() {
    if (file)
        std::fclose(file);
    file = nullptr;
    position = 0;
    mode = CLOSED;
}

uint32_t ZoFile::Write(const void* data, uint32_t count) {
    return file ? uint32_t(std::fwrite(data, 1, count, file)) : 0;
}

uint32_t ZoFile::Read(void* data, uint32_t count) {
    return file ? uint32_t(std::fread(data, 1, count, file)) : 0;
}

bool ZoFile::Seek(uint32_t newPosition) {
    return file && std::fseek(file, long(newPosition), SEEK_SET) == 0;
}

uint32_t ZoFile::Tell() {
    if (!file)
        return 0;
    long where = std::ftell(file);
    return where < 0 ? 0 : uint32_t(where);
}

bool ZoFile::Eof() {
    return file && std::feof(file) != 0;
}

uint32_t ZoFile::Size() {
    if (!file)
        return 0;
    // Measures by seeking to the end and back to where it was; a negative ftell or the stream's
    // error flag gives 0.
    long here = std::ftell(file);
    std::fseek(file, 0, SEEK_END);
    long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    if (here < 0 || end < 0 || std::ferror(file))
        return 0;
    return uint32_t(end);
}

ZoPath ZoFile::ResolvePath(const ZoString& path, const ZoString& base) {
    ZoPath resolved(path);
    // The base is prepended as given, with no separator added: "./a.txt" with base "/data/" gives
    // "/data/a.txt". With an empty base, "./Backup/x" becomes "Backup/x", and the next test then
    // sends it to the documents folder.
    if (StartsWith(resolved, "./")) {
        ZoString rebased = base;
        rebased.Append(resolved.CStr() + 2);
        resolved = ZoPath(rebased);
    }
    if (StartsWith(resolved, "Backup/"))
        resolved = ZoPath(DocumentsPath(ZoString(resolved.CStr() + 7)));
    return resolved;
}

ZoString ZoFile::DocumentsPath(const ZoString& rest) {
    std::string documents = FindUserDocumentsFolder();
    if (documents.empty())
        return ZoString();
    ZoString folder(documents.c_str());
    folder.Append("/");
    folder.Append(ZoCore::Instance()->DocumentsFolderName());
    // Never resolved again: the documents folder is absolute.
    ZoDirectory::MakeDirs(ZoPath(folder).CStr());
    folder.Append("/");
    folder.Append(rest);
    return folder;
}

bool ZoFile::Exists(const ZoString& path) {
    ZoPath resolved = ResolvePath(path, ZoString());
    if (resolved.IsEmpty())
        return false;
    FILE* file = std::fopen(resolved.CStr(), "rb");
    if (!file)
        return false;
    // A folder opens for reading too; only a regular file counts.
    struct stat status;
    bool regular = fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
    std::fclose(file);
    return regular;
}

bool ZoFile::DeleteFile(const ZoString& path) {
    ZoPath resolved = ResolvePath(path, ZoString());
    // The log prints the resolved path, which is empty when resolution failed.
    if (resolved.IsEmpty() || std::remove(resolved.CStr()) != 0) {
        Log("[ZoFile::DeleteFile] Deletation of file : %s failed.\n", resolved.CStr());
        return false;
    }
    return true;
}
