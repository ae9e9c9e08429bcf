#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ad_network.h"

/// The game's own ad network: it advertises the game, with the game's pictures, and talks to nobody. Its
/// layouts are in content/templates/house_ads.json. Like any network it answers from another thread.
namespace house {

std::unique_ptr<platform::AdNetwork> makeNetwork();

/// How a load turns out.
struct Fill {
    std::string error;  ///< Empty for success.
    double delay = 0;   ///< Seconds until the answer.
};

/// Decides the loads from now on, so that a test can make them fail or come late. By default all succeed.
void setFillPolicy(std::function<Fill(platform::AdFormat)> policy);

}  // namespace house
