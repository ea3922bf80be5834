/*
 * Tests the foundation containers: ZoArray growth, order and copying, ZoMap's insertion-ordered
 * entries with duplicate keys, ZoIntrusivePtr counting, and ZoSingleton's lazy creation. Join
 * flattens string arrays so whole contents can be compared at once. Counted keeps its own refcount
 * and bumps an outside counter when it deletes itself, so tests can see exactly when the last
 * holder lets go. Lonely counts its constructions so the singleton test can prove only one object
 * is built.
 */
#include <gtest/gtest.h>

#include "foundation/ZoArray.h"
#include "foundation/ZoIntrusivePtr.h"
#include "foundation/ZoMap.h"
#include "foundation/ZoSingleton.h"
#include "foundation/ZoString.h"

#include <new>
#include <string>

namespace {
// Puts a comma after every element, so empty elements still show as slots: {"a", ""} gives "a,,".
std::string Join(const ZoArray<ZoString>& array) {
    std::string out;
    for (const ZoString& s : array)
        out += std::string(s.CStr()) + ",";
    return out;
}

// A resource that records its own destruction.
struct Counted {
    explicit Counted(int* destroyed) : destroyedCount(destroyed) {}
    // Bumps the caller's counter before deleting itself, so a test can count releases; the object
    // must have been created with new.
    void DestroyUnreferenced() {
        ++*destroyedCount;
        delete this;
    }
    // Changed by ZoIntrusivePtr: the tests expect 1 after the first holder and one more for each
    // copy.
    uint32_t refcount = 0;
    int* destroyedCount;
};

struct Lonely : ZoSingleton<Lonely> {
    Lonely() { ++constructed; }
    // Counts constructions over the whole test process, so a second object built by Instance would
    // show as 2.
    static inline int constructed = 0;
};
} // namespace

// Capacity grows by exactly one slot per PushBack rather than doubling: three pushes give capacity
// 3 and a fourth gives 4. Removal shifts later elements down and keeps the spare slot until
// ShrinkToFit.
TEST(ZoArray, GrowsByExactlyOneSlot) {
    ZoArray<int> a;
    for (int i = 0; i < 3; ++i)
        a.PushBack(i);
    EXPECT_EQ(a.Count(), 3u);
    EXPECT_EQ(a.Capacity(), 3u);
    a.PushBack(3);
    EXPECT_EQ(a.Capacity(), 4u);
    // A value that is not present leaves the array unchanged and returns false.
    EXPECT_FALSE(a.RemoveValue(42));
    EXPECT_EQ(a.Count(), 4u);
    EXPECT_TRUE(a.RemoveValue(1));
    EXPECT_EQ(a.Count(), 3u);
    EXPECT_EQ(a.Capacity(), 4u);
    EXPECT_EQ(a[1], 2);
    a.ShrinkToFit();
    EXPECT_EQ(a.Capacity(), 3u);
    // An empty array that has no storage also reports false instead of failing.
    EXPECT_FALSE(ZoArray<int>().RemoveValue(0));
}

// Each push passes a reference into the array's own full buffer, so the element must be copied
// before the old buffer is released; the text is long enough to sit on the heap, so a dangling
// copy would show.
TEST(ZoArray, PushBackOfItsOwnElementWhileGrowing) {
    ZoArray<ZoString> a;
    a.PushBack("first element long enough to live on the heap");
    for (int i = 0; i < 4; ++i)
        a.PushBack(a[0]);
    // Insert takes its source from the same array, which checks the same aliasing case for a
    // shifting insert.
    a.Insert(1, a[4]);
    EXPECT_EQ(a.Count(), 6u);
    for (const ZoString& s : a)
        EXPECT_STREQ(s.CStr(), "first element long enough to live on the heap");
}

// Inserting at index Count() appends, and inserting "c" at 2 pushes "d" to index 3. Four single
// inserts leave capacity 4, and RemoveAt closes the gap, so IndexOf then finds "d" at 2.
TEST(ZoArray, InsertAndRemoveKeepOrder) {
    ZoArray<ZoString> a;
    a.PushBack("b");
    a.Insert(0, "a");
    a.Insert(2, "d");
    a.Insert(2, "c");
    EXPECT_EQ(Join(a), "a,b,c,d,");
    EXPECT_EQ(a.Capacity(), 4u);
    a.RemoveAt(1);
    EXPECT_EQ(Join(a), "a,c,d,");
    EXPECT_EQ(a.IndexOf("d"), 2);
}

TEST(ZoArray, ReserveAndAppendDefaultGrowOnceToExactSizes) {
    ZoArray<ZoString> a;
    a.PushBack("a");
    // AppendDefault grows once to exactly Count plus n and returns the first new element, here
    // index 1.
    ZoString* added = a.AppendDefault(3);
    EXPECT_EQ(added, &a[1]);
    EXPECT_EQ(a.Count(), 4u);
    EXPECT_EQ(a.Capacity(), 4u);
    EXPECT_EQ(Join(a), "a,,,,");
    // Appending nothing allocates nothing and returns end().
    EXPECT_EQ(a.AppendDefault(0), a.end());
    // A count that cannot be allocated throws std::bad_alloc and leaves the array at 4 elements.
    EXPECT_THROW(a.AppendDefault(UINT32_MAX), std::bad_alloc);
    EXPECT_EQ(a.Count(), 4u);

    a.Reserve(2); // never shrinks
    EXPECT_EQ(a.Capacity(), 4u);
    a.Reserve(6);
    EXPECT_EQ(a.Capacity(), 6u);
    // Keeps the buffer address to show that elements 5 and 6 fit into the reserved room without
    // moving.
    const ZoString* storage = a.begin();
    a.PushBack("e");
    a.AppendDefault(1)->Append("f");
    EXPECT_EQ(a.begin(), storage); // the reserved room took them in place
    a.PushBack("g");
    // The seventh element goes past the reserve of 6, and growth is again exactly one slot.
    EXPECT_EQ(a.Capacity(), 7u);
    EXPECT_EQ(Join(a), "a,,,,e,f,g,");

    // Truncate drops the elements from index 5 on but keeps the capacity.
    a.Truncate(5);
    EXPECT_EQ(Join(a), "a,,,,e,");
    EXPECT_EQ(a.Capacity(), 7u);
}

// Copy construction and copy assignment duplicate each element, so edits to b and c never reach a.
// Clear releases the storage as well, leaving capacity 0.
TEST(ZoArray, CopiesAreDeep) {
    ZoArray<ZoString> a;
    a.PushBack("x");
    ZoArray<ZoString> b(a);
    b[0].Append('y');
    ZoArray<ZoString> c;
    c = b;
    c.PushBack("z");
    EXPECT_EQ(Join(a), "x,");
    EXPECT_EQ(Join(b), "xy,");
    EXPECT_EQ(Join(c), "xy,z,");
    c.Clear();
    EXPECT_EQ(c.Count(), 0u);
    EXPECT_EQ(c.Capacity(), 0u);
}

// Entries stay in insertion order with duplicate keys kept: iteration yields b, a, b. Find returns
// the first match and Last the newest entry. A missing key gives nullptr from Get and End() from
// Find.
TEST(ZoMap, KeepsInsertionOrderAndDuplicates) {
    int one = 1, two = 2, three = 3;
    ZoMap<ZoString, int*> map;
    map.Insert("b", &one);
    map.Insert("a", &two);
    map.Insert("b", &three);
    std::string order;
    for (auto& entry : map)
        order += entry.key.CStr();
    EXPECT_EQ(order, "bab");
    EXPECT_EQ(map.Find("b").Value(), &one);
    EXPECT_EQ(map.Last().Value(), &three);
    EXPECT_EQ(map.Get("missing"), nullptr);
    EXPECT_EQ(map.Find("missing"), map.End());

    // End() can be stepped back to reach the last entry.
    auto back = map.End();
    --back;
    EXPECT_EQ(back->value, &three);

    // Removing the first "b" makes the later duplicate the one Find returns.
    map.Remove(map.Find("b"));
    EXPECT_EQ(map.Find("b").Value(), &three);
    EXPECT_EQ(map.Count(), 2u);
    // The copy keeps its two entries after the original is cleared.
    ZoMap<ZoString, int*> copy(map);
    map.Clear();
    EXPECT_EQ(map.Begin(), map.End());
    EXPECT_EQ(map.Last(), map.End());
    EXPECT_EQ(copy.Count(), 2u);
    EXPECT_EQ(copy.Get("a"), &two);
}

// Every ZoIntrusivePtr copy adds one to refcount, including copies stored in a ZoArray and one
// pushed from the array's own element. When all four holders go out of scope, the resource is
// released exactly once.
TEST(ZoIntrusivePtr, CountsHoldersAndReleasesOnce) {
    int destroyed = 0;
    Counted* resource = new Counted(&destroyed);
    {
        ZoIntrusivePtr<Counted> first(resource);
        EXPECT_EQ(resource->refcount, 1u);
        ZoIntrusivePtr<Counted> second(first);
        EXPECT_EQ(resource->refcount, 2u);
        ZoArray<ZoIntrusivePtr<Counted>> many;
        many.PushBack(first);
        many.PushBack(many[0]);
        EXPECT_EQ(resource->refcount, 4u);
    }
    EXPECT_EQ(destroyed, 1);
}

// Assigning the pointer its own raw pointer, or itself, must not drop the count to zero on the
// way. Assigning a new object releases the old one, and Reset releases the last one and makes the
// pointer test false.
TEST(ZoIntrusivePtr, SelfAssignmentKeepsTheResource) {
    int destroyed = 0;
    ZoIntrusivePtr<Counted> p(new Counted(&destroyed));
    p = p.Get();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(p->refcount, 1u);
    ZoIntrusivePtr<Counted>& alias = p;
    p = alias;
    EXPECT_EQ(destroyed, 0);
    p = new Counted(&destroyed);
    EXPECT_EQ(destroyed, 1);
    p.Reset();
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(p);
}

// Instance builds the object on its first call and returns that same object afterwards;
// DestroyInstance clears it, so HasInstance is false again.
TEST(ZoSingleton, CreatesOnFirstUseOnly) {
    EXPECT_FALSE(Lonely::HasInstance());
    Lonely* first = Lonely::Instance();
    EXPECT_EQ(Lonely::Instance(), first);
    EXPECT_EQ(Lonely::constructed, 1);
    Lonely::DestroyInstance();
    EXPECT_FALSE(Lonely::HasInstance());
}
