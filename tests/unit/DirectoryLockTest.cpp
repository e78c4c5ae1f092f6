/*
 * Takes the same directory with two locks in one process, and checks that the second succeeds only
 * after the first is released.
 */
#include <gtest/gtest.h>

#include "core/DirectoryLock.h"
#include "support/TestShop.h"

namespace ct {
namespace {

TEST(DirectoryLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  test::TempDir dir;
  DirectoryLock first;
  ASSERT_TRUE(first.Acquire(dir.path()));
  DirectoryLock second;
  EXPECT_FALSE(second.Acquire(dir.path()));
  first.Release();
  EXPECT_TRUE(second.Acquire(dir.path()));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));  // nothing written there
}

}  // namespace
}  // namespace ct
