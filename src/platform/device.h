#pragma once

#include <string>

namespace platform::device {

std::string operatingSystem();
std::string name();
std::string model();
std::string processor();
int memoryMegabytes();

// From the locale variables: a two-letter code such as "ja", except that Chinese with a script or a region
// is "zh_cn" or "zh_tw" by its script. It is "en" when no language is set.
std::string language();
// The English name of the locale's region, or "Unknown".
std::string regionName();

// A dotted number such as "1.0.0", and the same as one integer that grows with each release.
std::string appVersion();
int appVersionCode();

}  // namespace platform::device
