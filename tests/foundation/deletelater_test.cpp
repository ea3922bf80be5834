/*
 * Tests deferred deletion: DeleteLater queues ZoObject pointers, and FlushDeleteLater destroys
 * them in queue order. Tracked appends its name to the shared list from its destructor and can
 * queue another object from there, which shows that objects queued during a flush die in that same
 * flush. The fixture clears the list before each test and flushes after it, so no test leaves
 * queued objects for the next.
 */
#include <gtest/gtest.h>

#include "foundation/ZoDeleteLater.h"
#include "foundation/ZoObject.h"

#include <string>
#include <vector>

namespace {

// Shared by all Tracked destructors and cleared in SetUp.
std::vector<std::string> deleted;

// Records its deletion; may queue another object from its destructor.
class Tracked : public ZoObject {
public:
    explicit Tracked(std::string name, ZoObject* queueOnDeath = nullptr)
        : name(std::move(name)), queueOnDeath(queueOnDeath) {}
    ~Tracked() override {
        deleted.push_back(name);
        // Queues the follow-up object while a flush is running; a null pointer is not queued.
        DeleteLater(queueOnDeath);
    }

private:
    std::string name;
    ZoObject* queueOnDeath;
};

class DeleteLaterTest : public ::testing::Test {
protected:
    void SetUp() override { deleted.clear(); }
    void TearDown() override { FlushDeleteLater(); }
};

} // namespace

TEST_F(DeleteLaterTest, ObjectsLiveUntilTheFlushAndDieInQueueOrder) {
    DeleteLater(new Tracked("a"));
    DeleteLater(new Tracked("b"));
    // A null pointer is not queued, so the pending count stays at 2.
    DeleteLater(nullptr);
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(PendingDeleteLaterCount(), 2u);
    FlushDeleteLater();
    EXPECT_EQ(deleted, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(PendingDeleteLaterCount(), 0u);
}

TEST_F(DeleteLaterTest, ObjectsQueuedWhileFlushingDieInTheSameFlush) {
    DeleteLater(new Tracked("parent", new Tracked("child", new Tracked("grandchild"))));
    FlushDeleteLater();
    EXPECT_EQ(deleted, (std::vector<std::string>{"parent", "child", "grandchild"}));
}

// Queuing the same pointer twice still deletes it once, and a second flush finds nothing to do.
TEST_F(DeleteLaterTest, AnObjectQueuedTwiceIsDeletedOnce) {
    Tracked* twice = new Tracked("twice");
    DeleteLater(twice);
    DeleteLater(twice);
    FlushDeleteLater();
    EXPECT_EQ(deleted, (std::vector<std::string>{"twice"}));
    FlushDeleteLater();
    EXPECT_EQ(deleted.size(), 1u);
}
