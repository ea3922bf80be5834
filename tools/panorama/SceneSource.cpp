#include "tools/panorama/SceneSource.h"
#include <sstream>

namespace zotools {
namespace {

bool Color(std::istringstream& w, Rgba& c) {
    std::string text;
    return (w >> text) && ParseColor(text.c_str(), c);
}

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
        else if (key == "bricks" || key == "tile")
            s.tile = std::stod(value);
        else
            return false;
    }
    return s.frames >= 1;
}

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

bool SettingLine(const std::string& word, std::istringstream& w, Scene& s) {
    if (word == "output")
        return bool(w >> s.output);
    if (word == "size")
        return bool(w >> s.size) && s.size >= 8;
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

bool ReadScene(std::istream& in, Scene& scene, std::string& error) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#')
            continue;
        bool ok = false;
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
    if (scene.output.empty()) {
        error = "no output line";
        return false;
    }
    return true;
}

} // namespace zotools
