// User text put between fixed words is isolated so that nothing in it can
// reorder them: it can neither close the isolate early nor leave it open.

#include <gtest/gtest.h>

#include <string>

#include "forms/text_direction.h"

namespace {

struct IsolateCase {
    const char* Name;
    std::string Text;
    std::string Isolated;
};

const std::string kFsi = "\u2068";
const std::string kLri = "\u2066";
const std::string kRli = "\u2067";
const std::string kPdi = "\u2069";

TEST(Isolated, WrapsTheTextAndBalancesItsIsolates) {
    const IsolateCase cases[] = {
        {"Plain", "abc", kFsi + "abc" + kPdi},
        {"Empty", "", kFsi + kPdi},
        {"RightToLeftOverride", "\u202E12", kFsi + "\u202E12" + kPdi},
        {"BalancedIsolateInside", kLri + "a" + kPdi, kFsi + kLri + "a" + kPdi + kPdi},
        {"IsolateLeftOpen", kRli + "a", kFsi + kRli + "a" + kPdi + kPdi},
        {"ClosingWithoutOpening", "a" + kPdi + "b", kFsi + kFsi + "a" + kPdi + "b" + kPdi},
        {"ClosingThenOpening", kPdi + kRli, kFsi + kFsi + kPdi + kRli + kPdi + kPdi},
    };
    for (const IsolateCase& row : cases) {
        EXPECT_EQ(forms::Isolated(row.Text), row.Isolated) << row.Name;
    }
}

}  // namespace
