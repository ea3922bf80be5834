/*
 * A small CPU ray caster for a Scene, with every ray starting at the cube centre (the origin).
 * FaceDirection turns a face point into a unit direction. Trace asks Nearest for the closest hit,
 * where each Intersect call only accepts a hit nearer than the one already in Hit, then colours it
 * with Shade or Sky. The constructor copies the shapes once, moved to the chosen frame, and
 * records in sourceIndex where each copy came from in the scene's list, so reported shape ids
 * refer to the scene. RenderFace takes 2 x 2 samples per pixel, while FaceIds and EntryOnFace take
 * one sample per pixel centre at scene.size resolution.
 */
#include "tools/panorama/SceneRenderer.h"
#include "warp/ZoCubeGeometry.h"
#include <algorithm>
#include <cmath>

namespace zotools {
namespace {

// Serves both as "nothing hit yet" and as the open ends of the slab intervals.
const double kFar = 1e9;

Vec3 Add(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 Sub(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 Mul(const Vec3& a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
double Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// A zero vector is returned unchanged rather than divided by zero.
Vec3 Unit(const Vec3& a) {
    const double l = std::sqrt(Dot(a, a));
    return l > 0 ? Mul(a, 1.0 / l) : a;
}

// Mortar lines of a brick or tile pattern: 1 inside a brick, darker on joints.
double Bricks(const Vec3& p, const Vec3& n, double size) {
    if (size <= 0)
        return 1.0;
    double a = std::fabs(n.x) > 0.5 ? p.z : p.x;
    double b = std::fabs(n.y) > 0.5 ? p.z : p.y;
    const double row = std::floor(b / (size * 0.5));
    a += std::fmod(row, 2.0) * size * 0.5;
    const double fa = a / size - std::floor(a / size);
    const double fb = b / (size * 0.5) - row;
    const double joint = 0.04;
    return (fa < joint || fb < joint * 2)
               ? 0.72
               : 1.0 - 0.06 * std::fmod(row * 7 + std::floor(a / size) * 3, 3.0) / 2.0;
}

} // namespace

struct SceneRenderer::Hit {
    // Starting at kFar lets the first real intersection be accepted.
    double t = kFar;
    Vec3 n;
    int shape = -1;
    int part = 0; // rooms: 0 walls, 1 floor, 2 ceiling
};

// sourceIndex is declared before shapes, so it is already constructed when ShapesAt fills it here.
SceneRenderer::SceneRenderer(const Scene& source, const std::string& shownEntry, int frame)
    : scene(source), shapes(ShapesAt(source.shapes, shownEntry, frame, &sourceIndex)) {}

// u and v from 0 to 1 become face coordinates from -500 to 500; (0.5, 0.5) is the face centre.
Vec3 SceneRenderer::FaceDirection(int face, double u, double v) {
    const ZoVector3f32 p =
        ZoCubeGeometry::FacePoint(uint32_t(face), float(u * 1000 - 500), float(v * 1000 - 500));
    return Unit({p.x, p.y, p.z});
}

// Hit is overwritten only for t strictly between eps and the current hit.t, which is what lets
// Nearest keep the closest hit.
bool SceneRenderer::Intersect(size_t index, const Vec3& o, const Vec3& d, Hit& hit) const {
    const Shape& s = shapes[index];
    const double eps = 1e-6;
    switch (s.kind) {
    case Shape::PLANE: {
        if (std::fabs(d.y) < eps)
            return false;
        const double t = (s.a.y - o.y) / d.y;
        if (t <= eps || t >= hit.t)
            return false;
        // The normal points towards the side the ray came from.
        hit = {t, {0, o.y > s.a.y ? 1.0 : -1.0, 0}, int(index), 0};
        return true;
    }
    case Shape::BOX:
    case Shape::ROOM: {
        // Slab test: the ray's parameter intervals for the three axes are intersected, tNear being
        // the entry and tFar the exit. A ray parallel to an axis misses if its origin lies outside
        // that slab.
        const double lo[3] = {s.a.x, s.a.y, s.a.z}, hi[3] = {s.b.x, s.b.y, s.b.z};
        const double oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z};
        double tNear = -kFar, tFar = kFar;
        int axisNear = 0, axisFar = 0;
        for (int k = 0; k < 3; ++k) {
            if (std::fabs(dd[k]) < eps) {
                if (oo[k] < lo[k] || oo[k] > hi[k])
                    return false;
                continue;
            }
            double t0 = (lo[k] - oo[k]) / dd[k], t1 = (hi[k] - oo[k]) / dd[k];
            if (t0 > t1)
                std::swap(t0, t1);
            if (t0 > tNear) {
                tNear = t0;
                axisNear = k;
            }
            if (t1 < tFar) {
                tFar = t1;
                axisFar = k;
            }
        }
        if (tNear > tFar)
            return false;
        const bool inside = s.kind == Shape::ROOM;
        // The camera sits inside a room, so the room is seen where the ray leaves it; a box is
        // seen where the ray enters.
        const double t = inside ? tFar : tNear;
        const int axis = inside ? axisFar : axisNear;
        if (t <= eps || t >= hit.t)
            return false;
        double n[3] = {0, 0, 0};
        // The face seen faces the viewer, whether it is a box's outside or
        // a room's inside.
        n[axis] = dd[axis] > 0 ? -1.0 : 1.0;
        int part = 0;
        // A room hit on a y face is the floor (part 1) when the ray goes down and the ceiling
        // (part 2) when it goes up.
        if (inside && axis == 1)
            part = dd[1] < 0 ? 1 : 2;
        hit = {t, {n[0], n[1], n[2]}, int(index), part};
        return true;
    }
    case Shape::SPHERE: {
        const Vec3 oc = Sub(o, s.a);
        // Uses the quadratic with a = 1, so `d` must be unit length, which FaceDirection and Unit
        // provide.
        const double b = Dot(oc, d), c = Dot(oc, oc) - s.b.x * s.b.x;
        const double disc = b * b - c;
        if (disc < 0)
            return false;
        double t = -b - std::sqrt(disc);
        // The near root is behind the origin when the origin is inside the sphere, so the far root
        // is tried.
        if (t <= eps)
            t = -b + std::sqrt(disc);
        if (t <= eps || t >= hit.t)
            return false;
        hit = {t, Unit(Sub(Add(o, Mul(d, t)), s.a)), int(index), 0};
        return true;
    }
    case Shape::CYLINDER: {
        bool found = false;
        // Only the near side root is tested. The end cap is the top when the origin is above the
        // cylinder and the bottom otherwise, and it replaces the side hit only when it is closer.
        const double r = s.b.x, y0 = s.a.y, y1 = s.b.y;
        const double ox = o.x - s.a.x, oz = o.z - s.a.z;
        const double a = d.x * d.x + d.z * d.z;
        if (a > eps) {
            const double b = ox * d.x + oz * d.z, c = ox * ox + oz * oz - r * r;
            const double disc = b * b - a * c;
            if (disc >= 0) {
                const double t = (-b - std::sqrt(disc)) / a;
                const double y = o.y + d.y * t;
                if (t > eps && t < hit.t && y >= y0 && y <= y1) {
                    hit = {t, Unit({ox + d.x * t, 0, oz + d.z * t}), int(index), 0};
                    found = true;
                }
            }
        }
        if (std::fabs(d.y) > eps) {
            const double cap = o.y > y1 ? y1 : y0;
            const double t = (cap - o.y) / d.y;
            const double x = ox + d.x * t, z = oz + d.z * t;
            if (t > eps && t < hit.t && x * x + z * z <= r * r) {
                hit = {t, {0, cap == y1 ? 1.0 : -1.0, 0}, int(index), 0};
                found = true;
            }
        }
        return found;
    }
    }
    return false;
}

bool SceneRenderer::Nearest(const Vec3& o, const Vec3& d, Hit& hit) const {
    bool any = false;
    for (size_t i = 0; i < shapes.size(); ++i)
        any = Intersect(i, o, d, hit) || any;
    return any;
}

Rgba SceneRenderer::Sky(const Vec3& d) const {
    // Directions below the horizon get the horizon colour. The sun disc starts at a cosine of
    // 0.999 and is fully blended at about 0.99933.
    const double h = std::max(0.0, d.y);
    Rgba c = Mix(scene.horizon, scene.zenith, std::pow(h, 0.6));
    const double sun = Dot(d, Unit(scene.sun));
    if (sun > 0.9990)
        c = Mix(c, Rgba{255, 250, 230, 255}, std::min(1.0, (sun - 0.9990) * 3000));
    return c;
}

Rgba SceneRenderer::Shade(const Hit& hit, const Vec3& d) const {
    const Shape& s = shapes[size_t(hit.shape)];
    // Rays start at the origin, so the hit point is d * t.
    const Vec3 p = Mul(d, hit.t);
    Rgba base = s.color;
    double pattern = Bricks(p, hit.n, s.tile);
    if (s.kind == Shape::PLANE) {
        // Checkerboard with cells of the tile size, or 100 when there is none: p.x = 150, p.z = 30
        // gives 1 + 0, which is odd, so the second colour is used.
        const double cell = s.tile > 0 ? s.tile : 100;
        const bool odd = (int(std::floor(p.x / cell)) + int(std::floor(p.z / cell))) & 1;
        base = odd ? s.second : s.color;
        pattern = 1.0;
    } else if (s.kind == Shape::ROOM && hit.part != 0) {
        base = hit.part == 1 ? s.second : s.third;
        pattern = hit.part == 1 ? Bricks(p, hit.n, s.tile) : 1.0;
    }
    double light = scene.ambient;
    const Vec3 sun = Unit(scene.sun);
    double direct = std::max(0.0, Dot(hit.n, sun));
    if (direct > 0 && scene.shadows) {
        Hit blocker;
        // The shadow ray starts 0.5 units off the surface so that it does not hit that same
        // surface; any shape in the sun's direction blocks the light.
        if (Nearest(Add(p, Mul(hit.n, 0.5)), sun, blocker))
            direct = 0;
    }
    // With no shadow and the sun straight on, ambient plus (1 - ambient) gives exactly 1.
    light += (1 - scene.ambient) * direct;
    if (scene.hasLamp) {
        const Vec3 toLamp = Sub(scene.lamp, p);
        const double dist = std::sqrt(Dot(toLamp, toLamp));
        const double lambert = std::max(0.0, Dot(hit.n, Mul(toLamp, 1 / dist)));
        // The lamp casts no shadows; at a distance equal to lampRange its contribution is halved.
        light += 0.9 * lambert / (1 + (dist * dist) / (scene.lampRange * scene.lampRange));
    }
    // A little haze with distance keeps far walls calm.
    const double haze = std::min(0.35, hit.t / 6000.0);
    light = std::min(1.25, light * pattern);
    Rgba lit{uint8_t(std::min(255.0, base.r * light)), uint8_t(std::min(255.0, base.g * light)),
             uint8_t(std::min(255.0, base.b * light)), 255};
    return Mix(lit, scene.horizon, haze);
}

Rgba SceneRenderer::Trace(const Vec3& d, int* shape) const {
    Hit hit;
    if (!Nearest({0, 0, 0}, d, hit)) {
        if (shape)
            *shape = -1;
        return Sky(d);
    }
    // The id reported is the shape's index in the scene's list, not in `shapes`.
    if (shape)
        *shape = sourceIndex[size_t(hit.shape)];
    return Shade(hit, d);
}

// Only shapes with an entry are tested, each pixel with a fresh Hit, so any intersection counts
// even when something nearer hides it.
bool SceneRenderer::EntryOnFace(int face) const {
    const int n = scene.size;
    for (int py = 0; py < n; ++py)
        for (int px = 0; px < n; ++px) {
            const Vec3 d = FaceDirection(face, (px + 0.5) / n, 1 - (py + 0.5) / n);
            Hit hit;
            for (size_t i = 0; i < shapes.size(); ++i)
                if (!shapes[i].entry.empty() && Intersect(i, {0, 0, 0}, d, hit))
                    return true;
        }
    return false;
}

void SceneRenderer::FaceIds(int face, std::vector<int>& ids) const {
    const int n = scene.size;
    // Row-major at scene.size pixels a side, with -1 for sky; v is flipped so that row 0 is the
    // top.
    ids.assign(size_t(n) * n, -1);
    for (int py = 0; py < n; ++py)
        for (int px = 0; px < n; ++px)
            Trace(FaceDirection(face, (px + 0.5) / n, 1 - (py + 0.5) / n),
                  &ids[size_t(py) * n + px]);
}

void SceneRenderer::RenderFace(int face, int size, const PixelRect& region, Canvas& canvas) const {
    canvas = Canvas(region.w, region.h, 3);
    for (int py = 0; py < region.h; ++py)
        for (int px = 0; px < region.w; ++px) {
            double sum[3] = {0, 0, 0};
            // Four samples at offsets 0.25 and 0.75 on each axis, averaged and rounded to the
            // nearest byte.
            for (int k = 0; k < 4; ++k) {
                const double u = (region.x + px + 0.25 + 0.5 * (k & 1)) / size;
                const double v = 1 - (region.y + py + 0.25 + 0.5 * (k >> 1)) / size;
                const Rgba c = Trace(FaceDirection(face, u, v), nullptr);
                sum[0] += c.r;
                sum[1] += c.g;
                sum[2] += c.b;
            }
            canvas.Set(px, py,
                       {uint8_t(sum[0] / 4 + 0.5), uint8_t(sum[1] / 4 + 0.5),
                        uint8_t(sum[2] / 4 + 0.5), 255});
        }
}

} // namespace zotools
