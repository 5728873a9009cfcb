// Texts encoded into the two character sets of broadcasts: the EBU Latin based repertoire of
// DAB labels and the basic RDS code table. The tables are the radio's own decoder tables, so
// that what the stand-in sends and what the radio reads can never drift apart.
#include "broadcast.h"
#include "broadcast_internal.h"
#include "decoders/charactertables.h"

#include <unordered_map>

namespace broadcast {
namespace {

using ReverseTable = std::unordered_map<char32_t, uint8_t>;

// Maps each character back to its code. Code 0 and table entries of 0 are skipped. Codes are
// visited in ascending order and emplace keeps an existing key, so when two codes show the same
// character the lower code wins.
ReverseTable reverseOf(const uint16_t (&table)[256])
{
    ReverseTable reverse;
    for (int code = 1; code < 256; ++code) {
        if (table[code] != 0)
            reverse.emplace(table[code], static_cast<uint8_t>(code));
    }
    return reverse;
}

// Produces one byte per decoded code point. A character that has no entry in the table becomes a
// space (0x20).
std::vector<uint8_t> encodeWith(const ReverseTable& reverse, const std::string& utf8)
{
    std::vector<uint8_t> bytes;
    // A code point takes at least one UTF-8 byte, so the input size is an upper bound on the
    // output size.
    bytes.reserve(utf8.size());
    for (char32_t character : detail::decodeUtf8(utf8)) {
        auto found = reverse.find(character);
        bytes.push_back(found != reverse.end() ? found->second : 0x20);
    }
    return bytes;
}

} // namespace

std::vector<uint8_t> encodeEbuLatin(const std::string& utf8)
{
    // The static map is built once, on the first call, and reused by every later call.
    static const ReverseTable reverse = reverseOf(ebuLatinToUnicode);
    return encodeWith(reverse, utf8);
}

std::vector<uint8_t> encodeRdsText(const std::string& utf8)
{
    static const ReverseTable reverse = reverseOf(rdsBasicCharset);
    return encodeWith(reverse, utf8);
}

namespace detail {

std::vector<char32_t> decodeUtf8(const std::string& utf8)
{
    std::vector<char32_t> characters;
    characters.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int continuation = 0;
        char32_t value = lead;
        char32_t minimum = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuation = 1; value = lead & 0x1F; minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuation = 2; value = lead & 0x0F; minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuation = 3; value = lead & 0x07; minimum = 0x10000;
        } else if (lead >= 0x80) {
            characters.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The whole sequence must fit in the string. For example, a lone trailing 0xE2 with
        // nothing after it fails this test.
        bool valid = i + continuation < utf8.size();
        for (int k = 1; valid && k <= continuation; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            value = (value << 6) | (next & 0x3F);
        }
        // Rejects overlong forms, values above U+10FFFF and surrogates. For example, E0 80 80
        // decodes to 0, which is below 0x800.
        if (valid && continuation && (value < minimum || value > 0x10FFFF
                                      || (value >= 0xD800 && value <= 0xDFFF)))
            valid = false;
        // Only the lead byte is consumed, so the bytes after it are read again. For example, E2 41
        // yields U+FFFD and then 'A'.
        if (!valid) {
            characters.push_back(0xFFFD);
            ++i;
            continue;
        }
        characters.push_back(value);
        i += continuation + 1;
    }
    return characters;
}

} // namespace detail
} // namespace broadcast
