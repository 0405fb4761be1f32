#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"

namespace test {

/// A player with a fresh data folder. Whatever a journey does, the game must log no exception.
class Journey : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(player.Exceptions(), testing::IsEmpty()); }

    Driver player;
};

}  // namespace test
