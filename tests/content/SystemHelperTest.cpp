/*
 * Checks how the device identifier is formed and that the network identifier follows it until
 * replaced. Both are kept for the whole process, so the tests must leave them as they were.
 */
#include "content/SystemHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "platform/Device.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

TEST(SystemHelperTest, DeviceIdIsThePrefixedPlatformIdentifierComputedOnce) {
    // The capture starts before the identifier is first read, because an error is logged only
    // while it is computed.
    test::LogCapture log;
    const std::string& id = SystemHelper::deviceUniqueID();
    // Equal addresses show that both calls return one stored string.
    EXPECT_EQ(&SystemHelper::deviceUniqueID(), &id);

    std::optional<std::string> platform = Device::UniqueIdentifier();
    if (!platform) {
        EXPECT_EQ(id, "Default");
        EXPECT_EQ(log.errors(), std::vector<std::string>{
                                    "SG Can't not get DeviceID no unique device identifier"});
        return;
    }
    EXPECT_TRUE(log.all().empty());
    // Dashes go and letters are lowered, so "AB-12" would become "ANR_ab12".
    std::erase(*platform, '-');
    std::transform(platform->begin(), platform->end(), platform->begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(id, "ANR_" + *platform);
}

TEST(SystemHelperTest, NetworkIdFollowsDeviceIdUntilReplaced) {
    const std::string device = SystemHelper::deviceUniqueID();
    EXPECT_EQ(SystemHelper::deviceNetworkUniqueID(), device);
    SystemHelper::ChangeNetworkIdForTesting("ANR_tester");
    EXPECT_EQ(SystemHelper::deviceNetworkUniqueID(), "ANR_tester");
    EXPECT_EQ(SystemHelper::deviceUniqueID(), device);
    // Puts the device identifier back for later tests.
    SystemHelper::ChangeNetworkIdForTesting(device);
}

}  // namespace
}  // namespace cadence
