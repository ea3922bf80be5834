#pragma once

#include "foundation/ZoObject.h"
#include "gui/ZoI3DObject.h"

// Plain implementation of ZoI3DObject. The transformation is
//   T(position) [· T(c) · Rz(angle) · T(-c)] [· T(a) · S(scale) · T(-a)]
// where the pivots c = round(size ⊙ rotationCenter) and a = round(size ⊙ anchor)
// are snapped to whole units so that 2D content stays on pixel boundaries.
class Zo3DObject : public ZoObject, public ZoI3DObject {
public:
    Zo3DObject() = default;
    ~Zo3DObject() override = default;
    // Listeners and the parent link belong to one object: no implicit copies.
    Zo3DObject(const Zo3DObject&) = delete;
    Zo3DObject& operator=(const Zo3DObject&) = delete;

    void SetScreen(ZoScreen* s) override { screen = s; }
    ZoScreen* Screen() override { return screen; }
    ZoI3DObject* Parent() override { return parent; }
    void SetParent(ZoI3DObject* p) override { parent = p; }
    ZoVector3f32 Position() override { return position; }
    void SetPosition(const ZoVector3f32& v) override;
    ZoCallbackList0& OnPositionChanged() override { return onPositionChanged; }
    ZoVector3f32 WorldPosition() override;
    ZoVector3f32 Size() override { return size; }
    void SetSize(const ZoVector3f32& v) override;
    ZoCallbackList0& OnSizeChanged() override { return onSizeChanged; }
    ZoVector3f32 Scale() override { return scale; }
    void SetScale(const ZoVector3f32& v) override { scale = v; }
    ZoVector3f32 Anchor() override { return anchor; }
    void SetAnchor(const ZoVector3f32& v) override { anchor = v; }
    bool AuxFlag() override { return auxFlag; }
    void SetAux(bool flag, const ZoVector3f32& point) override;
    float RotationAngle() override { return rotationAngle; }
    void SetRotationAngle(float degrees) override { rotationAngle = degrees; }
    ZoVector3f32 RotationCenter() override { return rotationCenter; }
    void SetRotationCenter(float x, float y, float z) override { rotationCenter = {x, y, z}; }
    float Opacity() override { return opacity; }
    void SetOpacity(float a) override { opacity = a; }
    ZoMatrix4x4 Transformation() override;
    ZoMatrix4x4 WorldTransformation() override;

    // Places the rotation pivot at the point (x, y) given in the parent's
    // space. A zero size component leaves that pivot component unchanged.
    virtual void SetRotationCenterFromPoint(float x, float y);

    ZoVector3f32 AuxPoint() const { return auxPoint; }

protected:
    ZoScreen* screen = nullptr;
    ZoI3DObject* parent = nullptr;
    ZoVector3f32 position;
    ZoCallbackList0 onPositionChanged;
    ZoVector3f32 size;
    ZoCallbackList0 onSizeChanged;
    ZoVector3f32 scale{1, 1, 1};
    ZoVector3f32 anchor{0.5f, 0.5f, 0.5f};
    bool auxFlag = false;
    ZoVector3f32 auxPoint;
    ZoVector3f32 rotationCenter{0.5f, 0.5f, 0.5f};
    float rotationAngle = 0.0f;
    float opacity = 1.0f;
};
