#pragma once
#include "tools/panorama/EntryPlan.h"
#include <string>
#include <vector>

namespace zotools {

// Scene text for POV-Ray, the renderer of the demo's panoramas. The shapes
// keep the geometry of the scene source (so that pick cells computed from it
// match the pictures); their looks come from the shared "island.inc"
// (materials, light, sky) and the scene's "<look>_decor.inc".

// Declarations "island.inc" reads (sky, sun, lamp, ambient light).
std::string PovSettings(const Scene& scene);
// The shapes `ShapesAt` gives for (entry, frame); with `entryOnly`, only
// those of the entry. False (with the shape in `error`) on an unknown material.
bool PovShapes(const Scene& scene, const std::string& entry, int frame, bool entryOnly,
               std::string& text, std::string& error);
// A camera at the origin that sees exactly `region` of face `face`.
std::string PovCamera(int face, int faceSize, const PixelRect& region);

// Writes into `folder` the include files and one POV-Ray file per picture
// to render: the six still faces (unless the scene borrows another scene's
// look) and the region of every animation frame. `jobs` receives a line
// per picture: "POV_FILE PICTURE WIDTH HEIGHT", PICTURE relative to the
// faces folder ("<look>/face3.jpg").
bool WritePovJobs(const Scene& scene, const std::vector<PlannedEntry>& entries,
                  const std::string& folder, std::string& jobs, std::string& error);

} // namespace zotools
