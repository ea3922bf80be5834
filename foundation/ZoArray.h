#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

// Growable array storing its elements by value. Growth is exact: PushBack
// and Insert grow the storage to `count + 1` slots, Reserve and
// AppendDefault to the slots asked for. The arrays of the engine are short,
// and callers may rely on `capacity` following the element count.
template <typename T> class ZoArray {
public:
    ZoArray() = default;
    ZoArray(const ZoArray& other) { CopyFrom(other); }
    ZoArray& operator=(const ZoArray& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    virtual ~ZoArray() { Clear(); }

    uint32_t Count() const { return count; }
    uint32_t Capacity() const { return capacity; }
    bool IsEmpty() const { return count == 0; }
    T& operator[](uint32_t index) { return items[index]; }
    const T& operator[](uint32_t index) const { return items[index]; }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }

    void PushBack(const T& value) {
        if (count < capacity) {
            new (items + count) T(value);
        } else {
            // The new element is built before the old storage goes away:
            // `value` may be one of this array's own elements.
            T* grown = Allocate(count + 1);
            new (grown + count) T(value);
            Adopt(grown, count + 1);
        }
        ++count;
    }

    // Makes room for `slots` elements in one reallocation to exactly that
    // many slots; nothing happens when the capacity already suffices.
    void Reserve(uint32_t slots) {
        if (slots > capacity)
            Adopt(Allocate(slots), slots);
    }

    // Appends `n` default-made elements, growing the storage at most once,
    // and answers the first of them. Readers use it where a count read from
    // a file says how many elements follow: growing one element at a time
    // would copy the array for every element.
    T* AppendDefault(uint32_t n) {
        if (n > UINT32_MAX - count)
            throw std::bad_alloc();
        Reserve(count + n);
        T* first = items + count;
        for (; n > 0; --n, ++count)
            new (items + count) T();
        return first;
    }

    void Insert(uint32_t index, const T& value) {
        if (index >= count) {
            PushBack(value);
            return;
        }
        T copy(value);
        PushBack(items[count - 1]);
        for (uint32_t i = count - 2; i > index; --i)
            items[i] = std::move(items[i - 1]);
        items[index] = std::move(copy);
    }

    // Index of the first element equal to `value`, or -1.
    int64_t IndexOf(const T& value) const {
        for (uint32_t i = 0; i < count; ++i)
            if (items[i] == value)
                return i;
        return -1;
    }

    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    // Removes the first element equal to `value`; capacity stays.
    bool RemoveValue(const T& value) {
        int64_t index = IndexOf(value);
        if (index < 0)
            return false;
        RemoveAt(uint32_t(index));
        return true;
    }

    // Removes the element at `index` (below Count()); capacity stays.
    void RemoveAt(uint32_t index) {
        for (uint32_t i = index; i + 1 < count; ++i)
            items[i] = std::move(items[i + 1]);
        items[--count].~T();
    }

    // Removes the elements from `newCount` on; capacity stays.
    void Truncate(uint32_t newCount) {
        while (count > newCount)
            items[--count].~T();
    }

    // Releases every element and the storage.
    void Clear() {
        for (uint32_t i = 0; i < count; ++i)
            items[i].~T();
        free(items);
        items = nullptr;
        count = capacity = 0;
    }

    // Shrinks the storage to exactly `count` slots (none when empty).
    void ShrinkToFit() {
        if (count == capacity)
            return;
        if (count == 0) {
            Clear();
            return;
        }
        Adopt(Allocate(count), count);
    }

private:
    static T* Allocate(uint32_t slots) {
        void* memory = malloc(sizeof(T) * slots);
        if (!memory)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }

    // Moves the `count` elements into `target`, which has `slots` slots,
    // and adopts it as storage.
    void Adopt(T* target, uint32_t slots) {
        for (uint32_t i = 0; i < count; ++i) {
            new (target + i) T(std::move(items[i]));
            items[i].~T();
        }
        free(items);
        items = target;
        capacity = slots;
    }

    void CopyFrom(const ZoArray& other) {
        if (other.count == 0)
            return;
        items = Allocate(other.count);
        capacity = other.count;
        for (; count < other.count; ++count)
            new (items + count) T(other.items[count]);
    }

    T* items = nullptr;
    uint32_t count = 0;
    uint32_t capacity = 0;
};
