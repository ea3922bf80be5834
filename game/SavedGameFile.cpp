/*
 * Validates saved games, and the paths they name, before anything is restored from them. Read
 * rejects oversized files and measures element nesting with its own scan before the XML parser
 * sees the text; only then does it parse. IsDataPath and IsSaveName filter names taken from a
 * file, and the slot helpers cover the fixed set of save files under Backup/.
 */
#include "game/SavedGameFile.h"

#include "foundation/ZoPath.h"
#include "platform/ZoFile.h"
#include "platform/ZoXMLFile.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <tinyxml.h>

namespace {

bool HasControlCharacter(const char* text) {
    // Bytes below 0x20 and DEL (0x7f) count. The cast keeps bytes above 0x7f from reading as
    // negative.
    for (const char* c = text; *c; ++c)
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f)
            return true;
    return false;
}

bool HasParentStep(const char* path) {
    // Splits on '/' and flags only a part that is exactly "..": "a/../b" is caught, while "a..b"
    // and "..." are not.
    for (const char* part = path; part;) {
        const char* end = std::strchr(part, '/');
        const size_t length = end ? size_t(end - part) : std::strlen(part);
        if (length == 2 && part[0] == '.' && part[1] == '.')
            return true;
        part = end ? end + 1 : nullptr;
    }
    return false;
}

// Skips a quoted attribute value that starts at `i` (the quote); answers the
// index after its closing quote.
size_t SkipQuoted(const char* text, size_t size, size_t i) {
    const char quote = text[i];
    for (++i; i < size && text[i] != quote; ++i) {
    }
    // An unterminated value answers size + 1, and the loop condition in TagEnd then stops on it.
    return i + 1;
}

// From just after the '<' of an opening tag to its '>': answers the index
// of the '>' (or `size`). A quote counts only where an attribute value may
// start, right after '=' and blanks, as the parser reads it.
size_t TagEnd(const char* text, size_t size, size_t i) {
    bool afterEquals = false;
    while (i < size && text[i] != '>') {
        const char c = text[i];
        // Blanks keep afterEquals set, so in <a x = "b>c"> the quoted '>' is skipped, while a
        // quote inside a name stays ordinary text.
        if (afterEquals && (c == '"' || c == '\'')) {
            i = SkipQuoted(text, size, i);
            afterEquals = false;
            continue;
        }
        if (c == '=')
            afterEquals = true;
        else if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            afterEquals = false;
        ++i;
    }
    return i;
}

} // namespace

int SavedGameFile::NestingDepth(const char* text, size_t size) {
    int depth = 0;
    int deepest = 0;
    for (size_t i = 0; i < size; ++i) {
        if (text[i] != '<' || i + 1 >= size)
            continue;
        const char next = text[i + 1];
        if (next == '/') {
            // Extra closing tags never push the depth below zero.
            depth = depth > 0 ? depth - 1 : 0;
            continue;
        }
        if (next == '?' || next == '!')
            continue; // declarations and comments: their tags still count
        const size_t end = TagEnd(text, size, i + 1);
        // A self-closing tag adds no level, but an unterminated tag still counts one. Example:
        // <a><b/><c></c></a> reaches a depth of 2.
        if (end < size && text[end - 1] == '/')
            continue;
        if (++depth > deepest)
            deepest = depth;
        // Jumps to the tag's '>' so attribute text is not scanned for '<'.
        i = end;
    }
    return deepest;
}

bool SavedGameFile::Read(const ZoString& path, TiXmlDocument& document) {
    ZoFile file;
    if (!ZoFile::Exists(path) || !file.Open_2(path, ZoFile::READ))
        return false;
    // The size is checked before the buffer is allocated.
    if (file.Size() > kMaxBytes)
        return false;
    std::string text(file.Size(), '\0');
    if (!text.empty() && file.Read(&text[0], uint32_t(text.size())) != text.size())
        return false;
    file.Close();
    // The depth check runs on the raw text before the parser gets the file; Load then reads the
    // path again on its own.
    if (NestingDepth(text.data(), text.size()) > kMaxDepth)
        return false;
    return ZoXMLFile::Load(path, document);
}

bool SavedGameFile::IsDataPath(const char* path) {
    // Backslashes, colons and control characters are rejected on the raw text; the remaining
    // checks run on the ZoPath form.
    if (!path || !*path || std::strchr(path, '\\') || std::strchr(path, ':') ||
        HasControlCharacter(path))
        return false;
    const ZoPath normalised(path);
    const char* text = normalised.CStr();
    return text[0] != '/' && !HasParentStep(text) && std::strncmp(text, "Backup/", 7) != 0;
}

bool SavedGameFile::IsSaveName(const ZoString& name) {
    const char* text = name.CStr();
    // A lone "." is refused as well.
    return IsDataPath(text) && !std::strchr(text, '/') && std::strcmp(text, ".") != 0;
}

ZoString SavedGameFile::SlotPath(int n) {
    char path[32];
    // 32 bytes fit the longest possible result, "Backup/-2147483648.xml", which has 22 characters.
    std::snprintf(path, sizeof path, "Backup/%d.xml", n);
    return ZoString(path);
}

bool SavedGameFile::AnyExists() {
    for (int slot = 0; slot < kStorySlots; ++slot)
        if (ZoFile::Exists(SlotPath(slot)))
            return true;
    return ZoFile::Exists(kAutomaticSave);
}

void SavedGameFile::DeleteAll() {
    // Slot -1 stands for the automatic save, so one loop covers it along with slots 0 to 10.
    for (int slot = -1; slot < kStorySlots; ++slot) {
        const ZoString path = slot < 0 ? ZoString(kAutomaticSave) : SlotPath(slot);
        if (ZoFile::Exists(path))
            ZoFile::DeleteFile(path);
    }
}
