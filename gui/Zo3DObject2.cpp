/*
 * A scene-graph node that keeps a parent link, a list of children it does not own, and a local
 * transform and colour; it derives world values by walking up its parents. AddChild, InsertChild
 * and RemoveChild keep the child list and the child's SetParent in step. SetParent moves the two
 * embedded callbacks onto the new parent's world signals and fires the node's own, so a change
 * cascades down the tree. The setters fire signals only when the value differs, except SetColor.
 */
#include "gui/Zo3DObject2.h"

#include "foundation/ZoLog.h"

Zo3DObject2::Zo3DObject2()
    : parentTransformationCallback(this, &Zo3DObject2::WorldTransformationChanged, 0.0f, false),
      parentColorCallback(this, &Zo3DObject2::WorldColorChanged, 0.0f, false) {}

Zo3DObject2::~Zo3DObject2() {
    // Children become roots before this node detaches itself. RemoveChild calls
    // SetParent(nullptr); the Unregister and reset that follow cover a parent that did not list
    // this node.
    RemoveAllChildren();
    if (parent)
        parent->RemoveChild(this);
    Unregister();
    parent = nullptr;
}

void Zo3DObject2::Unregister() {
    if (!parent)
        return;
    parent->OnWorldTransformationChanged().Remove(&parentTransformationCallback);
    parent->OnWorldColorChanged().Remove(&parentColorCallback);
}

void Zo3DObject2::SetParent(ZoI3DObject2* p) {
    // Leaves the old parent's signals first, so the callbacks are never listed on two parents at
    // once.
    Unregister();
    parent = p;
    if (!p)
        return;
    p->OnWorldTransformationChanged().PushBack(&parentTransformationCallback);
    p->OnWorldColorChanged().PushBack(&parentColorCallback);
    // World values change with the new parent, so descendants hear of it at once; detaching fires
    // nothing.
    onWorldTransformationChanged.Call();
    onWorldColorChanged.Call();
}

bool Zo3DObject2::IsSelfOrAncestor(ZoI3DObject2* node) {
    for (ZoI3DObject2* at = this; at; at = at->Parent()) {
        if (at == node)
            return true;
    }
    return false;
}

bool Zo3DObject2::AcceptsChild(ZoI3DObject2* child, const char* operation) {
    if (!child)
        return false;
    // Walks up from this node, because adding an ancestor as a child would close a loop.
    if (IsSelfOrAncestor(child)) {
        // The tree would become a cycle and every walk up it endless.
        Log("[Zo3DObject2::%s] an object cannot become a child of itself or of its descendant.\n",
            operation);
        return false;
    }
    // This also covers a child that is already here: adding it again moves it to the end.
    if (child->Parent())
        child->Parent()->RemoveChild(child);
    return true;
}

void Zo3DObject2::AddChild(ZoI3DObject2* child) {
    if (!AcceptsChild(child, "AddChild"))
        return;
    children.PushBack(child);
    child->SetParent(this);
}

void Zo3DObject2::InsertChild(ZoI3DObject2* child, ZoI3DObject2* before) {
    if (!AcceptsChild(child, "InsertChild"))
        return;
    for (unsigned i = 0; i < children.Count(); ++i) {
        if (children[i] == before) {
            children.Insert(i, child);
            child->SetParent(this);
            return;
        }
    }
    // When before is absent or null, or is the child itself (already taken off), the child is
    // appended.
    children.PushBack(child);
    child->SetParent(this);
}

void Zo3DObject2::RemoveChild(ZoI3DObject2* child) {
    for (unsigned i = 0; i < children.Count(); ++i) {
        if (children[i] == child) {
            // Only a listed child is detached; any other pointer is ignored.
            child->SetParent(nullptr);
            children.RemoveValue(child);
            return;
        }
    }
}

ZoI3DObject2* Zo3DObject2::Child(unsigned index) {
    return index < children.Count() ? children[index] : nullptr;
}

void Zo3DObject2::RemoveAllChildren() {
    // Detaching a child may run its own code (a layout's SetParent): take
    // each one off the list before telling it.
    while (children.Count() > 0) {
        ZoI3DObject2* child = children[children.Count() - 1];
        children.RemoveValue(child);
        child->SetParent(nullptr);
    }
}

bool Zo3DObject2::WorldVisible() {
    // The node is hidden when it or any ancestor is hidden.
    for (ZoI3DObject2* at = this; at; at = at->Parent()) {
        if (!at->Visible())
            return false;
    }
    return true;
}

void Zo3DObject2::SetPosition(const ZoVector3f32& v) {
    if (v == position)
        return;
    position = v;
    onPositionChanged.Call();
    // Position is part of the transformation, so both signals fire. SetSize fires only
    // onSizeChanged, because size is not part of it.
    onWorldTransformationChanged.Call();
}

ZoVector3f32 Zo3DObject2::WorldPosition() {
    return parent ? position + parent->WorldPosition() : position;
}

void Zo3DObject2::SetSize(const ZoVector3f32& v) {
    if (v == size)
        return;
    size = v;
    onSizeChanged.Call();
}

void Zo3DObject2::SetScale(const ZoVector3f32& v) {
    if (v == scale)
        return;
    scale = v;
    onWorldTransformationChanged.Call();
}

ZoVector3f32 Zo3DObject2::WorldScale() {
    // A component-wise product up the chain: local (2,1,1) under a parent of (0.5,3,1) gives
    // (1,3,1).
    return parent ? scale.Mul(parent->WorldScale()) : scale;
}

void Zo3DObject2::SetRotation(const ZoQuaternion& q) {
    if (q == rotation)
        return;
    rotation = q;
    onWorldTransformationChanged.Call();
}

ZoQuaternion Zo3DObject2::WorldRotation() {
    return parent ? parent->WorldRotation() * rotation : rotation;
}

void Zo3DObject2::SetColor(const ZoColor& c) {
    // Fires even when the colour is unchanged.
    color = c;
    onWorldColorChanged.Call();
}

ZoColor Zo3DObject2::WorldColor() {
    return parent ? parent->WorldColor().Modulated(color) : color;
}

ZoMatrix4x4 Zo3DObject2::Transformation() {
    // The anchor is subtracted from the position as it stands, in the parent's units, before
    // rotation and scale apply. Position (10,0,0) with the default anchor translates by
    // (9.5,-0.5,-0.5).
    ZoMatrix4x4 m = ZoMatrix4x4::Translation(position - anchor);
    m *= rotation.ToMatrix();
    m.Scale(scale);
    return m;
}

ZoMatrix4x4 Zo3DObject2::WorldTransformation() {
    return parent ? parent->WorldTransformation() * Transformation() : Transformation();
}

bool Zo3DObject2::WorldTransformationChanged() {
    // Runs from the parent's signal and fires this node's own, carrying the change down one level
    // per node.
    onWorldTransformationChanged.Call();
    return false;
}

bool Zo3DObject2::WorldColorChanged() {
    onWorldColorChanged.Call();
    return false;
}
