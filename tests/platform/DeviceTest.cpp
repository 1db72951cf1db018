#include "platform/Device.h"

#include <gtest/gtest.h>

#include <fstream>

namespace cadence {
namespace {

TEST(DeviceTest, UniqueIdentifierIsTheMachineIdWhenThereIsOne) {
    const std::optional<std::string> id = Device::UniqueIdentifier();
    EXPECT_EQ(Device::UniqueIdentifier(), id);  // stable
    std::ifstream machineId("/etc/machine-id");
    std::string line;
    if (machineId && std::getline(machineId, line) && !line.empty()) {
        EXPECT_EQ(id, line);
    } else if (id) {
        EXPECT_FALSE(id->empty());
        EXPECT_EQ(id->find_first_of(" \t\r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace cadence
