#pragma once

#include <string>

#include "engine/component.h"

namespace KQ_Analytics {

/// Starts the dependency check, whose result is only logged. Events may be posted before it has finished.
void Start();

void PostLog(const std::string& content);

}  // namespace KQ_Analytics

class KQ_BeaconInit : public engine::Component {
    void wake() override { KQ_Analytics::Start(); }
};
