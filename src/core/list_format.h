#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A list of texts as an MS-NRBF stream: one class record with the members `_items`, `_size` and
/// `_version`, followed by the array of texts.
namespace list_format {

/// The whole memory buffer the stream was written into, with the zero bytes after its end.
std::string write(const std::vector<std::string>& list);

/// Empty for anything but a well-formed list of texts. The format can describe arbitrary objects; this
/// reader makes none of them, and trusts no length that the input does not back with bytes.
std::optional<std::vector<std::string>> read(std::string_view bytes);

}  // namespace list_format
