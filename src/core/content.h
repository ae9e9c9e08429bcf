#pragma once

#include <optional>
#include <string>
#include <vector>

/// The gateway to the read-only content database. Values are always bound, and a column is accepted only if
/// its table has it, because tags and the language come from the save file.
namespace KQ_DB {

/// One column of the first matching row. A NULL cell, a missing row and a failed statement all give nothing.
using Cell = std::optional<std::string>;

/// Throws `platform::Error` when the file is no database.
void Open(const std::string& path);

Cell GetStringFromDetail(const std::string& selectName, const std::string& tagName);
Cell GetStringFromGetItem(const std::string& selectName, const std::string& tagName);
Cell GetStringFromRevert(const std::string& selectName, const std::string& tagName);
Cell GetStringFromRevertMain(const std::string& selectName, const std::string& tagName);
/// `flag` is "NoSelect" for the row without a selected item, "YesSelect" for that of the current selection,
/// and anything else for any row. Item columns come back as item ids.
Cell GetStringFromItemChange(const std::string& selectName, const std::string& tagName,
                             const std::string& flag);

// Hints and answers of the saved stage.
Cell GetStringFromHint(const std::string& selectName, int itNum);
Cell GetStringFromHintFlag(const std::string& selectName, const std::string& stFlag);
Cell GetStringFromAnswer(const std::string& selectName, int itNum, int subNumber);
/// One entry for each sub-answer of the step.
std::vector<Cell> GetAnswers(int STAGE, int itFlag);
/// The flags that complete the stage's steps, in order.
std::vector<Cell> GetHintFlags(int STAGE);

/// One edge ("x0", "y0", "x1" or "y1") of a picture's hot spot.
Cell GetStringFromSpot(const std::string& selectName, const std::string& picture, const std::string& name);
Cell GetSolution(const std::string& pad);

// Screen texts in the player's language. A text without a translation is logged and comes back empty.
std::string GetLocalizedString(const std::string& column, const std::string& keyword);
std::string localizeText(const std::string& japanese);
std::string localizeTextFrKey(const std::string& key);
std::string locTextFrEn(const std::string& english);

}  // namespace KQ_DB
