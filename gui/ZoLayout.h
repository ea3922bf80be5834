#pragma once

#include "foundation/ZoString.h"
#include "gui/Zo3DObject2.h"
#include "gui/ZoLayoutCallback.h"
#include "render/ZoMesh.h"

#include <cstdint>

class ZoMainWindowBase;

// A rectangle placed and sized relative to its parent, drawn through the
// window camera with the window's centre as origin and y downwards. Its own
// coordinate system is the unit square -0.5 .. 0.5; the world matrix maps
// that square onto the rectangle on screen.
//
// Geometry is lazy: every setter marks the layout dirty and the next query
// of position, size, scale or world matrix (or the next draw) recomputes it
// all in one UpdateLayout pass. Only parented layouts and the window itself
// compute; a detached layout keeps its last geometry.
//
// While it has a parent, a layout's draw callback sits in the window's
// overlay list with priority -z (z of its world origin): deeper layouts draw
// later, on top. Layouts of equal depth draw in tree order (a parent under
// its children, a later sibling over an earlier one); see Restack().
class ZoLayout : public Zo3DObject2 {
public:
    enum SizeType { PIXEL = 0, PERCENT = 1 };
    enum RatioMode { RATIO_NONE = 0, LETTERBOX = 1, PANSCAN = 2 };

    ZoLayout();
    ~ZoLayout() override;

    // --- operations of the layout family ---
    virtual void SetDebugDraw(int on);
    virtual int DebugDraw() { return debugDraw; }
    virtual bool SetName(const ZoString& text);
    virtual const ZoString& Name() { return name; }
    virtual void SetSizeType(int type);
    virtual int SizeType() { return sizeType; }
    virtual ZoVector3f32 SizeProperty() { return sizeProperty; }
    virtual void SetRatio(float r);
    virtual float Ratio() { return ratio; }
    virtual void SetRatioMode(int mode);
    virtual int RatioMode() { return ratioMode; }
    virtual void SetSafeAreaRatio(float r);
    virtual float SafeAreaRatio() { return safeAreaRatio; }
    virtual void SetPositionType(int type);
    virtual int PositionType() { return positionType; }
    virtual ZoVector3f32 PositionProperty() { return positionProperty; }
    // The four vertex colours of the debug outline.
    virtual void SetDebugColor(const ZoColor& c);
    // `point` in window pixels from the top-left corner, y downwards.
    virtual bool IsMouseIn(const ZoVector3f32& point);
    // Answers false so that every draw callback of the overlay list runs.
    virtual bool Draw();
    virtual void UpdateLayout();
    virtual void UpdatePosition();
    virtual void UpdateSize();
    virtual void UpdateMesh();
    virtual void UpdateWorldTransformation();
    virtual bool ParentSizeChanged();

    // --- scene-graph operations ---
    void SetParent(ZoI3DObject2* p) override;
    void AddChild(ZoI3DObject2* child) override;
    void InsertChild(ZoI3DObject2* child, ZoI3DObject2* before) override;
    void RemoveChild(ZoI3DObject2* child) override;
    // Stores the position property; the computed position follows at the
    // next update (which fires onPositionChanged when it moved).
    void SetPosition(const ZoVector3f32& v) override;
    ZoVector3f32 Position() override;
    ZoVector3f32 WorldPosition() override;
    // Stores the size property; fires onSizeChanged when it changed.
    void SetSize(const ZoVector3f32& v) override;
    // The on-screen size: the lengths of the world matrix's unit axes.
    ZoVector3f32 Size() override;
    void SetAnchor(const ZoVector3f32& v) override;
    void SetScale(const ZoVector3f32& v) override;
    ZoVector3f32 Scale() override;
    ZoVector3f32 WorldScale() override;
    void SetRotation(const ZoQuaternion& q) override;
    ZoMatrix4x4 WorldTransformation() override;
    void UpdateAll() override;
    void UpdateChildrenDepth() override;
    bool WorldTransformationChanged() override;

    bool IsDirty() const { return dirty; }
    // The draw priority: -z of the world origin.
    float DrawPriority() const { return drawCallback.priority; }
    // The z of the world origin (computed at the last update).
    float WorldDepth() const { return -drawCallback.priority; }

    // The main window: owner of the overlay list, root of the tree.
    static ZoMainWindowBase* MainWindow();

    // Orders the stacked callbacks of every layout under the main window so
    // that ties in priority follow the tree order: in the overlay list parents
    // before children and earlier siblings before later ones; in the input
    // lists the reverse (the front-most layout hears the pointer first). Runs
    // only when the tree or a depth changed since the last time, and never
    // while one of those lists is being called. UpdateAll of the root layout
    // calls it.
    static void Restack();
    // Marks the stacking order stale (tree or depth changed).
    static void InvalidateStacking() { stackingDirty = true; }

protected:
    // The window's overlay list, or null when there is no main window.
    static ZoCallbackList0* OverlayList();

    void MarkDirty() { dirty = true; }
    // The parent's world matrix, or the identity without a layout parent.
    ZoMatrix4x4 ParentWorldMatrix();
    // The layout computes its geometry: it has a parent or is the window.
    bool CanUpdate();

    ZoString name;
    int sizeType = PIXEL;
    ZoVector3f32 sizeProperty{1, 1, 1};
    float ratio = 1.0f;
    int ratioMode = RATIO_NONE;
    float safeAreaRatio = 4.0f / 3.0f;
    int positionType = PERCENT;
    ZoVector3f32 positionProperty{0.5f, 0.5f, 0.5f};
    int debugDraw = 0;

    bool dirty = true;
    bool updating = false;
    ZoMatrix4x4 worldMatrix;
    ZoMesh outlineMesh;
    ZoMesh anchorMesh;

    ZoLayoutCallback0<ZoLayout> drawCallback;
    ZoCallback0Param<ZoLayout> parentSizeCallback;

private:
    friend class ZoLayoutStacking;

    void BuildDebugMeshes();
    void SetDrawPriority(float priority);

    // Rank in the last pre-order walk of Restack and the walk it came from.
    int32_t stackIndex = -1;
    uint32_t stackStamp = 0;
    inline static bool stackingDirty = true;
};
