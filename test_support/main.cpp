/*
 * Runs the gtest tests linked into the program.
 */
#include <gtest/gtest.h>

#include "test_support/crash_report.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Must precede the tests to report their crashes.
    test_support::InstallCrashReport();
    return RUN_ALL_TESTS();
}
