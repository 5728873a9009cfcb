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

// The MOT header of a slideshow picture (EN 301 234): header core with BodySize,
// HeaderSize, ContentType 2 and `contentSubType`, then TriggerTime "Now" and ContentName.
// The name goes out in EBU Latin (character set 0x0) when it is plain ASCII that reads the
// same there, otherwise in UTF-8 (0xF), so receivers can use non-ASCII names as file names.
std::vector<uint8_t> motHeader(size_t bodySize, int contentSubType, const std::string& contentName);

} // namespace broadcast::detail
