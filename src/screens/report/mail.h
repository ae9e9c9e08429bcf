#pragma once

#include <string>

#include "engine/routine.h"

namespace KQD {

inline constexpr const char* problemReport = "不具合";
inline constexpr const char* questionnaire = "アンケート";

/// The preference that holds what the player last wrote in the report form.
inline constexpr const char* userDescriptionKey = "BugReport_UserDescription";

/// Hands a mail with the player's words, facts about the device and the end of the log to the mail app. The
/// game itself sends nothing.
void OpenMail(const std::string& tagName);

/// Looks up the player's country, which is "Unknown" after any failure. `country` must outlive the routine.
engine::Routine GetCountryAsync(std::string* country);

}  // namespace KQD
