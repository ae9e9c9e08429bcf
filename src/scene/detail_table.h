#pragma once

#include <string>

namespace KQ_4Ga_DetailSql {

/// Builds the view, or performs the action, that the tag's row of table `detail` describes. False when the
/// table has no row for the tag.
bool DetailSCRIPT(const std::string& tag);

}  // namespace KQ_4Ga_DetailSql
