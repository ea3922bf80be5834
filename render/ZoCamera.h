#pragma once

#include "gui/Zo3DObject.h"
#include "render/ZoMatrix4x4.h"
#include "render/ZoQuaternion.h"

#include <cstdint>

// A viewport, a projection (perspective for the panoramas, orthographic for
// the 2D interface) and a view transform. Apply() loads them for every draw
// that follows. The camera's roll (the inherited rotation angle) is tied to
// `orientation`.
class ZoCamera : public Zo3DObject {
public:
    enum ProjectionType { NONE = 0, PERSPECTIVE = 1, ORTHOGRAPHIC = 2 };

    ZoCamera() = default;

    // Stores the values and builds `projectionMatrix`; values that would make
    // a non-finite matrix (aspect 0, fov 0, equal planes) keep the previous
    // matrix and are logged.
    void SetPerspective(float fov, float aspect, float nearPlane, float farPlane);
    // Stores the box and sets the inherited size to its extent.
    void SetOrthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    void SetViewport(int32_t x, int32_t y, uint32_t width, uint32_t height);
    void SetProjectionType(int type) { projectionType = type; }
    int ProjectionTypeNow() const { return projectionType; }

    void SetOrientation(const ZoQuaternion& q) { orientation = q; }
    ZoQuaternion Orientation() const { return orientation; }
    void SetScreenRotation(const ZoQuaternion& q) { screenRotation = q; }
    void SetScreenScale(const ZoVector3f32& v) { screenScale = v; }
    const ZoMatrix4x4& ProjectionMatrix() const { return projectionMatrix; }

    // Roll in degrees about z: sets `orientation` to that rotation.
    void SetRotationAngle(float degrees) override;
    float RotationAngle() override;

    // Loads viewport, projection and view matrices, and the current colour
    // (white with the camera's opacity).
    void Apply();
    // The model-view matrix Apply() loads.
    ZoMatrix4x4 ViewMatrix() const;
    // The projection matrix Apply() loads for a perspective camera.
    ZoMatrix4x4 ScreenProjectionMatrix() const;

    // World point to window point (perspective cameras).
    ZoVector3f32 Project(const ZoVector3f32& worldPoint) const;
    // Ray from the camera through a window point (pixels): the origin is
    // (0, 0, 0); `direction` is a unit vector.
    void GetRay(const ZoVector3f32& windowPoint, ZoVector3f32* origin,
                ZoVector3f32* direction) const;

    int projectionType = NONE;
    float left = 0, right = 0, bottom = 0, top = 0, near = 0, far = 0;
    float fov = 0, aspect = 0, nearPlane = 0, farPlane = 0;
    ZoMatrix4x4 projectionMatrix;
    int32_t viewportX = 0;
    int32_t viewportY = 0;
    uint32_t viewportWidth = 0;
    uint32_t viewportHeight = 0;
    ZoQuaternion orientation;
    ZoQuaternion screenRotation;
    ZoVector3f32 screenScale{1, 1, 1};
};
