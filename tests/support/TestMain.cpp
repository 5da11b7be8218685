// Shared test entry point: quiet logs, no sound device.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    eng::log::setStderrLevel(eng::LogLevel::Error);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
