// StrToFloat and FloatToStrF beside the library conversions they build on, on the
// same numbers (the library reads them written with a point).
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "wirecalc/core/float_to_strf.h"
#include "wirecalc/core/str_to_float.h"

namespace {

// One number in two spellings, since std::from_chars accepts only a point as the decimal
// separator, whatever the locale.
struct Sample {
    const char* withComma;
    const char* withPoint;
};

// The benchmarks index this table with their range argument and no bounds check, so the DenseRange
// limits below have to follow its length.
const std::vector<Sample> kSamples{
    {"0,017", "0.017"},
    {"12345", "12345"},
    {"1,5e100", "1.5e100"},
    {"3,1415926535897932384626433832795028841971", "3.1415926535897932384626433832795028841971"},
};

struct Value {
    double value;
    const char* label;
};

// With precision 4 and 2 decimals these reach different branches of FloatToStrF: 12345 becomes
// "1,235E04", while 0.125 stays in fixed form as "0,13".
const std::vector<Value> kValues{
    {0.017, "0.017"}, {12345, "12345"}, {1.5e100, "1.5e100"}, {10 * 0.5 / 0.017, "294.1..."},
    {0.125, "0.125"},
};

void BM_StrToFloat(benchmark::State& state) {
    // Copied before the loop, so that only the conversion is timed.
    const std::string text = kSamples[static_cast<std::size_t>(state.range(0))].withComma;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StrToFloat(text));
    }
    state.SetLabel(text);
}

void BM_FromChars(benchmark::State& state) {
    const std::string text = kSamples[static_cast<std::size_t>(state.range(0))].withPoint;
    for (auto _ : state) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
    }
    state.SetLabel(text);
}

void BM_FloatToStrF(benchmark::State& state) {
    const Value& sample = kValues[static_cast<std::size_t>(state.range(0))];
    double value = sample.value;
    for (auto _ : state) {
        // Makes the compiler treat the input as possibly changed, so it cannot compute the
        // conversion once and reuse it.
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(FloatToStrF(value, 4, 2));
    }
    state.SetLabel(sample.label);
}

// 17 digits after the point make 18 significant ones, the same conversion FloatToStrF starts from;
// the difference in time is the cost of its own rounding and layout.
void BM_ToCharsScientific17(benchmark::State& state) {
    const Value& sample = kValues[static_cast<std::size_t>(state.range(0))];
    double value = sample.value;
    for (auto _ : state) {
        char text[32];
        benchmark::DoNotOptimize(value);
        // A non-const lvalue: newer Google Benchmark deprecates the const form.
        char* end =
            std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 17).ptr;
        benchmark::DoNotOptimize(end);
        // Together with the escaped end pointer, this keeps the writes into text from being
        // dropped as unused.
        benchmark::ClobberMemory();
    }
    state.SetLabel(sample.label);
}

BENCHMARK(BM_StrToFloat)->DenseRange(0, 3);
BENCHMARK(BM_FromChars)->DenseRange(0, 3);
BENCHMARK(BM_FloatToStrF)->DenseRange(0, 4);
BENCHMARK(BM_ToCharsScientific17)->DenseRange(0, 4);

}  // namespace
