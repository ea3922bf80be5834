/*
 * A layout node places itself in its parent either as fractions of the parent (PERCENT) or in
 * pixels, and keeps a world matrix over the unit square centred on the origin. Setters only store
 * the requested value and set dirty. Getters call UpdateLayout, which recomputes the children's
 * depths, then size, the anchor mesh, position and the world matrix, in that order. A layout
 * updates only with a parent or as the main window. While parented, it listens to its parent's
 * size signal and sits in the main window's overlay list, ordered by its world depth, to draw a
 * debug outline and anchor cross.
 */
#include "gui/ZoLayout.h"

#include "platform/ZoMainWindow.h"
#include "render/ZoRenderer.h"

#include <cmath>
#include <cstring>

namespace {

// Subtracting kHalf moves a 0..1 position or anchor into the unit square centred on the origin.
const ZoVector3f32 kHalf{0.5f, 0.5f, 0.5f};
// Half the arm length of the anchor cross, in the layout's unit square.
const float kCrossArm = 0.05f;

// Length of the image of a unit axis: the matrix's scale along that axis.
float AxisLength(const ZoMatrix4x4& m, const ZoVector3f32& axis) {
    return (m.TransformPoint(axis) - m.TransformPoint({0, 0, 0})).Length();
}

ZoVector3f32 Abs(const ZoVector3f32& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Local x and y of the world point (x, y) when the matrix has no inverse
// because one layout up the tree has no depth (its z scale is 0): the
// rectangle still has a plane, so the x/y block is solved with local z = 0.
bool SolvePlanar(const ZoMatrix4x4& m, float x, float y, ZoVector3f32* local) {
    // Inverts the 2x2 block. With a = 2, d = 4, b = c = 0 and the point offset (6, 8) from the
    // translation, det is 8 and local is (3, 2).
    float a = m.At(0, 0), b = m.At(0, 1), c = m.At(1, 0), d = m.At(1, 1);
    float det = a * d - b * c;
    if (det == 0.0f || !std::isfinite(det))
        return false;
    float px = x - m.At(0, 3), py = y - m.At(1, 3);
    *local = {(d * px - b * py) / det, (a * py - c * px) / det, 0.0f};
    return true;
}

} // namespace

ZoLayout::ZoLayout()
    : drawCallback(this, &ZoLayout::Draw, 0.0f),
      parentSizeCallback(this, &ZoLayout::ParentSizeChanged, 0.0f, false) {
    BuildDebugMeshes();
}

ZoLayout::~ZoLayout() {
    // Unhooks only when parented, since SetParent hooks the callbacks only then.
    if (parent) {
        if (ZoCallbackList0* overlay = OverlayList())
            overlay->Remove(&drawCallback);
        parent->OnSizeChanged().Remove(&parentSizeCallback);
        InvalidateStacking();
    }
}

ZoMainWindowBase* ZoLayout::MainWindow() {
    return ZoMainWindow::Instance();
}

ZoCallbackList0* ZoLayout::OverlayList() {
    // Never creates the window: a layout destroyed after it must not
    // bring it back.
    if (!ZoMainWindow::HasInstance())
        return nullptr;
    return &ZoMainWindow::Instance()->overlayCallbacks;
}

// Any other layout without a parent keeps dirty set and answers with stale values.
bool ZoLayout::CanUpdate() {
    return parent || dynamic_cast<ZoMainWindowBase*>(this);
}

// The outline is the unit square as a green line loop; the red anchor cross gets its vertices from
// UpdateMesh.
void ZoLayout::BuildDebugMeshes() {
    outlineMesh.SetConf(4, 4, ZoMesh::LINE_LOOP);
    const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (uint16_t i = 0; i < 4; ++i) {
        outlineMesh.SetVertex(i, corners[i][0], corners[i][1], 0.0f);
        outlineMesh.SetNormal(i, {0, 0, 1});
        outlineMesh.SetIndex(i, i);
    }
    SetDebugColor(ZoColor(0, 255, 0, 255));
    anchorMesh.SetConf(4, 4, ZoMesh::LINES);
    for (uint16_t i = 0; i < 4; ++i) {
        anchorMesh.SetIndex(i, i);
        anchorMesh.SetNormal(i, {0, 0, 1});
        anchorMesh.SetColor(i, ZoColor(255, 0, 0, 255));
    }
    UpdateMesh();
}

void ZoLayout::SetDebugColor(const ZoColor& c) {
    for (uint32_t i = 0; i < 4; ++i)
        outlineMesh.SetColor(i, c);
}

// --- properties -------------------------------------------------------------

void ZoLayout::SetDebugDraw(int on) {
    debugDraw = on;
    dirty = true;
}

bool ZoLayout::SetName(const ZoString& text) {
    name = text;
    dirty = true;
    return true;
}

void ZoLayout::SetSizeType(int type) {
    sizeType = type;
    dirty = true;
}

void ZoLayout::SetRatio(float r) {
    ratio = r;
    dirty = true;
}

void ZoLayout::SetRatioMode(int mode) {
    ratioMode = mode;
    dirty = true;
}

void ZoLayout::SetSafeAreaRatio(float r) {
    safeAreaRatio = r;
    dirty = true;
}

void ZoLayout::SetPositionType(int type) {
    positionType = type;
    dirty = true;
}

// --- scene graph --------------------------------------------------------------

void ZoLayout::SetParent(ZoI3DObject2* p) {
    // Unhooks from the old parent first, so a reparented layout is never listed twice.
    if (parent) {
        parent->OnSizeChanged().Remove(&parentSizeCallback);
        if (ZoCallbackList0* overlay = OverlayList())
            overlay->Remove(&drawCallback);
    }
    Zo3DObject2::SetParent(p);
    dirty = true;
    InvalidateStacking();
    if (!p)
        return;
    p->OnSizeChanged().Add(&parentSizeCallback);
    // Marks dirty and fires the world-transformation signal at once, as a parent resize would.
    ParentSizeChanged();
    MainWindow(); // creates the window, and its overlay list, when none exists yet
    if (ZoCallbackList0* overlay = OverlayList())
        overlay->Add(&drawCallback);
}

void ZoLayout::AddChild(ZoI3DObject2* child) {
    Zo3DObject2::AddChild(child);
    dirty = true;
}

void ZoLayout::InsertChild(ZoI3DObject2* child, ZoI3DObject2* before) {
    Zo3DObject2::InsertChild(child, before);
    dirty = true;
}

void ZoLayout::RemoveChild(ZoI3DObject2* child) {
    Zo3DObject2::RemoveChild(child);
    dirty = true;
}

void ZoLayout::SetPosition(const ZoVector3f32& v) {
    // Only the request is stored; UpdatePosition copies it into position.
    positionProperty = v;
    dirty = true;
}

ZoVector3f32 ZoLayout::Position() {
    UpdateLayout();
    return position;
}

ZoVector3f32 ZoLayout::WorldPosition() {
    if (!parent)
        return Position();
    // The parent's world position minus its anchor offset gives the parent's corner, to which the
    // local position is added.
    return parent->WorldPosition() - parent->Size().Mul(parent->Anchor()) + Position();
}

void ZoLayout::SetSize(const ZoVector3f32& v) {
    // An equal size returns early, so onSizeChanged, and with it each child's parentSizeCallback,
    // fires only on a real change.
    if (v == sizeProperty)
        return;
    sizeProperty = v;
    dirty = true;
    onSizeChanged.Call();
}

ZoVector3f32 ZoLayout::Size() {
    UpdateLayout();
    // Measured from the world matrix, so a PERCENT layout at half the width of a 480-wide parent
    // answers 240.
    return {AxisLength(worldMatrix, {1, 0, 0}), AxisLength(worldMatrix, {0, 1, 0}),
            AxisLength(worldMatrix, {0, 0, 1})};
}

void ZoLayout::SetAnchor(const ZoVector3f32& v) {
    anchor = v;
    dirty = true;
}

void ZoLayout::SetScale(const ZoVector3f32& v) {
    Zo3DObject2::SetScale(v);
    dirty = true;
}

ZoVector3f32 ZoLayout::Scale() {
    UpdateLayout();
    return scale;
}

ZoVector3f32 ZoLayout::WorldScale() {
    // Only PERCENT layouts compound their scale with the parent's.
    if (parent && sizeType == PERCENT)
        return Scale().Mul(parent->WorldScale());
    return Scale();
}

void ZoLayout::SetRotation(const ZoQuaternion& q) {
    if (q == rotation)
        return;
    Zo3DObject2::SetRotation(q);
    dirty = true;
}

ZoMatrix4x4 ZoLayout::WorldTransformation() {
    UpdateLayout();
    return worldMatrix;
}

// Children update after this layout, so they read its fresh matrix; only the root restacks.
void ZoLayout::UpdateAll() {
    UpdateLayout();
    for (uint32_t i = 0; i < children.Count(); ++i)
        children[i]->UpdateAll();
    if (!parent)
        Restack();
}

bool ZoLayout::WorldTransformationChanged() {
    dirty = true;
    return Zo3DObject2::WorldTransformationChanged();
}

bool ZoLayout::ParentSizeChanged() {
    dirty = true;
    onWorldTransformationChanged.Call();
    return false;
}

// --- geometry -----------------------------------------------------------------

void ZoLayout::UpdateLayout() {
    // updating blocks re-entry: UpdateSize asks the parent for its matrix, and the parent's update
    // calls SetPosition on this layout.
    if (!dirty || updating || !CanUpdate())
        return;
    dirty = false;
    updating = true;
    UpdateChildrenDepth();
    UpdateSize();
    UpdateMesh();
    UpdatePosition();
    UpdateWorldTransformation();
    updating = false;
}

void ZoLayout::UpdateChildrenDepth() {
    uint32_t n = children.Count();
    if (n == 0)
        return;
    // Children get depths between 0.5 and 1 in order. With 4 children the step is 0.125, giving z
    // values of 0.5625, 0.6875, 0.8125 and 0.9375. Children that are not layouts keep their index
    // but are skipped.
    float step = 0.5f / float(n);
    for (uint32_t i = 0; i < n; ++i) {
        auto* child = dynamic_cast<ZoLayout*>(children[i]);
        if (!child)
            continue;
        ZoVector3f32 at = child->PositionProperty();
        at.z = 0.5f + step * (float(i) + 0.5f);
        child->SetPosition(at);
    }
}

ZoMatrix4x4 ZoLayout::ParentWorldMatrix() {
    return parent ? parent->WorldTransformation() : ZoMatrix4x4();
}

void ZoLayout::UpdateSize() {
    // PIXEL: the absolute extents of the rotated size become both size and scale. Otherwise the
    // property is the fraction of the parent.
    if (sizeType == PIXEL) {
        size = Abs(rotation.Rotate(sizeProperty));
        scale = size;
    } else {
        scale = sizeProperty;
    }
    // Measuring the parent also brings it up to date, and with it the depth
    // it gives this layout, before the position is taken.
    ZoMatrix4x4 w = ParentWorldMatrix();
    if (ratioMode != LETTERBOX && ratioMode != PANSCAN)
        return;
    float width = AxisLength(w, {1, 0, 0});
    float height = AxisLength(w, {0, 1, 0});
    // A parent without area (a minimised window) has no ratio to fit.
    if (!(width > 0.0f) || !(height > 0.0f))
        return;
    // LETTERBOX: ratio 2 in a 400 x 300 parent (1.33) gives scale.y = 400 / 2 / 300 ≈ 0.667, a
    // full-width band.
    float parentRatio = width / height;
    if (ratioMode == LETTERBOX) {
        if (ratio >= parentRatio)
            scale.y = width / ratio / height;
        else
            scale.x = height * ratio / width;
    } else if (parentRatio < safeAreaRatio) {
        // PANSCAN below the safe ratio narrows in proportion. Ratio 1.5 and safe ratio 1.5 in a
        // 300 x 300 parent give 300 × 1.5 × (1 − 0.5 / 1.5) / 300 = 1.0.
        scale.x = height * ratio * (1.0f - (safeAreaRatio - parentRatio) / safeAreaRatio) / width;
    } else {
        // Fits the parent's full height at the layout's ratio.
        scale.x = height * ratio / width;
    }
}

void ZoLayout::UpdateMesh() {
    // An anchor of (0, 0) puts the cross at the square's corner (−0.5, −0.5), with arms reaching
    // 0.05 either side.
    ZoVector3f32 at = anchor - kHalf;
    anchorMesh.SetVertex(0, at.x - kCrossArm, at.y, 0.0f);
    anchorMesh.SetVertex(1, at.x + kCrossArm, at.y, 0.0f);
    anchorMesh.SetVertex(2, at.x, at.y - kCrossArm, 0.0f);
    anchorMesh.SetVertex(3, at.x, at.y + kCrossArm, 0.0f);
}

void ZoLayout::UpdatePosition() {
    if (positionType != PIXEL && positionType != PERCENT)
        return;
    // Fires onPositionChanged only on a real change.
    if (positionProperty == position)
        return;
    position = positionProperty;
    onPositionChanged.Call();
}

void ZoLayout::UpdateWorldTransformation() {
    ZoMatrix4x4 m;
    // PERCENT composes with the parent's matrix, so position (0.5, 0.5) lands on the parent's
    // centre and the scale is a fraction of the parent.
    if (sizeType == PERCENT) {
        if (parent)
            m = parent->WorldTransformation();
        m.Translate(position - kHalf);
        m.Scale(scale);
        m *= rotation.ToMatrix();
    } else {
        // For any other size type, only the point comes from the parent; the rotation is the world
        // rotation and the scale is the pixel size.
        ZoVector3f32 p = position - kHalf;
        if (parent)
            p = parent->WorldTransformation().TransformPoint(p);
        // The parent's scale does not enter: the layout keeps its pixel size.
        m = ZoMatrix4x4::Translation(p);
        m *= WorldRotation().ToMatrix();
        m.Scale(scale);
    }
    // Puts the anchor at the placed position: anchor 0.5 leaves the square centred, anchor 0 puts
    // its lower-left corner there.
    m.Translate(kHalf - anchor);
    // The priority is the negated world z of the square's centre, so the depths from
    // UpdateChildrenDepth order the overlay list.
    SetDrawPriority(-m.TransformPoint({0, 0, 0}).z);
    // Compared byte for byte, so the signal fires only when the matrix really changes.
    bool changed = std::memcmp(m.m, worldMatrix.m, sizeof(m.m)) != 0;
    worldMatrix = m;
    if (changed)
        onWorldTransformationChanged.Call();
}

void ZoLayout::SetDrawPriority(float priority) {
    // Restacking is invalidated only when the priority changes.
    if (priority == drawCallback.priority)
        return;
    drawCallback.priority = priority;
    InvalidateStacking();
}

// --- input and drawing ----------------------------------------------------------

bool ZoLayout::IsMouseIn(const ZoVector3f32& point) {
    ZoMainWindowBase* window = MainWindow();
    ZoVector3f32 windowSize = window->Size();
    ZoVector3f32 windowAnchor = window->Anchor();
    // Moves the mouse point by the window's anchor offset and truncates it to whole pixels.
    float x = std::trunc(point.x - windowSize.x * windowAnchor.x);
    float y = std::trunc(point.y - windowSize.y * windowAnchor.y);
    ZoMatrix4x4 world = WorldTransformation();
    ZoMatrix4x4 inverse;
    ZoVector3f32 local;
    // Invert fails when a layout up the tree has zero depth; SolvePlanar then answers in the z = 0
    // plane.
    if (world.Invert(&inverse))
        local = inverse.TransformPoint({x, y, 0.0f});
    else if (!SolvePlanar(world, x, y, &local))
        return false;
    // The local unit square with a hair of tolerance against float rounding; the high edges are
    // exclusive.
    const float edge = 0.5000001f;
    return local.x >= -edge && local.x < edge && local.y >= -edge && local.y < edge;
}

bool ZoLayout::Draw() {
    if (!Visible() || !WorldVisible() || debugDraw != 1)
        return false;
    UpdateLayout();
    ZoRenderer* renderer = ZoRenderer::Instance();
    renderer->PushMatrix();
    // The unit-square meshes are drawn under the layout's world matrix; PushMatrix and PopMatrix
    // restore the renderer's matrix afterwards.
    renderer->LoadMatrix(worldMatrix);
    outlineMesh.Render();
    anchorMesh.Render();
    renderer->PopMatrix();
    return false;
}
