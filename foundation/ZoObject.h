#pragma once

// Root of the engine's class hierarchy: any engine object can be deleted
// through a ZoObject pointer.
class ZoObject {
public:
    virtual ~ZoObject() = default;
};
