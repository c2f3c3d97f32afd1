// The lock that keeps two runs off the same save slots: held until its holder ends, and no file made
// where there is no data folder.

#include "portal/device/InstanceLock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

using portal::device::InstanceLock;

TEST(InstanceLock, OneHolderAtATimeUntilItEnds)
{
    const auto folder = std::filesystem::temp_directory_path() / ("lock-" + std::to_string(::getpid()));
    auto first = std::make_unique<InstanceLock>();
    InstanceLock second;
    EXPECT_TRUE(first->acquire(folder)) << "the folder is made when it is missing";
    EXPECT_TRUE(first->acquire(folder)) << "asking again keeps it";
    EXPECT_FALSE(second.acquire(folder));
    first.reset();
    EXPECT_TRUE(second.acquire(folder));
    std::filesystem::remove_all(folder);
}

TEST(InstanceLock, NoDataFolderRefusesNothingAndMakesNoFile)
{
    InstanceLock lock;
    EXPECT_TRUE(lock.acquire({}));
    EXPECT_FALSE(std::filesystem::exists(InstanceLock::kFileName));
}
