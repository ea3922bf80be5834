#pragma once

#include "foundation/ZoObject.h"
#include "foundation/ZoPath.h"

#include <cstdint>

// Shared, file-backed content (pictures, palettes, textures, fonts, sounds),
// counted by the ZoIntrusivePtr references that hold it and identified in
// the resource manager's cache by the path it was requested under.
class ZoResource : public ZoObject {
public:
    ZoResource() = default;
    ZoResource(const ZoResource&) = delete;
    ZoResource& operator=(const ZoResource&) = delete;
    // Leaves the manager's list (nothing happens when it is not there).
    ~ZoResource() override;

    // Reads the content from `path`; false when it could not.
    virtual bool Load(const ZoPath& path) = 0;

    // Called by the last reference's release: leaves the manager's list,
    // then deletes itself.
    void DestroyUnreferenced();

    const ZoPath& Path() const { return path; }

    ZoPath path;
    uint32_t refcount = 0;
};
