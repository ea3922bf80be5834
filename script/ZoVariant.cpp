/*
 * Constructors, copies and moves for the variant. Only STRING needs care, because its payload
 * points to a heap ZoString owned by exactly one variant. A copy allocates a new ZoString. A move
 * hands the pointer over and sets the source to NONE, so its destructor frees nothing. Release
 * frees the string before any reassignment.
 */
#include "script/ZoVariant.h"

#include <utility>

ZoVariant::ZoVariant(bool value) : kind(BOOLEAN) {
    payload.b = value;
}

ZoVariant::ZoVariant(int32_t value) : kind(INT32) {
    payload.s32 = value;
}

ZoVariant::ZoVariant(uint32_t value) : kind(UINT32) {
    payload.u32 = value;
}

ZoVariant::ZoVariant(int64_t value) : kind(INT64) {
    payload.s64 = value;
}

ZoVariant::ZoVariant(uint64_t value) : kind(UINT64) {
    payload.u64 = value;
}

ZoVariant::ZoVariant(float value) : kind(FLOAT32) {
    payload.f32 = value;
}

ZoVariant::ZoVariant(double value) : kind(FLOAT64) {
    payload.f64 = value;
}

ZoVariant::ZoVariant(const char* text) : kind(STRING) {
    payload.string = new ZoString(text ? text : "");
}

ZoVariant::ZoVariant(const ZoString& text) : kind(STRING) {
    payload.string = new ZoString(text);
}

ZoVariant::ZoVariant(const ZoVariant& other) {
    CopyFrom(other);
}

ZoVariant::ZoVariant(ZoVariant&& other) noexcept : kind(other.kind), payload(other.payload) {
    // The string, if any, now belongs to this variant.
    other.kind = NONE;
}

ZoVariant& ZoVariant::operator=(const ZoVariant& other) {
    // Without this guard, Release would delete the string that CopyFrom then reads.
    if (this != &other) {
        Release();
        CopyFrom(other);
    }
    return *this;
}

ZoVariant& ZoVariant::operator=(ZoVariant&& other) noexcept {
    if (this != &other) {
        Release();
        kind = other.kind;
        payload = other.payload;
        other.kind = NONE;
    }
    return *this;
}

ZoVariant::~ZoVariant() {
    Release();
}

const ZoString& ZoVariant::String() const {
    static const ZoString empty;
    // Non-string kinds return a static empty string, so callers always get a valid reference.
    return kind == STRING ? *payload.string : empty;
}

void ZoVariant::Release() {
    if (kind == STRING)
        delete payload.string;
    kind = NONE;
    payload.u64 = 0;
}

void ZoVariant::CopyFrom(const ZoVariant& other) {
    kind = other.kind;
    payload = other.payload;
    if (kind == STRING)
        payload.string = new ZoString(*other.payload.string);
}
