/*
 * Checks the test support helpers: ScopedHome points HOME at its own folder while it lives and
 * then restores the earlier value, and TempDir writes and reads files in subfolders.
 */
#include <gtest/gtest.h>

#include "support/TempDir.h"

#include <cstdlib>

TEST(TestSupport, ScopedHomeRedirectsHome) {
    std::string before = getenv("HOME") ? getenv("HOME") : "";
    {
        zotest::ScopedHome home;
        EXPECT_EQ(home.Path(), getenv("HOME"));
        zotest::TempDir dir;
        dir.WriteFile("a/b.txt", "xyz");
        EXPECT_EQ(dir.ReadFile("a/b.txt"), "xyz");
    }
    EXPECT_EQ(before, getenv("HOME") ? getenv("HOME") : "");
}
