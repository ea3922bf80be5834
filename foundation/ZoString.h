#pragma once

#include "foundation/ZoObject.h"
#include "foundation/ZoStream.h"

#include <cstdint>

// 8-bit NUL-terminated text that is also a stream (text mode on). Storage
// grows to exactly the size asked for and never shrinks.
class ZoString : public ZoObject, public ZoStream {
public:
    ZoString();
    ZoString(const char* text);
    ZoString(const char* text, uint32_t count);
    ZoString(const ZoString& other);
    ZoString(ZoString&& other) noexcept;
    explicit ZoString(int value);
    ~ZoString() override = default;

    ZoString& operator=(const ZoString& other);
    ZoString& operator=(ZoString&& other) noexcept;
    ZoString& operator=(const char* text);

    virtual const char* FileName() const;
    virtual const char* Extension() const;
    virtual ZoString& KeepDirectory();
    virtual ZoString& RemoveDirectory();
    virtual ZoString& RemoveExtension();
    virtual ZoString& SetExtension(const char* ext);
    virtual void ToLower();
    virtual ZoString LowerCopy() const;
    virtual void ToUpper();
    virtual ZoString UpperCopy() const;
    virtual const char* CStr() const;
    virtual uint32_t Length() const { return length; }
    virtual void Assign(const char* text);
    virtual void Assign(const ZoString& other);
    virtual void Append(char c);
    virtual void Append(const char* text);
    virtual void Append(const ZoString& other);
    virtual ZoString Mid(uint32_t first, uint32_t last) const;
    virtual ZoString SubString(uint32_t start, uint32_t count) const;
    virtual void Reserve(uint32_t n);

    bool IsEmpty() const { return length == 0; }
    char operator[](uint32_t index) const { return buffer[index]; }

    uint32_t Write(const void* data, uint32_t count) override;
    uint32_t Read(void* data, uint32_t count) override;
    bool Seek(uint32_t newPosition) override;
    uint32_t Tell() override { return position; }
    bool Eof() override { return position >= length; }

protected:
    // Cuts the text to `newLength` characters (newLength <= length).
    void Truncate(uint32_t newLength);
    // Index of the last ':', '/' or '\\', or -1.
    int64_t LastSeparator() const;
    void AssignBytes(const char* text, uint32_t count);
    void AppendBytes(const char* text, uint32_t count);
    // Offset of `text` inside this string's own buffer, or -1 when it points
    // elsewhere; such text must be re-read after the buffer moves.
    int64_t OffsetInBuffer(const void* text) const;

    uint32_t length = 0;
};

bool operator==(const ZoString& a, const ZoString& b);
bool operator==(const ZoString& a, const char* b);
bool operator==(const char* a, const ZoString& b);
bool operator!=(const ZoString& a, const ZoString& b);
bool operator!=(const ZoString& a, const char* b);
bool operator!=(const char* a, const ZoString& b);
// Unsigned byte order; a prefix orders before the longer text.
bool operator<(const ZoString& a, const ZoString& b);
ZoString operator+(const ZoString& a, const ZoString& b);
ZoStream& operator<<(ZoStream& stream, const ZoString& text);
