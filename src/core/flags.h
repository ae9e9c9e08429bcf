#pragma once

#include <functional>
#include <string>

// The preference store as the game uses it. A flag is an integer preference: 1 is yes, 0 or absent is no.
namespace KQD {

/// Every flag read goes through here, in the caller's own code (Yes and No are inline), so that the content
/// check can stand in for it when it is linked and hear each flag that a view asks about.
int itKey(const std::string& key);
std::string strKey(const std::string& key);
float floatKey(const std::string& key);
inline bool Yes(const std::string& key) {
    return itKey(key) == 1;
}
inline bool No(const std::string& key) {
    return itKey(key) == 0;
}

/// The one writer of progress flags. It reports the first setting of a progress step, and the milestones.
void setIt(const std::string& key, int value);
inline void set(const std::string& flag) {
    setIt(flag, 1);
}
void setStr(const std::string& key, const std::string& value);
void setFloat(const std::string& key, float value);

/// Receives what `setIt` reports. Analytics installs itself here.
inline std::function<void(const std::string& content)> progressListener;

// The touch lock is one flag, not a counter: the first EnableTouch lifts it.

bool IsTouchDisabled();
void DisableTouch();
void EnableTouch();
void delayDisableTouch(double seconds);
/// Lifts the lock a tenth of a second later than asked, so that steps due at that moment come first.
void delayEnableTouch(double seconds);

}  // namespace KQD
