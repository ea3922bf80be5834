#include "gui/Zo3DObject.h"

void Zo3DObject::SetPosition(const ZoVector3f32& v) {
    if (v == position)
        return;
    position = v;
    onPositionChanged.Call();
}

void Zo3DObject::SetSize(const ZoVector3f32& v) {
    if (v == size)
        return;
    size = v;
    onSizeChanged.Call();
}

ZoVector3f32 Zo3DObject::WorldPosition() {
    if (!parent)
        return position;
    return position + parent->WorldPosition();
}

void Zo3DObject::SetAux(bool flag, const ZoVector3f32& point) {
    auxFlag = flag;
    auxPoint = point;
}

// The way back from a pivot is minus the same rounded pivot: rounding the
// negated product instead (floor(-50.5 + 0.5) = -50 against +51 on the way
// out) would move the fixed point of an odd-sized object by a whole pixel.
ZoMatrix4x4 Zo3DObject::Transformation() {
    ZoMatrix4x4 m = ZoMatrix4x4::Translation(position);
    if (rotationAngle != 0.0f) {
        const ZoVector3f32 pivot = size.Mul(rotationCenter).Rounded();
        m.Translate(pivot);
        m *= ZoMatrix4x4::RotationZ(rotationAngle);
        m.Translate(-pivot);
    }
    if (scale != ZoVector3f32(1, 1, 1)) {
        const ZoVector3f32 pivot = size.Mul(anchor).Rounded();
        m.Translate(pivot);
        m.Scale(scale);
        m.Translate(-pivot);
    }
    return m;
}

ZoMatrix4x4 Zo3DObject::WorldTransformation() {
    if (!parent)
        return Transformation();
    return parent->WorldTransformation() * Transformation();
}

void Zo3DObject::SetRotationCenterFromPoint(float x, float y) {
    // A flat object has no meaningful fraction: keep the previous pivot.
    if (size.x != 0.0f)
        rotationCenter.x = (x - position.x) / size.x;
    if (size.y != 0.0f)
        rotationCenter.y = (y - position.y) / size.y;
}
