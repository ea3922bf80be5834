#pragma once

#include "foundation/ZoCallbackList.h"
#include "render/ZoColor.h"
#include "render/ZoMatrix4x4.h"
#include "render/ZoQuaternion.h"
#include "render/ZoVector3f32.h"

// The scene-graph object model: a node with ordered children that composes
// position, scale, rotation, colour and visibility with its parent and
// publishes signals when they change. Getters are not const so that an
// implementation (a layout) may bring itself up to date before answering.
class ZoI3DObject2 {
public:
    virtual ~ZoI3DObject2() = default;

    virtual void SetParent(ZoI3DObject2* parent) = 0;
    virtual ZoI3DObject2* Parent() = 0;
    virtual void AddChild(ZoI3DObject2* child) = 0;
    virtual void InsertChild(ZoI3DObject2* child, ZoI3DObject2* before) = 0;
    virtual void RemoveChild(ZoI3DObject2* child) = 0;
    virtual unsigned ChildCount() = 0;
    virtual ZoI3DObject2* Child(unsigned index) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool Visible() = 0;
    virtual bool WorldVisible() = 0;
    virtual void SetPosition(const ZoVector3f32& position) = 0;
    virtual ZoVector3f32 Position() = 0;
    virtual ZoCallbackList0& OnPositionChanged() = 0;
    virtual ZoVector3f32 WorldPosition() = 0;
    virtual void SetSize(const ZoVector3f32& size) = 0;
    virtual ZoVector3f32 Size() = 0;
    virtual ZoCallbackList0& OnSizeChanged() = 0;
    virtual void SetAnchor(const ZoVector3f32& anchor) = 0;
    virtual ZoVector3f32 Anchor() = 0;
    virtual void SetScale(const ZoVector3f32& scale) = 0;
    virtual ZoVector3f32 Scale() = 0;
    virtual ZoVector3f32 WorldScale() = 0;
    virtual void SetRotation(const ZoQuaternion& rotation) = 0;
    virtual ZoQuaternion Rotation() = 0;
    virtual ZoQuaternion WorldRotation() = 0;
    virtual void SetColor(const ZoColor& color) = 0;
    virtual ZoColor Color() = 0;
    virtual ZoColor WorldColor() = 0;
    virtual ZoCallbackList0& OnWorldColorChanged() = 0;
    virtual ZoMatrix4x4 Transformation() = 0;
    virtual ZoMatrix4x4 WorldTransformation() = 0;
    virtual ZoCallbackList0& OnWorldTransformationChanged() = 0;
    virtual void UpdateAll() = 0;
    virtual void UpdateChildrenDepth() = 0;
};
