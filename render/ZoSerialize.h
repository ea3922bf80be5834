#pragma once

#include <cstdint>

class ZoStream;

// Objects with a binary record of their own (pictures, palettes).
class ZoSerialize {
public:
    virtual ~ZoSerialize() = default;
    // Writes the record; answers the number of bytes written.
    virtual uint32_t Serialize(ZoStream& stream) = 0;
    // Reads the record back; false when the stream holds no valid record.
    virtual bool Deserialize(ZoStream& stream) = 0;
};
