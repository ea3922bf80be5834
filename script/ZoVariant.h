#pragma once

#include "foundation/ZoString.h"

#include <cstdint>

// A tagged value: the arguments the engine passes to script functions and the
// globals it reads back. A string variant owns a heap copy of its text; every
// other kind is held by value. Accessors answer the payload when the kind
// matches and 0, false or the empty string otherwise.
class ZoVariant {
public:
    enum Kind { NONE, BOOLEAN, INT32, UINT32, INT64, UINT64, FLOAT32, FLOAT64, STRING };

    ZoVariant() = default;
    ZoVariant(bool value);
    ZoVariant(int32_t value);
    ZoVariant(uint32_t value);
    ZoVariant(int64_t value);
    ZoVariant(uint64_t value);
    ZoVariant(float value);
    ZoVariant(double value);
    ZoVariant(const char* text);
    ZoVariant(const ZoString& text);
    ZoVariant(const ZoVariant& other);
    ZoVariant(ZoVariant&& other) noexcept;
    ZoVariant& operator=(const ZoVariant& other);
    ZoVariant& operator=(ZoVariant&& other) noexcept;
    virtual ~ZoVariant();

    Kind GetKind() const { return kind; }
    bool IsNone() const { return kind == NONE; }

    bool Bool() const { return kind == BOOLEAN && payload.b; }
    int32_t S32() const { return kind == INT32 ? payload.s32 : 0; }
    uint32_t U32() const { return kind == UINT32 ? payload.u32 : 0; }
    int64_t S64() const { return kind == INT64 ? payload.s64 : 0; }
    uint64_t U64() const { return kind == UINT64 ? payload.u64 : 0; }
    float F32() const { return kind == FLOAT32 ? payload.f32 : 0.0f; }
    double F64() const { return kind == FLOAT64 ? payload.f64 : 0.0; }
    const ZoString& String() const;

private:
    void Release();
    void CopyFrom(const ZoVariant& other);

    Kind kind = NONE;
    union {
        bool b;
        int32_t s32;
        uint32_t u32;
        int64_t s64;
        uint64_t u64;
        float f32;
        double f64;
        ZoString* string;
    } payload{};
};
