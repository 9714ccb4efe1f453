// One copy of the console per user: the second lock on the folder is refused until the first
// is released.
#include "app/shell/single_instance.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

TEST(SingleInstance, SecondCopyIsRefusedWhileTheFirstRuns)
{
    QTemporaryDir folder;
    auto first = std::make_unique<TSingleInstance>(folder.path());
    ASSERT_TRUE(first->Acquired());
    EXPECT_FALSE(TSingleInstance(folder.path()).Acquired());
    first.reset();
    EXPECT_TRUE(TSingleInstance(folder.path()).Acquired());
}
