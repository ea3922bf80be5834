/*
 * Holds a camera's projection, viewport, orientation and view transform, loads them into the
 * renderer for drawing, and maps points between world and viewport. SetPerspective keeps a new
 * projection only when it is finite. Apply sets the viewport, loads either the perspective
 * projection, with the screen rotation and scale undone, or the orthographic one, and then loads
 * the view matrix. Project and GetRay rely on the orientation, projection matrix and viewport, and
 * ignore position.
 */
#include "render/ZoCamera.h"

#include "foundation/ZoLog.h"
#include "render/ZoRenderer.h"

#include <SDL2/SDL_opengl.h>

#include <cmath>

namespace {

const float kPi = 3.14159265358979323846f;

// The camera's own perspective matrix: depth ends near 0 at the near plane
// and near 1 at the far plane.
ZoMatrix4x4 Perspective(float fov, float aspect, float nearPlane, float farPlane) {
    // f is the cotangent of half the field of view: a fov of 90 gives tan 45° = 1, so f = 1. A fov
    // of 0, an aspect of 0 or near equal to far yields non-finite entries.
    const float f = 1.0f / std::tan(fov * kPi / 180.0f / 2.0f);
    ZoMatrix4x4 p;
    for (float& v : p.m)
        v = 0.0f;
    p.m[0] = f / aspect;
    p.m[5] = f;
    p.m[10] = (farPlane + nearPlane) / (nearPlane - farPlane);
    p.m[11] = farPlane * nearPlane / (nearPlane - farPlane);
    p.m[14] = -1.0f;
    return p;
}

float TruncHalfExtent(float a, float b) {
    return std::trunc(std::fabs(std::trunc(b - a) * 0.5f));
}

} // namespace

void ZoCamera::SetPerspective(float fovDegrees, float aspectRatio, float nearP, float farP) {
    fov = fovDegrees;
    aspect = aspectRatio;
    nearPlane = nearP;
    farPlane = farP;
    const ZoMatrix4x4 p = Perspective(fov, aspect, nearPlane, farPlane);
    // On rejection the stored parameters have already changed, but the previous matrix stays in
    // use.
    if (!p.IsFinite()) {
        Log("[ZoCamera::SetPerspective] invalid projection (fov %f, aspect %f, near %f, far %f).\n",
            fov, aspect, nearPlane, farPlane);
        return;
    }
    projectionMatrix = p;
}

void ZoCamera::SetOrthographic(float l, float r, float b, float t, float n, float f) {
    left = l;
    right = r;
    bottom = b;
    top = t;
    near = n;
    far = f;
    // The extents become the camera size, which ViewMatrix uses to place its pivots.
    SetSize(ZoVector3f32(r - l, t - b, f - n));
}

void ZoCamera::SetViewport(int32_t x, int32_t y, uint32_t width, uint32_t height) {
    viewportX = x;
    viewportY = y;
    viewportWidth = width;
    viewportHeight = height;
}

void ZoCamera::SetRotationAngle(float degrees) {
    rotationAngle = degrees;
    // Rotation is about the z axis only.
    orientation = ZoQuaternion::FromAxisAngleDegrees(ZoVector3f32(0, 0, 1), degrees);
}

// Signed by the axis's z, so a turn that ToAxisAngle reports about -z reads as a negative angle.
float ZoCamera::RotationAngle() {
    ZoVector3f32 axis;
    float radians = 0.0f;
    orientation.ToAxisAngle(&axis, &radians);
    return axis.z * radians * 180.0f / kPi;
}

ZoMatrix4x4 ZoCamera::ScreenProjectionMatrix() const {
    const ZoMatrix4x4 screen = screenRotation.ToMatrix() * ZoMatrix4x4::Scaling(screenScale);
    // The inverse of the screen rotation and scale is applied after the projection.
    return screen.Inverse() * projectionMatrix;
}

// V = T(a) S(scale) T(-a) · T(c) R(orientation*) T(-c) · T(-position), with
// a = round(size ⊙ anchor) in x and y and c = round(size ⊙ rotationCenter).
// The way back from each pivot is minus the same rounded pivot, so the fixed
// point of an odd-sized view is the pivot itself.
ZoMatrix4x4 ZoCamera::ViewMatrix() const {
    ZoVector3f32 scalePivot = size.Mul(anchor).Rounded();
    scalePivot.z = 0.0f;
    const ZoVector3f32 rotationPivot = size.Mul(rotationCenter).Rounded();
    ZoMatrix4x4 v;
    v.Translate(scalePivot);
    v.Scale(scale);
    v.Translate(-scalePivot);
    v.Translate(rotationPivot);
    v *= orientation.Conjugate().ToMatrix();
    v.Translate(-rotationPivot);
    v.Translate(-position);
    return v;
}

void ZoCamera::Apply() {
    ZoRenderer* renderer = ZoRenderer::Instance();
    // The viewport grows with the camera scale and is truncated: 480 at scale 1.5 gives 720.
    glViewport(viewportX, viewportY, static_cast<GLsizei>(viewportWidth * scale.x),
               static_cast<GLsizei>(viewportHeight * scale.y));
    // Any other projection type leaves the current projection untouched.
    if (projectionType == PERSPECTIVE)
        renderer->LoadProjectionMatrix(ScreenProjectionMatrix());
    else if (projectionType == ORTHOGRAPHIC)
        renderer->SetOrthographic(left, right, bottom, top, near, far);
    renderer->SetMatrixMode(ZoRenderer::MODELVIEW);
    renderer->LoadMatrix(ViewMatrix());
    // White with the camera's opacity as alpha.
    renderer->SetColor(1.0f, 1.0f, 1.0f, opacity);
}

// Normalized -1..1 maps onto 0..2 × half-extent, measured from 0 rather than viewportX. With a
// 480-wide viewport, n.x = 0 lands at 240.
ZoVector3f32 ZoCamera::Project(const ZoVector3f32& worldPoint) const {
    const ZoVector3f32 eye = orientation.Conjugate().Rotate(worldPoint);
    const ZoVector3f32 n = projectionMatrix.TransformPoint(eye);
    const ZoMatrix4x4 screen = screenRotation.ToMatrix();
    const ZoVector3f32 c1 = screen.TransformPoint(ZoVector3f32(viewportX, viewportY, 0));
    const ZoVector3f32 c2 =
        screen.TransformPoint(ZoVector3f32(viewportX + static_cast<float>(viewportWidth),
                                           viewportY + static_cast<float>(viewportHeight), 0));
    const float hw = TruncHalfExtent(c1.x, c2.x);
    const float hh = TruncHalfExtent(c1.y, c2.y);
    return {hw * (n.x + 1.0f), hh * (n.y + 1.0f), n.z};
}

// q is in viewport pixels: with w = 480, q.x = 0 gives -1, 240 gives 0 and 480 gives 1. The point
// at normalized depth 1 is unprojected and normalized, then turned into world space by the
// orientation; the origin is always zero.
void ZoCamera::GetRay(const ZoVector3f32& q, ZoVector3f32* origin, ZoVector3f32* direction) const {
    const ZoVector3f32 extent = screenRotation.Rotate(
        ZoVector3f32(static_cast<float>(viewportWidth), static_cast<float>(viewportHeight), 0));
    const float w = std::fabs(extent.x);
    const float h = std::fabs(extent.y);
    // An empty viewport has no pixels to aim through: aim at its centre.
    const ZoVector3f32 n(w > 0.0f ? q.x / w * 2.0f - 1.0f : 0.0f,
                         h > 0.0f ? q.y / h * 2.0f - 1.0f : 0.0f, 1.0f);
    const ZoVector3f32 d = projectionMatrix.Inverse().TransformPoint(n).Normalized();
    *origin = ZoVector3f32(0, 0, 0);
    *direction = orientation.Rotate(d);
}
