#pragma once
#include "tools/pictures/Canvas.h"
#include <istream>
#include <string>
#include <vector>

namespace zotools {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// One shape of a scene. `entry` names the animation or object it belongs
// to (empty: the still panorama); `exit` the warp it leads to.
struct Shape {
    enum Kind { PLANE, BOX, ROOM, SPHERE, CYLINDER } kind = BOX;
    Vec3 a, b;       // plane: a.y; box/room: corners; sphere: centre a, radius b.x;
                     // cylinder: a = (cx, y0, cz), b = (radius, y1, 0)
    Rgba color;      // walls of a room, the first colour of a plane
    Rgba second;     // plane: tile colour; room: floor
    Rgba third;      // room: ceiling
    double tile = 0; // plane tile size; boxes and rooms: brick size (0: plain)
    std::string entry;
    int frames = 1;
    double bob = 0;  // entry frames: vertical swing
    double sway = 0; // entry frames: horizontal swing along x
    std::string exit;
    std::string material; // the rendered look (stone, wood, ...); empty: by kind
};

// Shapes shown when `entry` is on screen at `frame` (the still panorama:
// entry ""): the scene's fixed shapes and those of `entry`, moved to the
// frame. `sourceIndex` receives the index of each in the scene.
std::vector<Shape> ShapesAt(const std::vector<Shape>& shapes, const std::string& entry, int frame,
                            std::vector<int>* sourceIndex = nullptr);

// A scene to render into a panorama, read from its source text:
//   output cs/Warp_0019      size 256     grid 2    animgrid 8   pickgrid 16
//   exitgrid 8   format jpeg   quality 88   facesize 1024   look Warp_0019
// `size` is the sampling of the geometry (pick cells, exits, animation
// blocks), `facesize` the side of the pictures (default: size); `look`
// names the rendered faces and the decoration of the scene (default: the
// output's file name).
//   sky #zenith #horizon     sun DX DY DZ [shadows]   lamp X Y Z RANGE
//   ambient 0.4
//   plane Y #c1 #c2 TILE
//   box X0 Y0 Z0 X1 Y1 Z1 #c [bricks=S]
//   room X0 Y0 Z0 X1 Y1 Z1 #walls #floor #ceiling [bricks=S] [tile=S]
//   sphere X Y Z R #c        cylinder X Z Y0 Y1 R #c
// Any shape line may end with tags: entry=NAME frames=N bob=A sway=A
// exit=TARGET (the target as the scene description names it) mat=MATERIAL.
struct Scene {
    std::string output;
    int size = 256;
    int faceSize = 0;
    std::string look;
    int grid = 2, animGrid = 8, pickGrid = 16, exitGrid = 8;
    std::string format = "jpeg";
    int quality = 88;
    Rgba zenith{90, 130, 200, 255}, horizon{220, 230, 240, 255};
    Vec3 sun{-0.4, 0.8, -0.3};
    bool shadows = false;
    bool hasLamp = false;
    Vec3 lamp;
    double lampRange = 600;
    double ambient = 0.4;
    std::vector<Shape> shapes;

    int FaceSize() const { return faceSize > 0 ? faceSize : size; }
    std::string Look() const;
};

bool ReadScene(std::istream& in, Scene& scene, std::string& error);

} // namespace zotools
