/*
 * Writes POV-Ray input for a Scene. PovSettings declares the sky, sun, lamp and ambient values,
 * PovShapes turns the shapes ShapesAt selects into POV objects whose textures call ZoMat_ macros,
 * and PovCamera frames one pixel region of a cube face from the origin. WritePovJobs combines
 * them. It writes one scene include holding the settings and every shape without an entry, one
 * include per animation frame with that entry's moved shapes, and one small .pov file per picture
 * that puts a camera in front of these includes. Each written picture job is listed as a line in
 * `jobs`.
 */
#include "tools/panorama/PovScene.h"
#include "tools/panorama/FacePictures.h"
#include "tools/pictures/PictureFile.h"
#include "warp/ZoCubeGeometry.h"
#include <algorithm>
#include <cstdio>
#include <sstream>

namespace zotools {
namespace {

// The only material names PovShapes accepts; each one is emitted as a ZoMat_<name> macro call.
const char* const kMaterials[] = {"stone", "plaster", "wood",  "cloth", "metal", "glass",
                                  "water", "glow",    "paper", "dark",  "roof",  "leaf"};

// Four significant digits: 1234.5678 is written as 1235 and 0.5 as 0.5.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.4g", v);
    return text;
}

std::string Vector(double x, double y, double z) {
    return "<" + Number(x) + ", " + Number(y) + ", " + Number(z) + ">";
}

// Bytes are scaled to 0 to 1 and marked srgb; for example 255, 128, 0 becomes srgb <1, 0.502, 0>.
std::string Color(const Rgba& c) {
    return "srgb " + Vector(c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

std::string Texture(const std::string& material, const Rgba& color, double tile) {
    return "texture { ZoMat_" + material + "(" + Color(color) + ", " + Number(tile) + ") }";
}

// A shape with a positive tile size defaults to stone, otherwise to plaster.
std::string DefaultMaterial(const Shape& s) {
    return s.tile > 0 ? "stone" : "plaster";
}

// A hollow room with walls t = 20 units thick. For a room spanning y 0 to 100, the outer box spans
// -20 to 120 and the inner cut spans -40 to 140. Only the four side walls are left, and the floor
// slab (-20 to 0) and the ceiling slab (100 to 120) are added separately with their own colours.
std::string Room(const Shape& s, const std::string& walls) {
    const double t = 20;
    std::ostringstream out;
    out << "difference {\n  box { " << Vector(s.a.x - t, s.a.y - t, s.a.z - t) << ", "
        << Vector(s.b.x + t, s.b.y + t, s.b.z + t) << " }\n  box { "
        << Vector(s.a.x, s.a.y - 2 * t, s.a.z) << ", " << Vector(s.b.x, s.b.y + 2 * t, s.b.z)
        << " }\n  " << Texture(walls, s.color, s.tile) << "\n}\n";
    out << "box { " << Vector(s.a.x - t, s.a.y - t, s.a.z - t) << ", "
        << Vector(s.b.x + t, s.a.y, s.b.z + t) << " texture { ZoFloor(" << Color(s.second) << ", "
        << Number(s.tile) << ") } }\n";
    out << "box { " << Vector(s.a.x - t, s.b.y, s.a.z - t) << ", "
        << Vector(s.b.x + t, s.b.y + t, s.b.z + t) << " texture { ZoCeiling(" << Color(s.third)
        << ") } }\n";
    return out.str();
}

// Planes ignore the material and use ZoPaving with both colours. A sphere's radius is b.x. A
// cylinder stands upright at (a.x, a.z) from a.y to b.y with radius b.x. An unhandled kind gives
// empty text.
std::string ShapeText(const Shape& s, const std::string& material) {
    const std::string texture = Texture(material, s.color, s.tile);
    switch (s.kind) {
    case Shape::PLANE:
        return "plane { y, " + Number(s.a.y) + " texture { ZoPaving(" + Color(s.color) + ", " +
               Color(s.second) + ", " + Number(s.tile) + ") } }\n";
    case Shape::BOX:
        return "box { " + Vector(s.a.x, s.a.y, s.a.z) + ", " + Vector(s.b.x, s.b.y, s.b.z) + " " +
               texture + " }\n";
    case Shape::ROOM:
        return Room(s, material);
    case Shape::SPHERE:
        return "sphere { " + Vector(s.a.x, s.a.y, s.a.z) + ", " + Number(s.b.x) + " " + texture +
               " }\n";
    case Shape::CYLINDER:
        return "cylinder { " + Vector(s.a.x, s.a.y, s.a.z) + ", " + Vector(s.a.x, s.b.y, s.a.z) +
               ", " + Number(s.b.x) + " " + texture + " }\n";
    }
    return std::string();
}

// The part after the last slash or backslash, for example "out/hall" gives "hall".
std::string BaseName(const std::string& output) {
    const size_t slash = output.find_last_of("/\\");
    return slash == std::string::npos ? output : output.substr(slash + 1);
}

// The camera comes before the includes, and the look's decor file is included only if POV-Ray
// finds it. The function returns the file name, or an empty string when writing failed, which
// addJob treats as an error.
std::string JobFile(const std::string& folder, const std::string& name, const std::string& scene,
                    const std::string& frameInclude, const std::string& camera,
                    const std::string& look) {
    std::string text = "#version 3.7;\n" + camera + "#include \"" + scene + "\"\n";
    if (!frameInclude.empty())
        text += "#include \"" + frameInclude + "\"\n";
    text += "#if (file_exists(\"" + look + "_decor.inc\"))\n#include \"" + look +
            "_decor.inc\"\n#end\n";
    std::string error;
    return WriteBytes(folder + "/" + name, text, &error) ? name : std::string();
}

} // namespace

std::string PovSettings(const Scene& scene) {
    // ZoOutside is off as soon as any shape is a room.
    bool outside = true;
    for (const Shape& s : scene.shapes)
        outside = outside && s.kind != Shape::ROOM;
    std::ostringstream out;
    // (sRGB colours are read only once the gamma is set)
    out << "global_settings { assumed_gamma 1.0 }\n"
        << "#declare ZoZenith = " << Color(scene.zenith) << ";\n"
        << "#declare ZoHorizon = " << Color(scene.horizon) << ";\n"
        << "#declare ZoSun = " << Vector(scene.sun.x, scene.sun.y, scene.sun.z) << ";\n"
        << "#declare ZoSunShadows = " << (scene.shadows ? "on" : "off") << ";\n"
        << "#declare ZoAmbient = " << Number(scene.ambient) << ";\n"
        << "#declare ZoOutside = " << (outside ? "on" : "off") << ";\n"
        << "#declare ZoLamp = " << (scene.hasLamp ? "on" : "off") << ";\n"
        << "#declare ZoLampAt = " << Vector(scene.lamp.x, scene.lamp.y, scene.lamp.z) << ";\n"
        << "#declare ZoLampRange = " << Number(scene.lampRange) << ";\n";
    return out.str();
}

bool PovShapes(const Scene& scene, const std::string& entry, int frame, bool entryOnly,
               std::string& text, std::string& error) {
    // Appends to `text` without clearing it, so the caller's prefix is kept. ShapesAt with entry
    // "" already leaves out every shape that has an entry.
    for (const Shape& s : ShapesAt(scene.shapes, entry, frame)) {
        if (entryOnly && s.entry.empty())
            continue;
        const std::string material = s.material.empty() ? DefaultMaterial(s) : s.material;
        if (std::find(std::begin(kMaterials), std::end(kMaterials), material) ==
            std::end(kMaterials)) {
            error = "unknown material '" + material + "'";
            return false;
        }
        text += ShapeText(s, material);
    }
    return true;
}

// Maps a pixel region to FacePoint coordinates, where a face spans -500 to 500, with t flipped
// because pixel y grows downwards. With faceSize 512 and region {0, 0, 256, 256}, unit is about
// 1.953, the centre is s = -250, t = 250 and halfW = halfH = 250: the top-left quarter. Direction,
// right and up all share the factor k, so only their proportions set the view.
std::string PovCamera(int face, int faceSize, const PixelRect& region) {
    const double unit = 1000.0 / faceSize;
    const float s = float((region.x + region.w * 0.5) * unit - 500);
    const float t = float(500 - (region.y + region.h * 0.5) * unit);
    const float halfW = float(region.w * unit * 0.5), halfH = float(region.h * unit * 0.5);
    const auto at = [face](float x, float y) {
        return ZoCubeGeometry::FacePoint(uint32_t(face), x, y);
    };
    const ZoVector3f32 d = at(s, t), r0 = at(s - halfW, t), r1 = at(s + halfW, t),
                       u0 = at(s, t - halfH), u1 = at(s, t + halfH);
    const double k = 1.0 / 500;
    return "camera {\n  perspective\n  location <0, 0, 0>\n  direction " +
           Vector(d.x * k, d.y * k, d.z * k) + "\n  right " +
           Vector((r1.x - r0.x) * k, (r1.y - r0.y) * k, (r1.z - r0.z) * k) + "\n  up " +
           Vector((u1.x - u0.x) * k, (u1.y - u0.y) * k, (u1.z - u0.z) * k) + "\n}\n";
}

bool WritePovJobs(const Scene& scene, const std::vector<PlannedEntry>& entries,
                  const std::string& folder, std::string& jobs, std::string& error) {
    // `look` differs from `name` when the scene borrows another scene's look; pictures are then
    // still filed under the look's folder.
    const std::string name = BaseName(scene.output), look = scene.Look();
    // Written once and included by every job, so each frame include adds only the entry's shapes.
    std::string text = PovSettings(scene) + "#include \"island.inc\"\n";
    if (!PovShapes(scene, "", 0, false, text, error))
        return false;
    const std::string sceneInclude = name + "_scene.inc";
    if (!WriteBytes(folder + "/" + sceneInclude, text, &error))
        return false;
    const int n = scene.FaceSize();
    // An empty file name means JobFile could not write the .pov file.
    const auto addJob = [&](const std::string& file, const std::string& picture, int w, int h) {
        if (file.empty())
            return false;
        jobs += file + " " + look + "/" + picture + " " + std::to_string(w) + " " +
                std::to_string(h) + "\n";
        return true;
    };
    // Still faces are rendered only for scenes that own their look.
    for (int face = 0; face < 6 && look == name; ++face) {
        const std::string file = JobFile(folder, name + "_face" + std::to_string(face) + ".pov",
                                         sceneInclude, "", PovCamera(face, n, {0, 0, n, n}), look);
        if (!addJob(file, StillFaceName(face), n, n))
            return error = "cannot write into " + folder, false;
    }
    for (const PlannedEntry& entry : entries)
        for (size_t frame = 0; frame < entry.frames.size(); ++frame) {
            std::string shapes;
            if (!PovShapes(scene, entry.name, int(frame), true, shapes, error))
                return false;
            const std::string frameName = name + "_" + entry.name + "_" + std::to_string(frame);
            if (!WriteBytes(folder + "/" + frameName + ".inc", shapes, &error))
                return false;
            for (const PlannedPart& part : entry.frames[frame]) {
                // Each planned part gets a camera covering just its blocks' rectangle, rendered at
                // that rectangle's pixel size.
                const PixelRect rect = BlocksRect(scene, part);
                const std::string file =
                    JobFile(folder, frameName + "_" + std::to_string(part.face) + ".pov",
                            sceneInclude, frameName + ".inc", PovCamera(part.face, n, rect), look);
                if (!addJob(file, FrameName(entry.name, int(frame), part.face), rect.w, rect.h))
                    return error = "cannot write into " + folder, false;
            }
        }
    return true;
}

} // namespace zotools
