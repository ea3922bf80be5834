#pragma once

#include "foundation/ZoString.h"

// A file path kept normalised: every separator after the first character is
// written '/', and runs of separators collapse into one.
class ZoPath : public ZoString {
public:
    ZoPath() = default;
    ZoPath(const char* text);
    ZoPath(const ZoString& text);
    ZoPath(const ZoPath& other);
    ZoPath(ZoPath&& other) noexcept = default;

    ZoPath& operator=(const ZoPath& other);
    ZoPath& operator=(ZoPath&& other) noexcept = default;
    ZoPath& operator=(const ZoString& other);
    ZoPath& operator=(const char* text);

    // The part after the last '/', ':' or '\\' (all of it when there is none).
    static ZoPath FileNameOf(const ZoString& text);
    // Everything before FileNameOf(text), trailing separator included.
    static ZoPath DirectoryOf(const ZoString& text);

    void Assign(const char* text) override;
    void Assign(const ZoString& other) override;
    void Append(char c) override;
    void Append(const char* text) override;
    void Append(const ZoString& other) override;
    uint32_t Write(const void* data, uint32_t count) override;

    ZoPath& RemoveExtension() override;
    ZoPath& SetExtension(const char* ext) override;
    // The characters after the last '.', empty when there is none.
    ZoString ExtensionOf() const;

    void Normalise();
};
