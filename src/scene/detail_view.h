#pragma once

#include <string>
#include <string_view>

namespace KQ_4Ga_Detail {

/// Does whatever the tag stands for: a room move, its view group's script, or its row of table `detail`.
/// Scripts, rows and events may call this again while a build is under way.
void makeDetailView(const std::string& tag);

/// Clears the close-up and builds the tag's, now and again a moment later.
void DestroyAndMakeDetailView(const std::string& tag);
void RemoveDetailBack();

/// The message box, for as long as a short remark takes to read.
void showTextShortTime(const std::string& text);

/// The key of the tag's view group: its three leading digits, else its two, else the whole tag.
std::string_view getPrefix(std::string_view tag);
bool IsDigits(std::string_view text);

}  // namespace KQ_4Ga_Detail
