/*
 * Reads the scene text. ReadScene splits lines, skips blank lines and lines whose first word
 * starts with '#', and passes the first word to SettingLine. SettingLine fills Scene settings and
 * passes any other word to ShapeLine, which reads a shape's positional numbers and colours
 * followed by key=value tags. Number conversions in the tags can throw, and ReadScene turns that
 * into the same line error as any other bad line. ShapesAt makes the per-frame copies the
 * renderers draw, and Scene::Look names the picture folder.
 */
#include "tools/panorama/SceneSource.h"
#include <cmath>
#include <sstream>

namespace zotools {
namespace {

// One word, converted by ParseColor.
bool Color(std::istringstream& w, Rgba& c) {
    std::string text;
    return (w >> text) && ParseColor(text.c_str(), c);
}

// Every remaining word must be key=value with a known key. Frames is checked only after all tags
// are read, so a shape is rejected when its frames value is below 1; ShapesAt divides by it.
bool Tags(std::istringstream& w, Shape& s) {
    std::string tag;
    while (w >> tag) {
        const size_t eq = tag.find('=');
        if (eq == std::string::npos)
            return false;
        const std::string key = tag.substr(0, eq), value = tag.substr(eq + 1);
        if (key == "entry")
            s.entry = value;
        else if (key == "exit")
            s.exit = value;
        else if (key == "frames")
            s.frames = std::stoi(value);
        else if (key == "bob")
            s.bob = std::stod(value);
        else if (key == "sway")
            s.sway = std::stod(value);
        else if (key == "mat")
            s.material = value;
        else if (key == "bricks" || key == "tile")
            s.tile = std::stod(value);
        else
            return false;
    }
    return s.frames >= 1;
}

// Argument orders differ by kind. A plane takes a height, two colours and a tile size. A room
// needs three colours. A sphere's fourth number is its radius. A cylinder takes x, z, bottom y,
// top y and then the radius.
bool ShapeLine(const std::string& word, std::istringstream& w, Scene& scene) {
    Shape s;
    bool ok = false;
    if (word == "plane") {
        s.kind = Shape::PLANE;
        ok = (w >> s.a.y) && Color(w, s.color) && Color(w, s.second) && (w >> s.tile);
    } else if (word == "box" || word == "room") {
        s.kind = word == "box" ? Shape::BOX : Shape::ROOM;
        ok = (w >> s.a.x >> s.a.y >> s.a.z >> s.b.x >> s.b.y >> s.b.z) && Color(w, s.color);
        if (ok && s.kind == Shape::ROOM)
            ok = Color(w, s.second) && Color(w, s.third);
    } else if (word == "sphere") {
        s.kind = Shape::SPHERE;
        ok = (w >> s.a.x >> s.a.y >> s.a.z >> s.b.x) && Color(w, s.color);
    } else if (word == "cylinder") {
        s.kind = Shape::CYLINDER;
        ok = (w >> s.a.x >> s.a.z >> s.a.y >> s.b.y >> s.b.x) && Color(w, s.color);
    } else {
        return false;
    }
    if (!ok || !Tags(w, s))
        return false;
    scene.shapes.push_back(s);
    return true;
}

// A repeated setting overwrites the earlier one. Size and facesize must be at least 8 and the
// grids at least 1. Sun shadows are on only when the word after the vector is "shadows".
bool SettingLine(const std::string& word, std::istringstream& w, Scene& s) {
    if (word == "output")
        return bool(w >> s.output);
    if (word == "size")
        return bool(w >> s.size) && s.size >= 8;
    if (word == "facesize")
        return bool(w >> s.faceSize) && s.faceSize >= 8;
    if (word == "look")
        return bool(w >> s.look);
    if (word == "grid")
        return bool(w >> s.grid) && s.grid >= 1;
    if (word == "animgrid")
        return bool(w >> s.animGrid) && s.animGrid >= 1;
    if (word == "pickgrid")
        return bool(w >> s.pickGrid) && s.pickGrid >= 1;
    if (word == "exitgrid")
        return bool(w >> s.exitGrid) && s.exitGrid >= 1;
    if (word == "format")
        return bool(w >> s.format);
    if (word == "quality")
        return bool(w >> s.quality);
    if (word == "sky")
        return Color(w, s.zenith) && Color(w, s.horizon);
    if (word == "ambient")
        return bool(w >> s.ambient);
    if (word == "sun") {
        std::string shadows;
        if (!(w >> s.sun.x >> s.sun.y >> s.sun.z))
            return false;
        s.shadows = (w >> shadows) && shadows == "shadows";
        return true;
    }
    if (word == "lamp") {
        s.hasLamp = true;
        return bool(w >> s.lamp.x >> s.lamp.y >> s.lamp.z >> s.lampRange);
    }
    return ShapeLine(word, w, s);
}

} // namespace

// For example, output "out/hall" with no look line gives "hall", the same name PovScene derives,
// so the scene is treated as owning its look.
std::string Scene::Look() const {
    if (!look.empty())
        return look;
    const size_t slash = output.find_last_of("/\\");
    return slash == std::string::npos ? output : output.substr(slash + 1);
}

// Shapes without an entry are always kept unchanged. Entry shapes are kept only for the matching
// entry and are moved by sine of the frame phase: with frames 4 and bob 10, frame 1 is raised 10,
// frame 2 not at all, and frame 3 lowered 10. Only corner and top values move, never a radius in
// b.x. Entry "" keeps only shapes without an entry, and sourceIndex is appended to, not cleared.
std::vector<Shape> ShapesAt(const std::vector<Shape>& shapes, const std::string& entry, int frame,
                            std::vector<int>* sourceIndex) {
    const double pi = 3.14159265358979;
    std::vector<Shape> shown;
    for (size_t i = 0; i < shapes.size(); ++i) {
        Shape s = shapes[i];
        if (!s.entry.empty()) {
            if (s.entry != entry)
                continue;
            const double phase = std::sin(2 * pi * frame / s.frames);
            const double dx = s.sway * phase, dy = s.bob * phase;
            s.a.x += dx;
            s.a.y += dy;
            if (s.kind == Shape::BOX || s.kind == Shape::ROOM) {
                s.b.x += dx;
                s.b.y += dy;
            }
            if (s.kind == Shape::CYLINDER)
                s.b.y += dy;
        }
        shown.push_back(s);
        if (sourceIndex)
            sourceIndex->push_back(int(i));
    }
    return shown;
}

bool ReadScene(std::istream& in, Scene& scene, std::string& error) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#')
            continue;
        bool ok = false;
        // std::stoi and std::stod throw on a malformed tag value.
        try {
            ok = SettingLine(word, words, scene);
        } catch (const std::exception&) {
            ok = false;
        }
        if (!ok) {
            error = "line " + std::to_string(number) + ": cannot read '" + line + "'";
            return false;
        }
    }
    // An output line is required because the output name also supplies the default look and the
    // file names.
    if (scene.output.empty()) {
        error = "no output line";
        return false;
    }
    return true;
}

} // namespace zotools
