/*
 * Tests the prioritized callback lists ZoCallbackList0 and ZoCallbackList1. Listeners append a
 * one-character name to a shared log, so each test can compare the call order with a short string.
 * The tests cover: the order in which entries are called; stopping at the first entry that returns
 * true; where Add and AddSorted place entries; how Remove matches an entry; which callbacks the
 * list deletes; and what happens when an entry changes the list while that same list is calling
 * it.
 */
#include <gtest/gtest.h>

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoString.h"

#include <string>

namespace {
// A listener whose methods record their calls and answer a chosen result.
struct Listener {
    std::string* log;
    char name;
    // Handle returns this flag, and a true result ends the list's Call at this listener.
    bool consume = false;

    bool Handle() {
        *log += name;
        return consume;
    }
    bool Other() { return false; }
};

// A callback that reports its destruction, to see what the list deletes.
struct Tracked : ZoICallback0Param {
    // Owned() reports this flag, and the list deletes only entries whose flag is true; the
    // destructor counts each deletion through deletedCount.
    Tracked(bool ownedByList, int* deleted) : owned(ownedByList), deletedCount(deleted) {}
    ~Tracked() override { ++*deletedCount; }
    bool Call() override { return false; }
    float Priority() const override { return 0.0f; }
    // Both checks compare identity alone, so Remove(&embedded) matches only that very object.
    bool Equals(const ZoICallback0Param* other) const override { return other == this; }
    bool SameObject(const ZoICallback0Param* other) const override { return other == this; }
    bool Owned() const override { return owned; }
    bool owned;
    int* deletedCount;
};

// A listener that changes the list it is called from.
struct Meddler {
    ZoCallbackList0* list = nullptr;
    std::string* log = nullptr;
    // victim is removed and newcomer added by the methods below; both stay null when a test does
    // not need them.
    Listener* victim = nullptr;
    Listener* newcomer = nullptr;
    int nestedCalls = 0;

    bool RemoveSelf() {
        *log += 'S';
        list->Remove(this, &Meddler::RemoveSelf);
        return false;
    }
    bool RemoveVictim() {
        *log += 'V';
        list->Remove(victim, &Listener::Handle);
        return false;
    }
    bool AddNewcomer() {
        *log += 'A';
        list->AddSorted(newcomer, &Listener::Handle, 100.0f);
        return false;
    }
    bool CallAgain() {
        *log += 'N';
        // The counter limits the nested Call to one level. The entry removes itself first, so the
        // inner pass reaches only the later entries.
        if (nestedCalls++ == 0) {
            list->Remove(this, &Meddler::CallAgain);
            list->Call();
        }
        return false;
    }
    bool ClearAll() {
        *log += 'C';
        list->Clear();
        return false;
    }
};
} // namespace

class CallbackListTest : public ::testing::Test {
protected:
    // Every listener shares the fixture's log, so call order across listeners reads left to right.
    Listener Make(char name, bool consume = false) { return Listener{&log, name, consume}; }

    std::string log;
    ZoCallbackList0 list;
};

TEST_F(CallbackListTest, CallsByDecreasingPriorityUntilConsumed) {
    Listener one = Make('1'), five = Make('5'), three = Make('3', true);
    list.Add(&one, &Listener::Handle, 1);
    list.Add(&five, &Listener::Handle, 5);
    list.Add(&three, &Listener::Handle, 3);
    // Entries run 5 then 3, and the 3 consumes, so 1 never runs and Call returns true; the
    // priorities read back show that Add also keeps the list sorted.
    EXPECT_TRUE(list.Call());
    EXPECT_EQ(log, "53");
    EXPECT_EQ(list[0]->Priority(), 5.0f);
    EXPECT_EQ(list[1]->Priority(), 3.0f);
    EXPECT_EQ(list[2]->Priority(), 1.0f);
    // A list with no entries returns false.
    EXPECT_FALSE(ZoCallbackList0().Call());
}

TEST_F(CallbackListTest, AddSortedGoesAfterEqualPriorities) {
    Listener a = Make('a'), b = Make('b'), c = Make('c'), d = Make('d');
    list.Add(&a, &Listener::Handle, 5);
    list.Add(&b, &Listener::Handle, 2);
    list.Add(&c, &Listener::Handle, 1);
    // d has the same priority as b and lands after it, giving order a, b, d, c.
    list.AddSorted(&d, &Listener::Handle, 2);
    ASSERT_EQ(list.Count(), 4u);
    EXPECT_EQ(list.Capacity(), 4u);
    list.Call();
    EXPECT_EQ(log, "abdc");
}

TEST_F(CallbackListTest, RemoveMatchesObjectAndMethod) {
    Listener a = Make('a');
    list.Add(&a, &Listener::Handle, 1);
    // The same object with a different method does not match, so nothing is removed.
    list.Remove(&a, &Listener::Other); // same object, other method
    EXPECT_EQ(list.Count(), 1u);
    ZoCallback0Param<Listener> probe(&a, &Listener::Handle);
    // A separate callback object with the same object and method matches through Equals.
    list.Remove(&probe);
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.Capacity(), 0u);
    // The log's single 'a' comes from this direct call, because the list itself was never called.
    EXPECT_FALSE(probe.Call()); // the probe itself is left alive
    EXPECT_EQ(log, "a");
}

TEST_F(CallbackListTest, DeletesOnlyOwnedCallbacks) {
    int deleted = 0;
    Tracked embedded(false, &deleted);
    {
        ZoCallbackList0 local;
        local.PushBack(new Tracked(true, &deleted));
        local.PushBack(&embedded);
        local.Remove(&embedded);
        local.PushBack(&embedded);
    }
    // Only the owned entry was deleted, when local went out of scope; removing or re-adding
    // embedded deleted nothing.
    EXPECT_EQ(deleted, 1);
}

TEST_F(CallbackListTest, EqualsNeedsTheSameClass) {
    struct Derived : Listener {};
    Derived d;
    ZoCallback0Param<Listener> handle(&d, &Listener::Handle);
    ZoCallback0Param<Listener> other(&d, &Listener::Other);
    ZoCallback0Param<Derived> derived(&d, &Listener::Handle);
    EXPECT_TRUE(handle.Equals(&handle));
    EXPECT_FALSE(handle.Equals(&other));
    EXPECT_TRUE(handle.SameObject(&other));
    // A callback typed on Derived never equals one typed on Listener, even with the same object
    // and method.
    EXPECT_FALSE(handle.Equals(&derived));
    EXPECT_FALSE(handle.SameObject(&derived));
}

// Changes made by a callback to the list that is calling it.
TEST_F(CallbackListTest, SelfRemovalDuringCallSkipsNobody) {
    Listener after = Make('b');
    Meddler meddler{&list, &log};
    list.Add(&meddler, &Meddler::RemoveSelf, 2);
    list.Add(&after, &Listener::Handle, 1);
    list.Call();
    // Removing itself at priority 2 does not skip the next entry.
    EXPECT_EQ(log, "Sb");
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(list.Capacity(), 1u);
    list.Call();
    EXPECT_EQ(log, "Sbb");
}

TEST_F(CallbackListTest, RemovedCallbacksAreNotCalledAgain) {
    Listener victim = Make('v'), last = Make('z');
    Meddler meddler{&list, &log, &victim};
    list.Add(&meddler, &Meddler::RemoveVictim, 3);
    list.Add(&victim, &Listener::Handle, 2);
    list.Add(&last, &Listener::Handle, 1);
    list.Call();
    // The victim was removed before its turn, so it is skipped in the same pass.
    EXPECT_EQ(log, "Vz");
    EXPECT_EQ(list.Count(), 2u);
}

TEST_F(CallbackListTest, CallbacksAddedDuringCallRunFromTheNextCall) {
    Listener newcomer = Make('n');
    Meddler meddler{&list, &log, nullptr, &newcomer};
    list.Add(&meddler, &Meddler::AddNewcomer, 1);
    list.Call();
    // The newcomer, though added at priority 100, waits for the next Call.
    EXPECT_EQ(log, "A");
    EXPECT_EQ(list.Count(), 2u);
    list.Remove(&meddler, &Meddler::AddNewcomer);
    list.Call();
    EXPECT_EQ(log, "An");
}

TEST_F(CallbackListTest, NestedCallsAndClearDuringCall) {
    Listener tail = Make('t');
    Meddler meddler{&list, &log};
    list.Add(&meddler, &Meddler::CallAgain, 2);
    list.Add(&tail, &Listener::Handle, 1);
    list.Call();
    // Log is N, then t from the nested call, then t again from the outer pass.
    EXPECT_EQ(log, "Ntt"); // the nested call skips the removed entry
    EXPECT_EQ(list.Count(), 1u);

    log.clear();
    list.Add(&meddler, &Meddler::ClearAll, 5);
    list.Call();
    // Clear during Call ends the pass at once and frees the storage.
    EXPECT_EQ(log, "C");
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.Capacity(), 0u);
}

namespace {
struct Receiver {
    std::string got;
    bool ByValue(ZoString name) {
        got += name.CStr();
        return false;
    }
    bool ByReference(const ZoString& name) {
        got += name.CStr();
        return true;
    }
    bool Key(unsigned code) {
        got += std::to_string(code);
        return code == 7;
    }
};
} // namespace

TEST(CallbackList1, PassesTheArgument) {
    Receiver r;
    ZoCallbackList1<ZoString> byValue;
    byValue.Add(&r, &Receiver::ByValue);
    EXPECT_FALSE(byValue.Call(ZoString("x")));
    ZoCallbackList1<const ZoString&> byReference;
    byReference.AddSorted(&r, &Receiver::ByReference, 1);
    // The string literal becomes the ZoString argument, and true is returned because ByReference
    // returns true.
    EXPECT_TRUE(byReference.Call("y"));
    ZoCallbackList1<unsigned> keys;
    keys.Add(&r, &Receiver::Key);
    EXPECT_TRUE(keys.Call(7));
    keys.Remove(&r, &Receiver::Key);
    // Once Key is removed the list is empty, so Call returns false and 8 is never recorded.
    EXPECT_FALSE(keys.Call(8));
    EXPECT_EQ(r.got, "xy7");
}
