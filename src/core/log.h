#pragma once

#include <string>

/// The game's log: the console at once, and "GameLog.txt" in chunks. The report mail quotes the file.
/// Whatever a chunk still holds back is written when the game pauses or quits, and before the mail reads it.
namespace KQ_Debug {

/// Drops the lines of `Log`; warnings and errors stay.
inline bool isSimpleLog = false;

/// Deletes the previous run's file. Runs once, before the first scene.
void Init();

void Log(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);

/// Writes the lines held back for the next chunk, so that the file ends with the newest line.
void Flush();

std::string logPath();
/// The local date and time as every line carries it.
std::string timeStamp();
/// A file that cannot be written is reported once, and never stops the game.
void appendToFile(const std::string& text);

}  // namespace KQ_Debug
