#pragma once

#include "foundation/ZoArray.h"
#include "foundation/ZoCallbackList.h"
#include "foundation/ZoSingleton.h"
#include "foundation/ZoTimer.h"
#include "platform/ZoPoint2i.h"
#include "render/ZoVector3f32.h"

#include <cstdint>

class ZoMainWindowBase;

// What the input manager knows of one pointer.
struct ZoMouseData {
    bool down = false;
    // The next change of state is ignored (see SetButtonAndHold).
    bool hold = false;
    // The last change of state was a release.
    bool released = false;
    // Origin at the bottom-left, y upwards, through the input transform.
    ZoPoint2i position;
    // Client pixels as the window reported them (top-left, y downwards).
    ZoPoint2i rawPosition;
    ZoPoint2i previousPosition;
};

// Turns the mouse state that the main window records into pointer events:
// press, release and move, announced through callback lists called in
// decreasing priority until a listener consumes the event. There is one
// pointer, the mouse; only its left button presses and releases.
//
// The entry point adopts the instance (Instance() creates it when code asks
// before start-up), gives it the window and calls Initialise(); the
// application calls Update() once per frame.
class ZoInputMgr : public ZoSingleton<ZoInputMgr> {
public:
    ZoInputMgr() = default;
    virtual ~ZoInputMgr() = default;
    ZoInputMgr(const ZoInputMgr&) = delete;
    ZoInputMgr& operator=(const ZoInputMgr&) = delete;

    void SetWindow(ZoMainWindowBase* w) { window = w; }
    ZoMainWindowBase* Window() const { return window; }
    // One pointer record per pointer of the window, identity transform, the
    // timers started.
    void Initialise();
    // Reads the window's mouse and dispatches the events. A frame that comes
    // 300 ms or more after the previous one dispatches nothing: the events
    // wait for the next frame.
    void Update();

    // SetButton(state, index), then the next change of state of pointer
    // `index` is ignored.
    virtual void SetButtonAndHold(bool state, uint32_t index);
    virtual ZoCallbackList0& MouseUpCallbacks() { return mouseUpCallbacks; }
    virtual ZoCallbackList0& MouseDownCallbacks() { return mouseDownCallbacks; }
    virtual ZoCallbackList1<uint32_t>& PointerUpCallbacks() { return pointerUpCallbacks; }
    virtual ZoCallbackList1<uint32_t>& PointerDownCallbacks() { return pointerDownCallbacks; }
    // Origin at the bottom-left, y upwards (window pixels here; the wrapper
    // answers in its own space).
    virtual ZoPoint2i Position(uint32_t index);
    // Client pixels, origin at the top-left, y downwards.
    virtual ZoPoint2i RawPosition(uint32_t index);
    virtual ZoPoint2i PreviousPosition(uint32_t index);
    virtual ZoCallbackList0& MouseMoveCallbacks() { return mouseMoveCallbacks; }
    virtual ZoCallbackList1<uint32_t>& PointerMoveCallbacks() { return pointerMoveCallbacks; }
    // While disabled, presses, releases and moves are ignored.
    virtual void SetDisabled(bool on);
    virtual bool Disabled() { return disabled; }
    virtual void SetButton(bool state, uint32_t index);
    virtual void SetPointerPosition(const ZoPoint2i& raw, uint32_t index);
    virtual void PointerMove(uint16_t x, uint16_t y);
    virtual void PointerMove(const ZoPoint2i& position, uint32_t index);
    virtual void SetRotation(float degrees);
    virtual void SetOffset(int32_t x, int32_t y);
    virtual void SetScale(float x, float y, float z);
    virtual ZoVector3f32 GetScale() { return scale; }
    virtual uint32_t PointerCount();
    // Pixels per second of pointer 0 over its moves of the last 50 ms.
    virtual ZoPoint2i Velocity();

    // Null for an index beyond the pointer table.
    ZoMouseData* Pointer(uint32_t index);

protected:
    static constexpr int HISTORY = 20;
    struct MoveSample {
        float seconds = 0.0f;
        int32_t dx = 0;
        int32_t dy = 0;
    };

    // Scale, then rotation, then offset; truncated to integers.
    ZoPoint2i Transform(const ZoPoint2i& p) const;
    // Rotation and scale only (for velocities).
    ZoPoint2i TransformVector(const ZoPoint2i& v) const;
    void RecordMove(const ZoPoint2i& from, const ZoPoint2i& to);

    ZoMainWindowBase* window = nullptr;
    bool disabled = false;
    ZoCallbackList0 mouseUpCallbacks;
    ZoCallbackList0 mouseDownCallbacks;
    ZoCallbackList1<uint32_t> pointerUpCallbacks;
    ZoCallbackList1<uint32_t> pointerDownCallbacks;
    ZoArray<ZoMouseData> pointers;
    ZoCallbackList0 mouseMoveCallbacks;
    ZoCallbackList1<uint32_t> pointerMoveCallbacks;
    float rotation = 0.0f;
    ZoPoint2i offset;
    ZoVector3f32 scale{1, 1, 1};
    ZoTimer updateTimer;
    MoveSample history[HISTORY];
    int historyIndex = 0;
    ZoTimer moveTimer;
};

// The input manager seen in the 480 x 320 space of the XML screens: it
// forwards to the ZoInputMgr instance and passes the positions it answers
// through a transform of its own (set by the application on every resize).
class ZoInputMgrWrapper : public ZoInputMgr, public ZoSingleton<ZoInputMgrWrapper> {
public:
    using ZoSingleton<ZoInputMgrWrapper>::Instance;
    using ZoSingleton<ZoInputMgrWrapper>::HasInstance;
    using ZoSingleton<ZoInputMgrWrapper>::SetInstance;
    using ZoSingleton<ZoInputMgrWrapper>::DestroyInstance;

    ZoInputMgrWrapper() = default;

    void SetButtonAndHold(bool state, uint32_t index) override;
    ZoCallbackList0& MouseUpCallbacks() override;
    ZoCallbackList0& MouseDownCallbacks() override;
    ZoCallbackList1<uint32_t>& PointerUpCallbacks() override;
    ZoCallbackList1<uint32_t>& PointerDownCallbacks() override;
    ZoPoint2i Position(uint32_t index) override;
    ZoPoint2i RawPosition(uint32_t index) override;
    ZoPoint2i PreviousPosition(uint32_t index) override;
    ZoCallbackList0& MouseMoveCallbacks() override;
    ZoCallbackList1<uint32_t>& PointerMoveCallbacks() override;
    void SetDisabled(bool on) override;
    bool Disabled() override;
    void SetButton(bool state, uint32_t index) override;
    void SetPointerPosition(const ZoPoint2i& raw, uint32_t index) override;
    void PointerMove(uint16_t x, uint16_t y) override;
    void PointerMove(const ZoPoint2i& position, uint32_t index) override;
    uint32_t PointerCount() override;
    ZoPoint2i Velocity() override;

private:
    static ZoInputMgr* Target() { return ZoInputMgr::Instance(); }
};
