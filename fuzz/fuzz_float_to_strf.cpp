// Eight bytes as a finite double: FloatToStrF shows it in the result form, rounded
// to its kept places, and the text reads back to the same text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/shown_number.h"
#include "wirecalc/core/float_to_strf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    if (size != sizeof value) {
        return -1;  // keeps other lengths out of the corpus
    }
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) {
        return -1;
    }
    CheckShownNumber(value, FloatToStrF(value, 4, 2));
    return 0;
}
