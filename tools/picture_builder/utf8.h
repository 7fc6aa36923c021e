#pragma once
// UTF-8, the encoding of picture sources, so that block and line characters
// can be drawn in them as they look.
#include <optional>
#include <string>
#include <string_view>

namespace picture_builder {

// The code points of the text, or nothing if it is not well-formed UTF-8
// (overlong forms, surrogates and truncated sequences included).
std::optional<std::u32string> decodeUtf8(std::string_view text);

}  // namespace picture_builder
