#pragma once

#include "foundation/ZoArray.h"
#include "foundation/ZoCallback.h"

#include <algorithm>

// An array of callbacks called in order of decreasing priority until one
// answers true. The list deletes the callbacks that report themselves owned.
//
// A callback may change its own list while the list is being called: a
// removed entry leaves a hole that is skipped, and its deletion, the closing
// of the holes and the insertion of callbacks added meanwhile all wait until
// the outermost Call ends. So a running callback is never freed, none is
// skipped, and a callback added during a call runs from the next call on.
template <typename Callback> class ZoCallbackListBase : public ZoArray<Callback*> {
    using Array = ZoArray<Callback*>;

public:
    ZoCallbackListBase() = default;
    ZoCallbackListBase(const ZoCallbackListBase&) = delete;
    ZoCallbackListBase& operator=(const ZoCallbackListBase&) = delete;
    ~ZoCallbackListBase() override {
        for (Callback* callback : *this)
            DeleteIfOwned(callback);
        for (const Pending& pending : pendingAdds)
            DeleteIfOwned(pending.callback);
        for (Callback* callback : doomed)
            delete callback;
    }

    // Appends a callback made elsewhere (an embedded one stays its owner's).
    void Add(Callback* callback) { Enlist(callback, false); }
    void PushBack(Callback* callback) { Enlist(callback, false); }
    // Inserts after every callback of higher or equal priority.
    void AddSorted(Callback* callback) { Enlist(callback, true); }

    // Removes the very same callback or, failing that, the first one that
    // Equals it (same object and method); `callback` itself is never deleted.
    void Remove(Callback* callback) {
        if (!callback)
            return;
        int64_t index = FindListed(callback);
        if (index >= 0) {
            RemoveListed(uint32_t(index));
            return;
        }
        index = FindPending(callback);
        if (index >= 0) {
            Doom(pendingAdds[uint32_t(index)].callback);
            pendingAdds.RemoveAt(uint32_t(index));
        }
    }

    // Removes every callback.
    void Clear() {
        for (uint32_t i = this->Count(); i > 0; --i)
            if ((*this)[i - 1])
                RemoveListed(i - 1);
        for (const Pending& pending : pendingAdds)
            Doom(pending.callback);
        pendingAdds.Clear();
    }

    bool IsCalling() const { return callDepth > 0; }

protected:
    // Runs `invoke` on each callback until one answers true.
    template <typename Invoke> bool CallEach(Invoke invoke) {
        CallScope scope(*this);
        for (uint32_t i = 0; i < this->Count(); ++i) {
            Callback* callback = (*this)[i];
            if (callback && invoke(callback))
                return true;
        }
        return false;
    }

private:
    using Array::AppendDefault;
    using Array::Insert;
    using Array::RemoveAt;
    using Array::RemoveValue;
    using Array::Truncate;

    struct Pending {
        Callback* callback;
        bool sorted;
    };

    class CallScope {
    public:
        explicit CallScope(ZoCallbackListBase& calling) : list(calling) {
            if (list.callDepth++ == 0)
                list.SortByPriority();
        }
        ~CallScope() {
            if (--list.callDepth == 0)
                list.FinishCall();
        }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        ZoCallbackListBase& list;
    };

    static void DeleteIfOwned(Callback* callback) {
        if (callback && callback->Owned())
            delete callback;
    }

    void Enlist(Callback* callback, bool sorted) {
        if (!callback)
            return;
        if (IsCalling())
            pendingAdds.PushBack(Pending{callback, sorted});
        else if (sorted)
            InsertByPriority(callback);
        else
            Array::PushBack(callback);
    }

    void InsertByPriority(Callback* callback) {
        for (uint32_t i = 0; i < this->Count(); ++i) {
            if ((*this)[i]->Priority() < callback->Priority()) {
                Array::Insert(i, callback);
                return;
            }
        }
        Array::PushBack(callback);
    }

    int64_t FindListed(const Callback* callback) const {
        for (uint32_t i = 0; i < this->Count(); ++i)
            if ((*this)[i] == callback)
                return i;
        for (uint32_t i = 0; i < this->Count(); ++i)
            if ((*this)[i] && callback->Equals((*this)[i]))
                return i;
        return -1;
    }

    int64_t FindPending(const Callback* callback) const {
        for (uint32_t i = 0; i < pendingAdds.Count(); ++i)
            if (pendingAdds[i].callback == callback)
                return i;
        for (uint32_t i = 0; i < pendingAdds.Count(); ++i)
            if (callback->Equals(pendingAdds[i].callback))
                return i;
        return -1;
    }

    void RemoveListed(uint32_t index) {
        Callback* callback = (*this)[index];
        if (IsCalling()) {
            (*this)[index] = nullptr;
            Doom(callback);
            return;
        }
        Array::RemoveAt(index);
        Array::ShrinkToFit();
        DeleteIfOwned(callback);
    }

    // Owned callbacks removed during a call are deleted once it ends.
    void Doom(Callback* callback) {
        if (!callback || !callback->Owned())
            return;
        if (IsCalling())
            doomed.PushBack(callback);
        else
            delete callback;
    }

    void SortByPriority() {
        std::stable_sort(this->begin(), this->end(), [](const Callback* a, const Callback* b) {
            return a->Priority() > b->Priority();
        });
    }

    void FinishCall() {
        CloseHoles();
        for (const Pending& pending : pendingAdds) {
            if (pending.sorted)
                InsertByPriority(pending.callback);
            else
                Array::PushBack(pending.callback);
        }
        pendingAdds.Clear();
        for (Callback* callback : doomed)
            delete callback;
        doomed.Clear();
    }

    void CloseHoles() {
        uint32_t kept = 0;
        for (uint32_t i = 0; i < this->Count(); ++i)
            if ((*this)[i])
                (*this)[kept++] = (*this)[i];
        if (kept == this->Count())
            return;
        Array::Truncate(kept);
        Array::ShrinkToFit();
    }

    ZoArray<Pending> pendingAdds;
    ZoArray<Callback*> doomed;
    uint32_t callDepth = 0;
};

class ZoCallbackList0 : public ZoCallbackListBase<ZoICallback0Param> {
public:
    using ZoCallbackListBase::Add;
    using ZoCallbackListBase::AddSorted;
    using ZoCallbackListBase::Remove;

    template <typename T>
    ZoICallback0Param* Add(T* object, typename ZoCallback0Param<T>::Method method,
                           float priority = 0.0f) {
        auto* callback = new ZoCallback0Param<T>(object, method, priority, true);
        Add(callback);
        return callback;
    }

    template <typename T>
    ZoICallback0Param* AddSorted(T* object, typename ZoCallback0Param<T>::Method method,
                                 float priority = 0.0f) {
        auto* callback = new ZoCallback0Param<T>(object, method, priority, true);
        AddSorted(callback);
        return callback;
    }

    template <typename T> void Remove(T* object, typename ZoCallback0Param<T>::Method method) {
        ZoCallback0Param<T> probe(object, method);
        Remove(&probe);
    }

    // Answers true when a callback consumed the call.
    bool Call() {
        return CallEach([](ZoICallback0Param* callback) { return callback->Call(); });
    }
};

template <typename A> class ZoCallbackList1 : public ZoCallbackListBase<ZoICallback1Param<A>> {
    using Base = ZoCallbackListBase<ZoICallback1Param<A>>;

public:
    using Base::Add;
    using Base::AddSorted;
    using Base::Remove;

    template <typename T>
    ZoICallback1Param<A>* Add(T* object, typename ZoCallback1Param<A, T>::Method method,
                              float priority = 0.0f) {
        auto* callback = new ZoCallback1Param<A, T>(object, method, priority, true);
        Add(callback);
        return callback;
    }

    template <typename T>
    ZoICallback1Param<A>* AddSorted(T* object, typename ZoCallback1Param<A, T>::Method method,
                                    float priority = 0.0f) {
        auto* callback = new ZoCallback1Param<A, T>(object, method, priority, true);
        AddSorted(callback);
        return callback;
    }

    template <typename T> void Remove(T* object, typename ZoCallback1Param<A, T>::Method method) {
        ZoCallback1Param<A, T> probe(object, method);
        Remove(&probe);
    }

    bool Call(A argument) {
        return this->CallEach(
            [&argument](ZoICallback1Param<A>* callback) { return callback->Call(argument); });
    }
};
