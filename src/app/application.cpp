#include "app/application.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/analytics.h"
#include "app/components.h"
#include "core/flags.h"
#include "core/log.h"
#include "engine/scenes.h"
#include "platform/config.h"
#include "platform/error.h"
#include "platform/main_thread.h"
#include "platform/prefs.h"
#include "platform/screen.h"
#include "screens/start/loading.h"

namespace app {
namespace {

void requestScene(const std::string& name) {
    const auto names = engine::sceneNames();
    if (std::ranges::count(names, name) == 0) {
        throw platform::Error(fmt::format("--scene: \"{}\" is none of {}", name, fmt::join(names, ", ")));
    }
    KQ_0Load::sceneAfterLoading = name;
}

}  // namespace

Application::Application(const Options& options) {
    // Whatever can be refused comes first, so that a bad start touches none of the player's files.
    platform::config::load(options.configFile);
    platform::screen::setUnsafeInsets(options.unsafeTop, options.unsafeBottom);
    registerComponents();
    engine_.emplace();
    if (!options.scene.empty()) requestScene(options.scene);

    KQ_Debug::Init();
    // The app may never come back from the background, so the log is whole whenever it goes there.
    engine::onPauseChanged().add([](bool paused) {
        if (paused) KQ_Debug::Flush();
    });
    platform::prefs::open();
    KQD::progressListener = KQ_Analytics::PostLog;
    KQ_GlideInitializer::InitializeGlide();
    engine::loadScene("0_Load");
}

Application::~Application() {
    // The store closes while the engine still holds its pending steps: an event that is cut short here is not
    // saved by halves.
    platform::prefs::close();
    platform::main_thread::shutDown();
    // After the engine, so that nothing it logs on its way out is held back.
    engine_.reset();
    KQ_Debug::Flush();
}

}  // namespace app
