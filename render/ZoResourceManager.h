#pragma once

#include "foundation/ZoArray.h"
#include "foundation/ZoIntrusivePtr.h"
#include "foundation/ZoPath.h"
#include "foundation/ZoSingleton.h"
#include "render/ZoResource.h"

// The cache of live resources, newest first. It holds no reference of its
// own: a resource is in the list exactly while some ZoIntrusivePtr keeps it
// alive, so a second request for the same path while the first reference is
// held returns the same object, and after the last release the file is read
// again.
class ZoResourceManager : public ZoSingleton<ZoResourceManager> {
public:
    virtual ~ZoResourceManager() = default;

    // The cached resource of exactly this path (byte for byte), or a new T
    // loaded from it (inserted at the front) when the file, its language
    // variant or its English variant exists; an empty pointer otherwise.
    // A T whose Load fails stays cached, empty. A resource cached under the
    // path with another type is not returned: that is logged and treated as
    // a miss.
    template <typename T> ZoIntrusivePtr<T> GetResource(const ZoPath& path) {
        for (uint32_t i = 0; i < resources.Count(); ++i) {
            ZoResource* cached = resources[i];
            if (!(cached->path == path))
                continue;
            if (T* typed = dynamic_cast<T*>(cached))
                return ZoIntrusivePtr<T>(typed);
            LogTypeMismatch(path);
        }
        if (!ContentExists(path))
            return ZoIntrusivePtr<T>();
        ZoIntrusivePtr<T> created(new T());
        created->path = path;
        created->Load(path);
        Add(created.Get());
        return created;
    }

    bool Contains(const ZoPath& path) const;
    // Inserts at the front.
    void Add(ZoResource* resource);
    // Removes the first entry equal to the pointer, keeping the others' order.
    void Remove(ZoResource* resource);

    uint32_t Count() const { return resources.Count(); }
    ZoResource* At(uint32_t index) const { return resources[index]; }

    ZoArray<ZoResource*> resources;

private:
    static bool ContentExists(const ZoPath& path);
    static void LogTypeMismatch(const ZoPath& path);
};
