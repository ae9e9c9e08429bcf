#pragma once

#include <functional>
#include <string>

// The preference store as the game uses it. A flag is an integer preference: 1 is yes, 0 or absent is no.
namespace KQD {

int itKey(const std::string& key);
std::string strKey(const std::string& key);
float floatKey(const std::string& key);
bool Yes(const std::string& key);
bool No(const std::string& key);

/// The one writer of progress flags. It reports the first setting of a progress step, and the milestones.
void setIt(const std::string& key, int value);
inline void set(const std::string& flag) {
    setIt(flag, 1);
}
void setStr(const std::string& key, const std::string& value);
void setFloat(const std::string& key, float value);

/// Receives what `setIt` reports. Analytics installs itself here.
inline std::function<void(const std::string& content)> progressListener;
/// Hears of every flag and item that is asked about, which lets the content check walk each branch of a view.
inline std::function<void(const std::string& key)> questionListener;

// The touch lock is one flag, not a counter: the first EnableTouch lifts it.

bool IsTouchDisabled();
void DisableTouch();
void EnableTouch();
void delayDisableTouch(double seconds);
/// Lifts the lock a tenth of a second later than asked, so that steps due at that moment come first.
void delayEnableTouch(double seconds);

}  // namespace KQD
