/*
 * Checks the circuit pictures compiled into the question bank, both as bitmap files and against
 * the pictures on disk. Each row of the table drives the two parameterised tests: one decodes the
 * header fields by hand and compares them with the stated size, the other compares the bytes with
 * the file in VOLTQUIZ_FIGURES_DIR. A separate test walks the whole bank, so a figure that turns
 * up on a page without a row is noticed too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "test_support/table_rows.h"
#include "voltquiz/core/question_bank.h"

namespace {

using test_support::PrintTo;

// Reads from the last byte of the field down to the first, so the byte at the lowest offset ends
// up least significant: 36 00 00 00 (hex) gives 54. It checks no bounds, and a width above 4 would
// shift the high bytes out of the result.
std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset,
                           std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;) {
        value = (value << 8) | bytes[offset + i];
    }
    return value;
}

struct FigureRow {
    std::string Name;
    std::size_t Page;
    const char* FileName;
    int Width;
    int Height;
};

const FigureRow kFigureRows[] = {
    {"Page1", 1, "page1.bmp", 149, 109},
    {"Page4", 4, "page4.bmp", 149, 106},
};

class FigureTest : public testing::TestWithParam<FigureRow> {
protected:
    const CircuitFigure& Figure() const {
        return QuestionBank()[GetParam().Page - 1].Figure.value();
    }
};

// The window hands these bytes to an image decoder, so they must be a complete file that it can
// read: uncompressed 24-bit pixels behind a BITMAPINFOHEADER, nothing cut short.
TEST_P(FigureTest, IsCompleteUncompressed24BitBitmapOfStatedSize) {
    const FigureRow& row = GetParam();
    const std::span<const std::uint8_t> bytes = Figure().BitmapBytes;
    constexpr std::size_t kHeadersSize = 14 + 40;
    // Fatal, because the fixed offsets read below reach up to byte 33 and would run past the end
    // of a shorter span.
    ASSERT_GE(bytes.size(), kHeadersSize);

    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(LittleEndian(bytes, 2, 4), bytes.size()) << "file size field";
    EXPECT_EQ(LittleEndian(bytes, 14, 4), 40u) << "BITMAPINFOHEADER";
    const auto width = static_cast<std::int32_t>(LittleEndian(bytes, 18, 4));
    // Read as signed: a top-down bitmap stores its height as a negative number.
    const auto height = static_cast<std::int32_t>(LittleEndian(bytes, 22, 4));
    EXPECT_EQ(width, row.Width);
    // Bottom-up and top-down rows are both valid; only the row count matters.
    EXPECT_EQ(std::abs(height), row.Height);
    EXPECT_EQ(LittleEndian(bytes, 26, 2), 1u) << "planes";
    EXPECT_EQ(LittleEndian(bytes, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(LittleEndian(bytes, 30, 4), 0u) << "BI_RGB";

    // Bitmap rows are padded to a multiple of 4 bytes: 149 pixels take 447 bytes, and (447 + 3) /
    // 4 * 4 gives 448.
    const std::size_t rowStride = (static_cast<std::size_t>(row.Width) * 3 + 3) / 4 * 4;
    const std::size_t pixelsOffset = LittleEndian(bytes, 10, 4);
    EXPECT_GE(pixelsOffset, kHeadersSize);
    EXPECT_LE(pixelsOffset + rowStride * static_cast<std::size_t>(row.Height), bytes.size());

    EXPECT_EQ(Figure().Width, row.Width);
    EXPECT_EQ(Figure().Height, row.Height);
}

TEST_P(FigureTest, EmbeddedBytesEqualCommittedPicture) {
    std::ifstream file(std::string(VOLTQUIZ_FIGURES_DIR "/") + GetParam().FileName,
                       std::ios::binary);
    ASSERT_TRUE(file) << GetParam().FileName;
    const std::vector<std::uint8_t> committed{std::istreambuf_iterator<char>(file), {}};
    const std::span<const std::uint8_t> embedded = Figure().BitmapBytes;
    // The form with both end iterators also compares lengths, so a picture that is merely a prefix
    // of the other fails.
    EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), committed.begin(), committed.end()));
}

INSTANTIATE_TEST_SUITE_P(Figures, FigureTest, testing::ValuesIn(kFigureRows),
                         test_support::RowName());

TEST(FigurePlacementTest, OnlyPagesOneAndFourCarryAFigure) {
    const auto& bank = QuestionBank();
    for (std::size_t page = 1; page <= bank.size(); ++page) {
        EXPECT_EQ(bank[page - 1].Figure.has_value(), page == 1 || page == 4) << "page " << page;
    }
}

}  // namespace
