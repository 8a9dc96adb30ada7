#pragma once
// A test program that crashes says so before it dies: the signal, the test
// that was running and a backtrace, on standard error, then the signal goes
// on to what handled it before (a sanitizer's report, or the default death).

namespace test_support {

// Call once in main, after gtest has been initialised.
void InstallCrashReport();

}  // namespace test_support
