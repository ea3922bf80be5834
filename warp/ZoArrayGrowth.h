#pragma once
#include "foundation/ZoArray.h"
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

// Appends `n` default-made elements to `array` in one exact reallocation and
// answers the first of them. Readers of untrusted files use it where a count
// read from the file says how many elements follow: growing one element at
// a time would copy the array for every element (quadratic in the count).
template <typename T> T* ZoAppendDefault(ZoArray<T>& array, uint32_t n) {
    if (n == 0)
        return array.items + array.count;
    const uint32_t total = array.count + n;
    T* grown = static_cast<T*>(std::malloc(sizeof(T) * size_t(total)));
    if (!grown)
        throw std::bad_alloc();
    for (uint32_t i = 0; i < array.count; ++i) {
        new (grown + i) T(std::move(array.items[i]));
        array.items[i].~T();
    }
    for (uint32_t i = array.count; i < total; ++i)
        new (grown + i) T();
    std::free(array.items);
    array.items = grown;
    T* first = grown + array.count;
    array.count = array.capacity = total;
    return first;
}
