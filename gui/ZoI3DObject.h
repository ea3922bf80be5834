#pragma once

#include "foundation/ZoCallbackList.h"
#include "render/ZoMatrix4x4.h"
#include "render/ZoVector3f32.h"

class ZoScreen;

// The older object model: a position, a size, a scale about a pivot, a
// rotation about z about its own pivot, and an opacity. Base of the camera,
// the meshes and the XML-described widgets. Getters are not const so that an
// implementation may bring itself up to date before answering.
class ZoI3DObject {
public:
    virtual ~ZoI3DObject() = default;

    virtual void SetScreen(ZoScreen* screen) = 0;
    virtual ZoScreen* Screen() = 0;
    virtual ZoI3DObject* Parent() = 0;
    virtual void SetParent(ZoI3DObject* parent) = 0;
    virtual ZoVector3f32 Position() = 0;
    virtual void SetPosition(const ZoVector3f32& position) = 0;
    virtual ZoCallbackList0& OnPositionChanged() = 0;
    virtual ZoVector3f32 WorldPosition() = 0;
    virtual ZoVector3f32 Size() = 0;
    virtual void SetSize(const ZoVector3f32& size) = 0;
    virtual ZoCallbackList0& OnSizeChanged() = 0;
    virtual ZoVector3f32 Scale() = 0;
    virtual void SetScale(const ZoVector3f32& scale) = 0;
    virtual ZoVector3f32 Anchor() = 0;
    virtual void SetAnchor(const ZoVector3f32& anchor) = 0;
    virtual bool AuxFlag() = 0;
    virtual void SetAux(bool flag, const ZoVector3f32& point) = 0;
    virtual float RotationAngle() = 0;
    virtual void SetRotationAngle(float degrees) = 0;
    virtual ZoVector3f32 RotationCenter() = 0;
    virtual void SetRotationCenter(float x, float y, float z) = 0;
    virtual float Opacity() = 0;
    virtual void SetOpacity(float opacity) = 0;
    virtual ZoMatrix4x4 Transformation() = 0;
    virtual ZoMatrix4x4 WorldTransformation() = 0;
};
