/*
 * Finds one string setting by name in a block of XSETTINGS bytes. The reader walks the records in
 * order, and each must be consumed whole, wanted or not, to reach the next. A read past the end
 * makes the reader fail for good, so one check per record is enough to stop a false count.
 */
#include "contrast/xsettings.h"

#include <cstddef>

namespace forms {
namespace {

// Reads the property front to back; any read past its end fails them all.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, bool bigEndian)
        : bytes_(bytes), bigEndian_(bigEndian) {}

    bool Ok() const { return ok_; }
    bool Skip(std::size_t count) {
        // Compared with what is left, as at_ + count could wrap for a huge count.
        if (!ok_ || bytes_.size() - at_ < count) {
            ok_ = false;
            return false;
        }
        at_ += count;
        return true;
    }
    std::uint32_t Number(std::size_t size) {
        const std::size_t from = at_;
        if (!Skip(size)) {
            return 0;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            // Takes the most significant byte first: bytes 01 02 give 0x0102 when big-endian and
            // 0x0201 otherwise.
            const std::size_t index = bigEndian_ ? from + i : from + size - 1 - i;
            value = (value << 8U) | bytes_[index];
        }
        return value;
    }
    // A length of 5 also skips 3 bytes of padding, a length of 8 none. The view points into the
    // property's bytes and must not outlive them.
    std::string_view Text(std::size_t length) {
        const std::size_t from = at_;
        // Every text is padded to four bytes.
        if (!Skip(length) || !Skip((4 - length % 4) % 4)) {
            return {};
        }
        return {reinterpret_cast<const char*>(bytes_.data() + from), length};
    }

private:
    std::span<const std::uint8_t> bytes_;
    bool bigEndian_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

enum : std::uint8_t { kInteger = 0, kString = 1, kColour = 2 };

}  // namespace

std::optional<std::string> XsettingsString(std::span<const std::uint8_t> property,
                                           std::string_view name) {
    if (property.empty() || property[0] > 1) {
        return std::nullopt;
    }
    Reader reader(property, property[0] == 1);
    reader.Skip(4);    // byte order and padding
    reader.Number(4);  // serial
    const std::uint32_t count = reader.Number(4);
    for (std::uint32_t i = 0; i < count && reader.Ok(); ++i) {
        const std::uint32_t type = reader.Number(1);
        reader.Skip(1);
        const std::string_view settingName = reader.Text(reader.Number(2));
        reader.Number(4);  // last change
        switch (type) {
            case kInteger:
                reader.Number(4);
                break;
            case kString: {
                const std::string_view value = reader.Text(reader.Number(4));
                // A failed read yields empty texts, which would match an empty name if Ok were not
                // asked first.
                if (reader.Ok() && settingName == name) {
                    return std::string(value);
                }
                break;
            }
            case kColour:
                reader.Skip(8);
                break;
            default:
                // The value's size is unknown here, so the next record can't be found.
                return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace forms
