/*
 * Provides the four animation constructor functions for GUI files. Each pairs a Kind (log prefix,
 * target map, properties-only walk, key handler) with Construct from the shared bindings. After
 * Construct records the animation and pushes its handle, ConstructDriving stores the member
 * function that the animation will later call on its target.
 */
#include "gui/Zo3DObject2.h"
#include "script/ZoLuaGUIBindings.h"

namespace ZoLuaGUIBindings {

namespace {

// The keys every curve animation shares; `readValue` reads startValue and
// endValue in the form of the animation's value type.
template <typename Animation, typename ReadValue>
void ApplyAnimationKey(Animation* animation, const char* key, lua_State* L, ReadValue readValue) {
    // Keys are compared exactly; an unknown key is ignored without a log line.
    if (std::strcmp(key, "duration") == 0)
        animation->duration = ZoLuaToF32(L);
    else if (std::strcmp(key, "startValue") == 0)
        animation->startValue = readValue(animation->startValue);
    else if (std::strcmp(key, "endValue") == 0)
        animation->endValue = readValue(animation->endValue);
    else if (std::strcmp(key, "curve") == 0)
        animation->SetCurve(ZoLuaToF32ZoArray(L));
    // "layout" is accepted and ignored: program code sets the target.
}

void ApplyVectorKey(ZoLuaGUI&, ZoLayoutVectorAnimation* animation, const char* key, lua_State* L) {
    ApplyAnimationKey(animation, key, L,
                      [L](const ZoVector3f32& current) { return ZoLuaToZoVector3f32(L, current); });
}

void ApplyColorKey(ZoLuaGUI&, ZoColorAnimation* animation, const char* key, lua_State* L) {
    // Colour and rotation ignore the current value: missing colour channels become 255 and missing
    // rotation entries 0.
    ApplyAnimationKey(animation, key, L, [L](const ZoColor&) { return ZoLuaToZoColor(L); });
}

void ApplyRotationKey(ZoLuaGUI&, ZoRotationAnimation* animation, const char* key, lua_State* L) {
    ApplyAnimationKey(animation, key, L,
                      [L](const ZoQuaternion&) { return ZoLuaToZoQuaternion(L, ZoQuaternion()); });
}

// Position and anchor share one key handler and differ only in log prefix, map and, below, setter.
const Kind<ZoLayoutVectorAnimation> positionKind = {"layoutPositionLinearAnimationBindings",
                                                    &ZoLuaGUI::positionAnimations, PROPERTIES_ONLY,
                                                    ApplyVectorKey};
const Kind<ZoLayoutVectorAnimation> anchorKind = {"layoutAnchorLinearAnimationBindings",
                                                  &ZoLuaGUI::anchorAnimations, PROPERTIES_ONLY,
                                                  ApplyVectorKey};
const Kind<ZoColorAnimation> colorKind = {
    "colorLinearAnimationBindings", &ZoLuaGUI::colorAnimations, PROPERTIES_ONLY, ApplyColorKey};
const Kind<ZoRotationAnimation> rotationKind = {"rotationLinearAnimationBindings",
                                                &ZoLuaGUI::rotationAnimations, PROPERTIES_ONLY,
                                                ApplyRotationKey};

// Each animation knows which setter of its future target it drives.
template <typename Animation, typename Setter>
int ConstructDriving(lua_State* L, const Kind<Animation>& kind, Setter setter) {
    int results = Construct(L, kind);
    if (results == 1)
        static_cast<Animation*>(static_cast<ZoAnimation*>(lua_touserdata(L, -1)))->setter = setter;
    return results;
}

} // namespace

int NewPositionAnimation(lua_State* L) {
    return ConstructDriving(L, positionKind, &ZoLayout::SetPosition);
}
int NewAnchorAnimation(lua_State* L) {
    return ConstructDriving(L, anchorKind, &ZoLayout::SetAnchor);
}
int NewColorAnimation(lua_State* L) {
    return ConstructDriving(L, colorKind, &Zo3DObject2::SetColor);
}
int NewRotationAnimation(lua_State* L) {
    return ConstructDriving(L, rotationKind, &Zo3DObject2::SetRotation);
}

} // namespace ZoLuaGUIBindings
