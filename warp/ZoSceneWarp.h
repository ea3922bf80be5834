#pragma once
#include "foundation/ZoPath.h"

class TiXmlDocument;
class TiXmlElement;
class ZoWarp;

// Applies a warp's XML scene description (markers of objects and
// animations, exits) to a loaded warp. Short-lived: made on the stack, used
// once. Applying a description again replaces what the previous one added.
class ZoSceneWarp {
public:
    // False when the file is missing or cannot be parsed; the warp is then
    // left without markers and exits, silently.
    bool Load(ZoWarp* warp, const ZoPath& xmlPath);

private:
    static bool Parse(const ZoPath& xmlPath, TiXmlDocument& document);
    void ReadObject(ZoWarp* warp, const TiXmlElement& element);
    void ReadAnimation(ZoWarp* warp, const TiXmlElement& element);
    void ReadExit(ZoWarp* warp, const TiXmlElement& element);
    uint32_t AddMarker(ZoWarp* warp, const TiXmlElement& marker);
    int exitCount = 0;
};
