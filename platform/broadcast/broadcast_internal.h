// Helpers shared by the encoders of this library; not part of its interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace broadcast::detail {

// Unicode code points of a UTF-8 text; every byte that does not start a valid sequence
// yields U+FFFD, so broken input still gives one (replaced) character per bad byte.
std::vector<char32_t> decodeUtf8(const std::string& utf8);

} // namespace broadcast::detail
