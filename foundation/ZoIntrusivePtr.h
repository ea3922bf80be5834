#pragma once

// Reference to a shared resource counted in the resource itself. T offers a
// public `refcount` and `DestroyUnreferenced()`, which the pointer calls when
// its release brings the count to 0.
template <typename T> class ZoIntrusivePtr {
public:
    ZoIntrusivePtr() = default;
    ZoIntrusivePtr(T* resource) : pointer(resource) { Acquire(pointer); }
    ZoIntrusivePtr(const ZoIntrusivePtr& other) : pointer(other.pointer) { Acquire(pointer); }
    ZoIntrusivePtr(ZoIntrusivePtr&& other) noexcept : pointer(other.pointer) {
        other.pointer = nullptr;
    }
    virtual ~ZoIntrusivePtr() { Release(); }

    // The new resource is counted before the old one is released, so that
    // assigning the pointer already held never frees it.
    ZoIntrusivePtr& operator=(T* resource) {
        Acquire(resource);
        Release();
        pointer = resource;
        return *this;
    }
    ZoIntrusivePtr& operator=(const ZoIntrusivePtr& other) { return *this = other.pointer; }
    ZoIntrusivePtr& operator=(ZoIntrusivePtr&& other) noexcept {
        if (this != &other) {
            Release();
            pointer = other.pointer;
            other.pointer = nullptr;
        }
        return *this;
    }

    T* Get() const { return pointer; }
    T* operator->() const { return pointer; }
    T& operator*() const { return *pointer; }
    explicit operator bool() const { return pointer != nullptr; }
    void Reset() { Release(); }

    bool operator==(const ZoIntrusivePtr& other) const { return pointer == other.pointer; }
    bool operator!=(const ZoIntrusivePtr& other) const { return pointer != other.pointer; }
    bool operator==(const T* other) const { return pointer == other; }
    bool operator!=(const T* other) const { return pointer != other; }

private:
    static void Acquire(T* resource) {
        if (resource)
            ++resource->refcount;
    }

    void Release() {
        T* old = pointer;
        pointer = nullptr;
        if (old && --old->refcount == 0)
            old->DestroyUnreferenced();
    }

    T* pointer = nullptr;
};
