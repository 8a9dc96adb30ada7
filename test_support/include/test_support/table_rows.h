#pragma once
// Rows of a test's case table that carry a Name: gtest prints a row by it and
// names each instance after it. A test file brings PrintTo into the namespace
// of its rows (`using test_support::PrintTo;`), where gtest looks for it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace test_support {

template <class Row>
concept NamedRow = requires(const Row& row) { std::string_view(row.Name); };

template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.Name;
}

// The instance-name generator of INSTANTIATE_TEST_SUITE_P for such a table.
struct RowName {
    template <NamedRow Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return std::string(row.param.Name);
    }
};

}  // namespace test_support
