/*
 * Reads a warp's XML scene file and applies it to the warp. Top-level `object`, `animation` and
 * `exit` elements each add markers. Objects and animations attach theirs to the warp's entry
 * carrying the element's `name`. Exits are built into ExitData and handed to AddExit. Load drops
 * the previous description first, so the order of elements in the file sets the marker indices.
 */
#include "warp/ZoSceneWarp.h"
#include "platform/ZoXMLFile.h"
#include "warp/ZoWarp.h"
#include <cstdio>
#include <string>
#include <tinyxml.h>

namespace {
// A missing or unreadable attribute gives 0, since sscanf leaves the value untouched when it
// converts nothing.
double RealAttribute(const TiXmlElement& element, const char* name) {
    double value = 0.0;
    const char* text = element.Attribute(name);
    if (text)
        std::sscanf(text, "%lf", &value);
    return value;
}

int IntAttribute(const TiXmlElement& element, const char* name) {
    int value = 0;
    const char* text = element.Attribute(name);
    if (text)
        std::sscanf(text, "%d", &value);
    return value;
}

// The marker is already added when this runs. An element without a name, or with a name no entry
// carries, leaves the marker unattached.
void AttachMarker(ZoWarp* warp, const TiXmlElement& element, uint32_t markerIndex) {
    const char* name = element.Attribute("name");
    if (!name)
        return;
    if (ZoWarp::AnimData* entry = warp->FindEntry(name))
        entry->markerIndices.PushBack(markerIndex);
}
} // namespace

bool ZoSceneWarp::Parse(const ZoPath& xmlPath, TiXmlDocument& document) {
    return ZoXMLFile::Load(xmlPath, document);
}

bool ZoSceneWarp::Load(ZoWarp* warp, const ZoPath& xmlPath) {
    // Cleared before parsing, so a file that fails to load leaves the warp without markers and
    // exits.
    warp->ClearSceneDescription();
    TiXmlDocument document;
    if (!Parse(xmlPath, document))
        return false;
    for (const TiXmlElement* element = document.FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        const std::string tag = element->ValueStr();
        if (tag == "object")
            ReadObject(warp, *element);
        else if (tag == "animation")
            ReadAnimation(warp, *element);
        else if (tag == "exit")
            ReadExit(warp, *element);
    }
    // Every marker took the warp's permanent-help setting when it was added.
    return true;
}

uint32_t ZoSceneWarp::AddMarker(ZoWarp* warp, const TiXmlElement& marker) {
    const ZoVector3f32 position(float(RealAttribute(marker, "x")),
                                float(RealAttribute(marker, "y")),
                                float(RealAttribute(marker, "z")));
    return warp->AddMarker(position);
}

void ZoSceneWarp::ReadObject(ZoWarp* warp, const TiXmlElement& element) {
    // Only the first marker child of an object is read, whereas an animation reads all of its
    // marker children.
    const TiXmlElement* marker = element.FirstChildElement("marker");
    if (marker)
        AttachMarker(warp, element, AddMarker(warp, *marker));
}

void ZoSceneWarp::ReadAnimation(ZoWarp* warp, const TiXmlElement& element) {
    for (const TiXmlElement* marker = element.FirstChildElement("marker"); marker;
         marker = marker->NextSiblingElement("marker"))
        AttachMarker(warp, element, AddMarker(warp, *marker));
}

void ZoSceneWarp::ReadExit(ZoWarp* warp, const TiXmlElement& element) {
    ZoWarp::ExitData exit;
    char name[16];
    // exitCount runs across every exit this object reads, naming them Exit_00, Exit_01 and so on.
    std::snprintf(name, sizeof(name), "Exit_%02d", exitCount++);
    exit.name = name;
    const char* linked = element.Attribute("linkedWarp");
    // MarkerIndexOf and SetMarker put the same "3D\" prefix on a name when they look an exit up. A
    // missing attribute leaves the bare prefix.
    exit.targetPath = ZoString("3D\\") + ZoString(linked ? linked : "");
    exit.gridSize = IntAttribute(element, "nbWarpBlock");
    // An exit without a marker child still needs one for its highlight.
    const TiXmlElement* marker = element.FirstChildElement("marker");
    exit.markerIndex = marker ? AddMarker(warp, *marker) : warp->AddMarker(ZoVector3f32());
    if (const TiXmlElement* camera = element.FirstChildElement("camera")) {
        // Without a camera child, both angles stay as ExitData made them.
        exit.angleX = float(RealAttribute(*camera, "angleX"));
        exit.angleY = float(RealAttribute(*camera, "angleY"));
    }
    for (const TiXmlElement* block = element.FirstChildElement("block"); block;
         block = block->NextSiblingElement("block"))
        exit.cells.PushBack({IntAttribute(*block, "face"), IntAttribute(*block, "offsetX"),
                             IntAttribute(*block, "offsetY")});
    warp->AddExit(exit);
}
