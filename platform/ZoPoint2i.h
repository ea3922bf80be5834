#pragma once

#include <cstdint>

// A pixel position: two signed 32-bit integers.
struct ZoPoint2i {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const ZoPoint2i& o) const { return x == o.x && y == o.y; }
    bool operator!=(const ZoPoint2i& o) const { return !(*this == o); }
};
