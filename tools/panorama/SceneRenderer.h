#pragma once
#include "tools/panorama/SceneSource.h"
#include <string>
#include <vector>

namespace zotools {

// A rectangle of face pixels, top-left origin.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// A small ray caster that renders a Scene as seen from the cube's centre.
// Shapes of the entry `shownEntry` are included at frame `frame`; shapes of
// other entries are left out (the still panorama shows no entry).
class SceneRenderer {
public:
    SceneRenderer(const Scene& scene, const std::string& shownEntry, int frame);

    // Colour seen along `d` and the index of the shape hit (-1: sky).
    Rgba Trace(const Vec3& d, int* shape) const;

    // Renders `region` of face `face` (0 to 5, laid out as the engine's cube
    // table; `size` pixels a side) into an RGB canvas of the region's size,
    // 2 x 2 samples per pixel.
    void RenderFace(int face, int size, const PixelRect& region, Canvas& canvas) const;
    // Whether a shape of the shown entry lies on the face at all (ignoring
    // what hides it): faces without it need no rendering.
    bool EntryOnFace(int face) const;
    // Only the shape at each pixel's centre (cheap visibility pass).
    void FaceIds(int face, std::vector<int>& ids) const;

    // The direction of face point (u, v), u to the right and v upwards, 0 to 1.
    static Vec3 FaceDirection(int face, double u, double v);

private:
    struct Hit;
    bool Intersect(size_t index, const Vec3& origin, const Vec3& d, Hit& hit) const;
    bool Nearest(const Vec3& origin, const Vec3& d, Hit& hit) const;
    Rgba Shade(const Hit& hit, const Vec3& d) const;
    Rgba Sky(const Vec3& d) const;

    const Scene& scene;
    std::vector<int> sourceIndex; // (filled while `shapes` is made)
    std::vector<Shape> shapes;    // the shapes drawn, moved to their frame
};

} // namespace zotools
