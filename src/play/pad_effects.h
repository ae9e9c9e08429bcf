#pragma once

#include <string>

// How a pad's controls answer a press: the sound, and a flicker of something on the close-up.

void PlayPushBtn_Blink(int button, const std::string& sound);
void PlayPushBtn_Shrink(int button, const std::string& sound);
void PlayPushBtnByBlink(const std::string& picture, const std::string& sound);
void PlayPushBtnByShrink(const std::string& picture, const std::string& sound);
void PlayPushBtnFt_Shrink(const std::string& label, const std::string& sound);
/// Shows the picture's pressed twin, whose key ends in 1 instead of 0, for a moment.
void PlayPushBtnReplace(const std::string& picture, const std::string& sound);
