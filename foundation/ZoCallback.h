#pragma once

#include <typeinfo>

// Callback without argument: the interface the callback lists hold.
class ZoICallback0Param {
public:
    virtual ~ZoICallback0Param() = default;
    // Invokes the bound method and answers its result (true = consumed).
    virtual bool Call() = 0;
    virtual float Priority() const = 0;
    // Same class, same object, same method.
    virtual bool Equals(const ZoICallback0Param* other) const = 0;
    // Same class and object, whatever the method.
    virtual bool SameObject(const ZoICallback0Param* other) const = 0;
    // Whether the list holding the callback deletes it.
    virtual bool Owned() const = 0;
};

// Callback with one argument of type A.
template <typename A> class ZoICallback1Param {
public:
    virtual ~ZoICallback1Param() = default;
    virtual bool Call(A argument) = 0;
    virtual float Priority() const = 0;
    virtual bool Equals(const ZoICallback1Param* other) const = 0;
    virtual bool SameObject(const ZoICallback1Param* other) const = 0;
    virtual bool Owned() const = 0;
};

// The binding shared by both arities: an object, one of its methods, a
// priority and whether a list owns the callback.
template <typename Interface, typename T, typename MethodType>
class ZoBoundCallback : public Interface {
public:
    using Method = MethodType;

    ZoBoundCallback(T* target, Method bound, float order = 0.0f, bool ownedByList = false)
        : object(target), method(bound), priority(order), owned(ownedByList) {}

    float Priority() const override { return priority; }
    bool Owned() const override { return owned; }
    bool Equals(const Interface* other) const override {
        const ZoBoundCallback* same = SameClass(other);
        return same && same->object == object && same->method == method;
    }
    bool SameObject(const Interface* other) const override {
        const ZoBoundCallback* same = SameClass(other);
        return same && same->object == object;
    }

    T* object;
    Method method;
    float priority;
    bool owned;

private:
    const ZoBoundCallback* SameClass(const Interface* other) const {
        if (!other || typeid(*other) != typeid(*this))
            return nullptr;
        return static_cast<const ZoBoundCallback*>(other);
    }
};

template <typename T>
class ZoCallback0Param : public ZoBoundCallback<ZoICallback0Param, T, bool (T::*)()> {
public:
    using ZoBoundCallback<ZoICallback0Param, T, bool (T::*)()>::ZoBoundCallback;
    bool Call() override { return (this->object->*this->method)(); }
};

template <typename A, typename T>
class ZoCallback1Param : public ZoBoundCallback<ZoICallback1Param<A>, T, bool (T::*)(A)> {
public:
    using ZoBoundCallback<ZoICallback1Param<A>, T, bool (T::*)(A)>::ZoBoundCallback;
    bool Call(A argument) override { return (this->object->*this->method)(argument); }
};
