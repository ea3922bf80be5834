#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

// Growable array storing its elements by value. Storage is always exactly
// `count + 1` slots after a growth: the arrays of the engine are short, and
// callers may rely on `capacity` following the element count.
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
            MoveInto(grown);
            capacity = count + 1;
        }
        ++count;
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
        T* exact = Allocate(count);
        MoveInto(exact);
        capacity = count;
    }

    T* items = nullptr;
    uint32_t count = 0;
    uint32_t capacity = 0;

private:
    static T* Allocate(uint32_t slots) {
        void* memory = malloc(sizeof(T) * slots);
        if (!memory)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }

    // Moves the `count` elements into `target` and adopts it as storage.
    void MoveInto(T* target) {
        for (uint32_t i = 0; i < count; ++i) {
            new (target + i) T(std::move(items[i]));
            items[i].~T();
        }
        free(items);
        items = target;
    }

    void CopyFrom(const ZoArray& other) {
        if (other.count == 0)
            return;
        items = Allocate(other.count);
        capacity = other.count;
        for (; count < other.count; ++count)
            new (items + count) T(other.items[count]);
    }
};
