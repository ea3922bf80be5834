#pragma once

#include "foundation/ZoCallback.h"

class ZoLayout;

// Callbacks that a layout puts into lists shared with other layouts (the
// window's overlay list, the input manager's pointer lists). Their
// priorities come from the world depth, which many layouts share (a parent
// of zero depth gives all its descendants the same one); the layout module
// restacks such callbacks so that equal priorities follow the tree order.
class ZoStackedCallback {
public:
    virtual ~ZoStackedCallback() = default;
    virtual ZoLayout* StackOwner() const = 0;
};

template <typename T>
class ZoLayoutCallback0 : public ZoCallback0Param<T>, public ZoStackedCallback {
public:
    ZoLayoutCallback0(T* target, typename ZoCallback0Param<T>::Method method, float order = 0.0f)
        : ZoCallback0Param<T>(target, method, order, false) {}
    ZoLayout* StackOwner() const override { return this->object; }
};

template <typename A, typename T>
class ZoLayoutCallback1 : public ZoCallback1Param<A, T>, public ZoStackedCallback {
public:
    ZoLayoutCallback1(T* target, typename ZoCallback1Param<A, T>::Method method, float order = 0.0f)
        : ZoCallback1Param<A, T>(target, method, order, false) {}
    ZoLayout* StackOwner() const override { return this->object; }
};
