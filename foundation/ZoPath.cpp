/*
 * Keeps a ZoPath normalised by following every base-class change to its text (assign, append,
 * stream write) with Normalise(), which rewrites separators in place. Copies and moves skip
 * Normalise() because the source is already normalised. The extension setters only narrow the
 * return type, and the base SetExtension calls the overridden Append, so the dot it adds is
 * normalised too.
 */
#include "foundation/ZoPath.h"

namespace {
bool IsSlash(char c) {
    return c == '/' || c == '\\';
}
} // namespace

ZoPath::ZoPath(const char* text) : ZoString(text) {
    Normalise();
}

ZoPath::ZoPath(const ZoString& text) : ZoString(text) {
    Normalise();
}

ZoPath::ZoPath(const ZoPath& other) : ZoString(other) {}

ZoPath& ZoPath::operator=(const ZoPath& other) {
    Assign(other);
    return *this;
}

ZoPath& ZoPath::operator=(const ZoString& other) {
    Assign(other);
    return *this;
}

ZoPath& ZoPath::operator=(const char* text) {
    Assign(text);
    return *this;
}

ZoPath ZoPath::FileNameOf(const ZoString& text) {
    return ZoPath(text.FileName());
}

// The name part holds no '/' or '\\', so normalising it keeps its length and the subtraction cuts
// exactly before it; "abc" gives an empty directory.
ZoPath ZoPath::DirectoryOf(const ZoString& text) {
    uint32_t nameLength = FileNameOf(text).Length();
    return ZoPath(text.SubString(0, text.Length() - nameLength));
}

// Compacts in place: `kept` never passes `i`, so reads stay ahead of writes. Character 0 is never
// rewritten and never collapses the next separator, so a path starting with two separators keeps
// both. Example "a\b//c": 'a' is kept, '\' is written as '/', 'b' is kept, the first '/' is kept,
// and the second '/' is skipped because the last kept character is a slash, giving "a/b/c".
void ZoPath::Normalise() {
    if (length < 2)
        return;
    uint32_t kept = 1;
    for (uint32_t i = 1; i < length; ++i) {
        char c = buffer[i];
        if (IsSlash(c)) {
            if (IsSlash(buffer[kept - 1]) && kept > 1)
                continue;
            c = '/';
        }
        buffer[kept++] = c;
    }
    Truncate(kept);
}

void ZoPath::Assign(const char* text) {
    ZoString::Assign(text);
    Normalise();
}

void ZoPath::Assign(const ZoString& other) {
    ZoString::Assign(other);
    Normalise();
}

void ZoPath::Append(char c) {
    ZoString::Append(c);
    Normalise();
}

void ZoPath::Append(const char* text) {
    ZoString::Append(text);
    Normalise();
}

void ZoPath::Append(const ZoString& other) {
    ZoString::Append(other);
    Normalise();
}

uint32_t ZoPath::Write(const void* data, uint32_t count) {
    uint32_t written = ZoString::Write(data, count);
    Normalise();
    return written;
}

ZoPath& ZoPath::RemoveExtension() {
    ZoString::RemoveExtension();
    return *this;
}

ZoPath& ZoPath::SetExtension(const char* ext) {
    ZoString::SetExtension(ext);
    return *this;
}

// Unlike Extension(), a dot at index 0 counts, so ".cfg" gives "cfg", and the answer is a copy
// rather than a pointer into the buffer.
ZoString ZoPath::ExtensionOf() const {
    for (int64_t i = int64_t(length) - 1; i >= 0; --i)
        if (buffer[i] == '.')
            return ZoString(buffer + i + 1);
    return ZoString();
}
