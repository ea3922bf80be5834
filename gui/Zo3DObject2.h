#pragma once

#include "foundation/ZoArray.h"
#include "foundation/ZoCallback.h"
#include "foundation/ZoObject.h"
#include "gui/ZoI3DObject2.h"

// Plain scene-graph node. It does not own its children: destroying a node
// detaches its children (they live on as roots) and detaches it from its
// parent. Two callbacks embedded in the node listen to the parent's world
// signals and re-fire the node's own, so a change anywhere up the tree
// reaches every descendant.
class Zo3DObject2 : public ZoObject, public ZoI3DObject2 {
public:
    Zo3DObject2();
    ~Zo3DObject2() override;
    Zo3DObject2(const Zo3DObject2&) = delete;
    Zo3DObject2& operator=(const Zo3DObject2&) = delete;

    void SetParent(ZoI3DObject2* p) override;
    ZoI3DObject2* Parent() override { return parent; }
    // A child that has another parent is detached from it first. Adding a
    // node to itself or to one of its own descendants is refused (logged).
    void AddChild(ZoI3DObject2* child) override;
    void InsertChild(ZoI3DObject2* child, ZoI3DObject2* before) override;
    void RemoveChild(ZoI3DObject2* child) override;
    unsigned ChildCount() override { return children.Count(); }
    // Null for an index past the end.
    ZoI3DObject2* Child(unsigned index) override;
    void SetVisible(bool b) override { visible = b; }
    bool Visible() override { return visible; }
    bool WorldVisible() override;
    void SetPosition(const ZoVector3f32& v) override;
    ZoVector3f32 Position() override { return position; }
    ZoCallbackList0& OnPositionChanged() override { return onPositionChanged; }
    ZoVector3f32 WorldPosition() override;
    void SetSize(const ZoVector3f32& v) override;
    ZoVector3f32 Size() override { return size; }
    ZoCallbackList0& OnSizeChanged() override { return onSizeChanged; }
    void SetAnchor(const ZoVector3f32& v) override { anchor = v; }
    ZoVector3f32 Anchor() override { return anchor; }
    void SetScale(const ZoVector3f32& v) override;
    ZoVector3f32 Scale() override { return scale; }
    ZoVector3f32 WorldScale() override;
    void SetRotation(const ZoQuaternion& q) override;
    ZoQuaternion Rotation() override { return rotation; }
    ZoQuaternion WorldRotation() override;
    void SetColor(const ZoColor& c) override;
    ZoColor Color() override { return color; }
    ZoColor WorldColor() override;
    ZoCallbackList0& OnWorldColorChanged() override { return onWorldColorChanged; }
    ZoMatrix4x4 Transformation() override;
    ZoMatrix4x4 WorldTransformation() override;
    ZoCallbackList0& OnWorldTransformationChanged() override {
        return onWorldTransformationChanged;
    }
    void UpdateAll() override {}
    void UpdateChildrenDepth() override {}

    virtual void RemoveAllChildren();
    // Fire the world signals; answer false so that every listener hears them.
    virtual bool WorldTransformationChanged();
    virtual bool WorldColorChanged();

    // Whether `node` is this node or one of its ancestors.
    bool IsSelfOrAncestor(ZoI3DObject2* node);

protected:
    ZoI3DObject2* parent = nullptr;
    ZoArray<ZoI3DObject2*> children;
    bool visible = true;
    ZoVector3f32 position;
    ZoCallbackList0 onPositionChanged;
    ZoVector3f32 size;
    ZoCallbackList0 onSizeChanged;
    ZoVector3f32 anchor{0.5f, 0.5f, 0.5f};
    ZoVector3f32 scale{1, 1, 1};
    ZoQuaternion rotation;
    ZoColor color{255, 255, 255, 255};
    ZoCallbackList0 onWorldColorChanged;
    ZoCallbackList0 onWorldTransformationChanged;

private:
    bool AcceptsChild(ZoI3DObject2* child, const char* operation);
    void Unregister();

    ZoCallback0Param<Zo3DObject2> parentTransformationCallback;
    ZoCallback0Param<Zo3DObject2> parentColorCallback;
};
