/*
 * Reports a fatal signal on standard error, with the test it struck in and a backtrace, then hands
 * the signal back to its earlier handler. InstallCrashReport saves those handlers and adds a
 * listener, which keeps the current test's name in a static buffer for OnCrash to read.
 */
#include "test_support/crash_report.h"

#include <execinfo.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace test_support {
namespace {

struct Watched {
    int Signal;
    const char* Name;
};
constexpr std::array<Watched, 5> kSignals{{{SIGSEGV, "a segmentation fault (SIGSEGV)"},
                                           {SIGABRT, "an abort (SIGABRT)"},
                                           {SIGFPE, "an arithmetic fault (SIGFPE)"},
                                           {SIGILL, "an illegal instruction (SIGILL)"},
                                           {SIGBUS, "a bus error (SIGBUS)"}}};

// Written when a test starts and read by the handler, which may not allocate.
char running[512] = "none (before the first test)";
std::array<struct sigaction, kSignals.size()> before{};

void Say(const char* text) {
    const ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    static_cast<void>(ignored);
}

void Note(const char* what) {
    // At most 511 bytes are copied, so the last byte stays zero and a longer name is cut but still
    // terminated.
    std::strncpy(running, what, sizeof running - 1);
}

void OnCrash(int signal) {
    std::size_t which = 0;
    // Stops at the last entry even without a match, so the index stays valid: SIGFPE gives 2,
    // SIGBUS 4.
    while (which + 1 < kSignals.size() && kSignals[which].Signal != signal) {
        ++which;
    }
    Say("\n*** ");
    Say(kSignals[which].Name);
    Say(" in the test ");
    Say(running);
    Say("; the calls that led there:\n");
    std::array<void*, 64> frames{};
    // Writes straight to the descriptor, where backtrace_symbols would allocate its result.
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), STDERR_FILENO);
    // Returning re-runs the fault (or abort raises again) under the earlier handler.
    sigaction(signal, &before[which], nullptr);
}

class RunningTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& test) override {
        Note((std::string(test.test_suite_name()) + "." + test.name()).c_str());
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        Note((std::string("none (after ") + test.test_suite_name() + "." + test.name() + ")")
                 .c_str());
    }
};

}  // namespace

// To be called once: a second call would save OnCrash as the earlier handler, and a re-run fault
// would be reported endlessly.
void InstallCrashReport() {
    // The first backtrace loads what it needs; a crash is no time to load it.
    std::array<void*, 1> warm{};
    backtrace(warm.data(), warm.size());
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction report{};
        report.sa_handler = OnCrash;
        sigemptyset(&report.sa_mask);
        sigaction(kSignals[i].Signal, &report, &before[i]);
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunningTest);
}

}  // namespace test_support
