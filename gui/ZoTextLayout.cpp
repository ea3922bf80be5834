#include "gui/ZoTextLayout.h"

#include "platform/ZoMainWindow.h"
#include "render/ZoRenderer.h"

#include <cmath>

namespace {

const ZoVector3f32 kHalf{0.5f, 0.5f, 0.5f};

float AxisLength(const ZoMatrix4x4& m, const ZoVector3f32& axis) {
    ZoVector3f32 d = m.TransformPoint(axis) - m.TransformPoint({0, 0, 0});
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Whole pixels for an even window side, pixel centres for an odd one.
float SnapTranslation(float v, float windowSide) {
    float snapped = std::floor(v + 0.5f);
    return (int64_t(windowSide) % 2) ? snapped + 0.5f : snapped;
}

} // namespace

ZoTextLayout::ZoTextLayout() = default;

ZoTextLayout::~ZoTextLayout() = default;

void ZoTextLayout::SetText(const ZoString& markup) {
    engine.SetMarkup(markup);
    MarkDirty();
    UpdateSize();
}

void ZoTextLayout::SetInterline(float value) {
    engine.interline = value;
    engine.dirty = true;
    MarkDirty();
}

bool ZoTextLayout::WorldColorChanged() {
    bool answer = ZoLayout::WorldColorChanged();
    engine.defaultColor = WorldColor();
    engine.dirty = true;
    return answer;
}

void ZoTextLayout::SetColor(const ZoColor& c) {
    color = c;
    onWorldColorChanged.Call();
    engine.defaultColor = WorldColor();
    engine.dirty = true;
}

void ZoTextLayout::UpdateSize() {
    ZoLayout::UpdateSize();
    UpdateWorldTransformation();
    float w = AxisLength(worldMatrix, {1, 0, 0});
    float h = AxisLength(worldMatrix, {0, 1, 0});
    engine.width = ZoTextBase2::ToInt(w);
    engine.heightLimit = ZoTextBase2::ToInt(h);
    engine.dirty = true;
    engine.Build();
    if (sizeType == PIXEL)
        scale.y = float(engine.textHeight);
    else if (h > 0)
        scale.y = float(engine.textHeight) / h;
    UpdateWorldTransformation();
}

ZoMatrix4x4 ZoTextLayout::MeshMatrix() {
    ZoVector3f32 p = ParentWorldMatrix().TransformPoint(position - kHalf);
    ZoMatrix4x4 m = ZoMatrix4x4::Translation(p);
    m *= WorldRotation().ToMatrix();
    m.Translate(-anchor.Mul(Size()));
    ZoVector3f32 window{0, 0, 0};
    if (ZoMainWindow::HasInstance())
        window = ZoMainWindow::Instance()->Size();
    m.m[12] = SnapTranslation(m.m[12], window.x);
    m.m[13] = SnapTranslation(m.m[13], window.y);
    return m;
}

bool ZoTextLayout::Draw() {
    if (!Visible() || !WorldVisible())
        return false;
    UpdateLayout();
    ZoRenderer* renderer = ZoRenderer::Instance();
    renderer->PushMatrix();
    renderer->LoadMatrix(MeshMatrix());
    if (engine.dirty)
        engine.Build();
    if (engine.MainFont() && engine.width > 0 && !engine.text.IsEmpty())
        engine.mesh.Render();
    renderer->PopMatrix();
    return ZoLayout::Draw();
}
