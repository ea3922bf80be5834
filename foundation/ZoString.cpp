/*
 * Implements ZoString as a byte buffer holding `length` characters plus a terminator, with
 * `capacity` usable bytes and one more byte allocated for the terminator. Growth goes through
 * Reserve, which allocates exactly the size asked for and copies the old text. Operations that
 * take outside text first record whether it lies inside the string's own buffer (OffsetInBuffer),
 * so they can re-read it at the same offset after Reserve may have replaced the buffer. The stream
 * side reads and writes at `position`, and the path helpers split the text at the last ':', '/' or
 * '\\'.
 */
#include "foundation/ZoString.h"

#include <cstring>

namespace {
const char kEmptyText[1] = {'\0'};

bool IsSeparator(char c) {
    return c == ':' || c == '/' || c == '\\';
}
} // namespace

ZoString::ZoString() {
    textMode = 1;
}

ZoString::ZoString(const char* text) : ZoString() {
    if (text)
        AssignBytes(text, uint32_t(strlen(text)));
}

ZoString::ZoString(const char* text, uint32_t count) : ZoString() {
    if (text)
        AssignBytes(text, count);
}

ZoString::ZoString(const ZoString& other) : ZoObject(), ZoStream(), length(0) {
    textMode = 1;
    AssignBytes(other.buffer, other.length);
}

// The source is left with a null buffer and zero length, which the members read as the empty
// string.
ZoString::ZoString(ZoString&& other) noexcept : ZoObject(), ZoStream(), length(other.length) {
    textMode = 1;
    buffer = other.buffer;
    capacity = other.capacity;
    other.buffer = nullptr;
    other.capacity = other.length = other.position = 0;
}

ZoString::ZoString(int value) : ZoString() {
    Format("%d", value);
}

ZoString& ZoString::operator=(const ZoString& other) {
    Assign(other);
    return *this;
}

ZoString& ZoString::operator=(ZoString&& other) noexcept {
    if (this != &other) {
        delete[] buffer;
        buffer = other.buffer;
        capacity = other.capacity;
        length = other.length;
        position = 0;
        other.buffer = nullptr;
        other.capacity = other.length = other.position = 0;
    }
    return *this;
}

ZoString& ZoString::operator=(const char* text) {
    Assign(text);
    return *this;
}

int64_t ZoString::OffsetInBuffer(const void* text) const {
    if (!buffer || !text)
        return -1;
    auto start = reinterpret_cast<uintptr_t>(buffer);
    auto at = reinterpret_cast<uintptr_t>(text);
    // `start + capacity` itself is accepted because that slot holds the terminator of a full
    // buffer.
    if (at < start || at > start + capacity)
        return -1;
    return int64_t(at - start);
}

void ZoString::Reserve(uint32_t n) {
    if (!buffer) {
        if (n > 0) {
            // One byte beyond `n` is allocated for the terminator; a request for 0 on a null
            // buffer allocates nothing.
            buffer = new char[size_t(n) + 1];
            buffer[0] = '\0';
        }
        capacity = n;
        // On first allocation the text starts empty, which also clears `length` after ResetBuffer
        // has freed the buffer.
        length = 0;
        return;
    }
    // Storage never shrinks, and growth is exact, so each growing append reallocates and copies
    // the whole text.
    if (n <= capacity)
        return;
    char* grown = new char[size_t(n) + 1];
    memcpy(grown, buffer, length);
    grown[length] = '\0';
    delete[] buffer;
    buffer = grown;
    capacity = n;
}

void ZoString::AssignBytes(const char* text, uint32_t count) {
    int64_t offset = OffsetInBuffer(text);
    Reserve(count);
    if (buffer) {
        // An empty source may be a string that never allocated (null text).
        if (count > 0)
            memmove(buffer, offset >= 0 ? buffer + offset : text, count);
        buffer[count] = '\0';
    }
    length = count;
    position = 0;
}

void ZoString::Assign(const char* text) {
    if (text)
        AssignBytes(text, uint32_t(strlen(text)));
}

void ZoString::Assign(const ZoString& other) {
    if (other.buffer == buffer)
        return;
    AssignBytes(other.buffer, other.length);
}

void ZoString::AppendBytes(const char* text, uint32_t count) {
    // The offset is taken before Reserve because Reserve may free the buffer `text` points into:
    // for s = "ab", s.Append(s.CStr()) records offset 0, Reserve(4) reallocates, and 2 bytes are
    // copied from the new buffer, giving "abab".
    int64_t offset = OffsetInBuffer(text);
    Reserve(length + count);
    if (count == 0)
        return;
    memmove(buffer + length, offset >= 0 ? buffer + offset : text, count);
    length += count;
    buffer[length] = '\0';
}

void ZoString::Append(char c) {
    Reserve(length + 2);
    buffer[length++] = c;
    buffer[length] = '\0';
}

void ZoString::Append(const char* text) {
    if (text)
        AppendBytes(text, uint32_t(strlen(text)));
}

void ZoString::Append(const ZoString& other) {
    AppendBytes(other.buffer, other.length);
}

// Every change of the text leaves it terminated, so this only reads: threads
// may share a string they all only read (a loader's file path and format).
// The terminator is written only if it is missing.
const char* ZoString::CStr() const {
    if (!buffer)
        return kEmptyText;
    if (buffer[length] != '\0')
        buffer[length] = '\0';
    return buffer;
}

int64_t ZoString::LastSeparator() const {
    for (int64_t i = int64_t(length) - 1; i >= 0; --i)
        if (IsSeparator(buffer[i]))
            return i;
    return -1;
}

const char* ZoString::FileName() const {
    if (!buffer)
        return kEmptyText;
    // With no separator, LastSeparator gives -1 and the whole text is the name; "C:game.cfg" gives
    // "game.cfg".
    return CStr() + (LastSeparator() + 1);
}

const char* ZoString::Extension() const {
    if (!buffer || length < 3)
        return kEmptyText;
    // The loop stops at index 1, so a leading dot never starts an extension and ".cfg" has none; a
    // trailing dot gives an empty extension.
    for (uint32_t i = length - 1; i >= 1; --i)
        if (buffer[i] == '.')
            return CStr() + i + 1;
    return kEmptyText;
}

void ZoString::Truncate(uint32_t newLength) {
    if (!buffer || newLength > length)
        return;
    length = newLength;
    buffer[length] = '\0';
    // A stream position past the new end is pulled back so that reads and writes stay inside the
    // text.
    if (position > length)
        position = length;
}

ZoString& ZoString::KeepDirectory() {
    // "data/map.txt" keeps "data/"; with no separator, LastSeparator is -1 and the text becomes
    // empty.
    Truncate(uint32_t(LastSeparator() + 1));
    return *this;
}

ZoString& ZoString::RemoveDirectory() {
    int64_t separator = LastSeparator();
    if (separator < 0)
        return *this;
    // For "data/map.txt" the separator is at 4 and the cut at 5, so the 7 name bytes move to the
    // front and the length becomes 7.
    uint32_t cut = uint32_t(separator + 1);
    memmove(buffer, buffer + cut, length - cut);
    Truncate(length - cut);
    return *this;
}

ZoString& ZoString::RemoveExtension() {
    for (int64_t i = int64_t(length) - 1; i >= 0; --i) {
        if (buffer[i] == '.') {
            Truncate(uint32_t(i));
            break;
        }
    }
    return *this;
}

ZoString& ZoString::SetExtension(const char* ext) {
    // A copy, because `ext` may point into this string's own text.
    ZoString newExtension(ext);
    RemoveExtension();
    // With no previous extension the dot is still added, so "map" becomes "map.cfg".
    Append(".");
    Append(newExtension);
    return *this;
}

void ZoString::ToLower() {
    for (uint32_t i = 0; i < length; ++i)
        if (buffer[i] >= 'A' && buffer[i] <= 'Z')
            buffer[i] = char(buffer[i] - 'A' + 'a');
}

void ZoString::ToUpper() {
    for (uint32_t i = 0; i < length; ++i)
        if (buffer[i] >= 'a' && buffer[i] <= 'z')
            buffer[i] = char(buffer[i] - 'a' + 'A');
}

ZoString ZoString::LowerCopy() const {
    ZoString copy(*this);
    copy.ToLower();
    return copy;
}

ZoString ZoString::UpperCopy() const {
    ZoString copy(*this);
    copy.ToUpper();
    return copy;
}

ZoString ZoString::Mid(uint32_t first, uint32_t last) const {
    if (!buffer || first >= length || last < first)
        return ZoString();
    // `last` is inclusive and clamped: "abcdef".Mid(1, 3) is "bcd" and Mid(4, 99) is "ef".
    uint32_t end = last < length ? last : length - 1;
    return ZoString(buffer + first, end - first + 1);
}

ZoString ZoString::SubString(uint32_t start, uint32_t count) const {
    if (!buffer || start >= length)
        return ZoString();
    // Compared as `length - start` so the check cannot wrap: "abcdef".SubString(4, 10) is "ef".
    if (count > length - start)
        count = length - start;
    return ZoString(buffer + start, count);
}

uint32_t ZoString::Write(const void* data, uint32_t count) {
    int64_t offset = OffsetInBuffer(data);
    if (!buffer) {
        Reserve(count);
        position = 0;
    } else if (uint64_t(position) + count > capacity) {
        Reserve(position + count);
    }
    if (count == 0)
        return 0;
    memmove(buffer + position, offset >= 0 ? buffer + offset : data, count);
    position += count;
    if (position > length)
        length = position;
    // The terminator goes after `length`, not after `position`, so overwriting in the middle keeps
    // the tail: "hello" written with "EY" at position 1 becomes "hEYlo".
    buffer[length] = '\0';
    return count;
}

uint32_t ZoString::Read(void* data, uint32_t count) {
    uint32_t available = position < length ? length - position : 0;
    if (count > available)
        count = available;
    if (count > 0)
        memcpy(data, buffer + position, count);
    position += count;
    return count;
}

bool ZoString::Seek(uint32_t newPosition) {
    // Seeking exactly to `length` is allowed and makes Eof() true.
    if (newPosition > length)
        return false;
    position = newPosition;
    return true;
}

bool operator==(const ZoString& a, const ZoString& b) {
    // Compares `length` bytes, so embedded zero bytes count; the char* forms below use strcmp and
    // stop at the first zero byte.
    return a.Length() == b.Length() && memcmp(a.CStr(), b.CStr(), a.Length()) == 0;
}

bool operator==(const ZoString& a, const char* b) {
    return strcmp(a.CStr(), b ? b : kEmptyText) == 0;
}

bool operator==(const char* a, const ZoString& b) {
    return b == a;
}

bool operator!=(const ZoString& a, const ZoString& b) {
    return !(a == b);
}

bool operator!=(const ZoString& a, const char* b) {
    return !(a == b);
}

bool operator!=(const char* a, const ZoString& b) {
    return !(b == a);
}

bool operator<(const ZoString& a, const ZoString& b) {
    uint32_t shorter = a.Length() < b.Length() ? a.Length() : b.Length();
    int order = memcmp(a.CStr(), b.CStr(), shorter);
    return order < 0 || (order == 0 && a.Length() < b.Length());
}

ZoString operator+(const ZoString& a, const ZoString& b) {
    ZoString sum;
    sum.Reserve(a.Length() + b.Length());
    sum.Append(a);
    sum.Append(b);
    return sum;
}

ZoStream& operator<<(ZoStream& stream, const ZoString& text) {
    stream.Write(text.CStr(), text.Length());
    return stream;
}
