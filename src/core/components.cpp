/*
 * Defines four engine components and registers them under the names that scenes use. They work on
 * their own through engine callbacks: one opens the content database, one forwards console
 * messages to the log, one marks touches and one frees decoded pictures. The classes stay private
 * to this code, so the registered names are the only way to reach them.
 */
#include "core/components.h"

#include "core/content.h"
#include "core/log.h"
#include "core/objects.h"
#include "engine/assets.h"
#include "engine/fields.h"
#include "engine/input.h"
#include "engine/registry.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "platform/console.h"
#include "platform/files.h"

namespace {

namespace console = platform::console;

class KQ_DBManager : public engine::Component {
    void wake() override {
        // A second manager, as when its scene is loaded again, removes itself before it can reopen
        // the database.
        if (Instance) return object().destroy();
        Instance = this;
        engine::keepAcrossScenes(object());
        KQ_DB::Open(platform::files::builtPath("content.db"));
        KQ_Debug::Log("KQ_DBManager: DB初期化完了");
    }

    static inline engine::Handle<KQ_DBManager> Instance;
};

class KQ_LogExporter : public engine::Component {
    // The listener's lifetime is the subscription: it is held from wake until onDestroy resets it.
    void wake() override { listener_.emplace(HandleLog); }
    void onDestroy() override { listener_.reset(); }

    static void HandleLog(const console::Message& message) {
        KQ_Debug::appendToFile(KQ_Debug::timeStamp() + " [" + console::nameOf(message.level) + "] " +
                               message.text + '\n' + message.stackTrace + '\n');
    }

    std::optional<console::Listener> listener_;
};

class KQ_TouchEffect : public engine::Component {
    void configure(engine::Fields& fields) override {
        touchPointTemplate_ = fields.text("touchPointTemplate", "TouchPoint");
        if (fields.has("canvas")) canvas_ = fields.object("canvas");
    }

    void start() override {
        // Reported once here; update then ignores touches silently instead of logging in every
        // frame.
        if (!canvas_) console::error("Canvasを指定してください！");
    }

    void update(double /*seconds*/) override {
        constexpr double kMarkTime = 0.1;
        const auto point = engine::touchBeganThisFrame();
        if (!point || !canvas_) return;
        const engine::Object mark = KQD::GetFromTemplate(touchPointTemplate_);
        mark.setParent(canvas_);
        mark.setWorldPosition(*point);
        // The callback holds its own copy of the handle, since the local one is gone when the
        // tenth of a second is over.
        engine::pause(kMarkTime).then([mark] { mark.destroy(); }).play();
    }

    std::string touchPointTemplate_;
    engine::Object canvas_;
};

class KQ_BackBlur : public engine::Component {
    void wake() override { engine::releaseDecodedPictures(); }
};

}  // namespace

void registerCoreComponents() {
    engine::registerComponent<KQ_DBManager>("KQ_DBManager");
    engine::registerComponent<KQ_LogExporter>("KQ_LogExporter");
    engine::registerComponent<KQ_TouchEffect>("KQ_TouchEffect");
    engine::registerComponent<KQ_BackBlur>("KQ_BackBlur");
}
