#pragma once

// Gives T a lazily created single instance reached through Instance(). Only
// used from the main thread, so there is no locking.
template <typename T> class ZoSingleton {
public:
    static T* Instance() {
        if (!instance)
            instance = new T;
        return instance;
    }

    static bool HasInstance() { return instance != nullptr; }

    // Adopts an instance created elsewhere (for example by the entry point).
    static void SetInstance(T* object) { instance = object; }

    // Deletes the instance; the next Instance() creates a fresh one.
    static void DestroyInstance() {
        T* old = instance;
        instance = nullptr;
        delete old;
    }

protected:
    ZoSingleton() = default;

private:
    inline static T* instance = nullptr;
};
