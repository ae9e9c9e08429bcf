#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace screens {

/// Two to four numbers. As vectors compare, 1.0.9 is older than 1.0.10, and 1.2 than 1.2.0.
using Version = std::vector<int>;

std::optional<Version> parseVersion(std::string_view dotted);

}  // namespace screens
