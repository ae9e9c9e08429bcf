/*
 * Gathers the registration functions of the core, ad, game and screen code into one call, which
 * start-up makes before loading any scene.
 */
#include "app/components.h"

#include "ads/components.h"
#include "core/components.h"
#include "scene/game_scene.h"
#include "screens/components.h"
#include "screens/help/coins.h"
#include "screens/help/hints.h"

namespace app {

void registerComponents() {
    registerCoreComponents();
    registerAdComponents();
    registerGameComponents();
    registerScreenComponents();
    registerHintScreens();
    registerCoinScreens();
}

}  // namespace app
