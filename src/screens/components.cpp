/*
 * Ties the component names that scenes use to the classes behind them. Two small helpers are
 * defined and registered here, KQModalOneBtn is registered directly, and the other screens add
 * their own classes through the functions in controllers.h. A scene finds a component only by the
 * exact string given here, so renaming a class must leave that string alone.
 */
#include "screens/components.h"

#include "core/buttons.h"
#include "core/content.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "screens/controllers.h"
#include "screens/dialogs/message_dialog.h"

namespace {

class Localized : public engine::Component {
    // The key must be in place before wake() runs, since the text is set there once.
    void configure(engine::Fields& fields) override { key_ = fields.text("key"); }

    void wake() override {
        // Without a key the object keeps the text it already has.
        if (!key_.empty()) object().setText(KQ_DB::localizeTextFrKey(key_));
    }

    std::string key_;
};

class ClickReaction : public engine::Component {
    void wake() override {
        // The handler holds its own copy of the object handle instead of pointing back to this
        // component. A Button is added if the object has none.
        object().getOrAdd<engine::Button>()->onClick.add([button = object()] { KQD::OnClickReact(button); });
    }
};

}  // namespace

void registerScreenComponents() {
    using engine::registerComponent;
    registerComponent<Localized>("Localized");
    registerComponent<ClickReaction>("ClickReaction");

    registerComponent<KQModalOneBtn>("KQModalOneBtn");
    screens::registerLoading();
    screens::registerMovies();
    screens::registerTitle();
    screens::registerHowTo();
    screens::registerQuestion();
    screens::registerHalfTime();
    screens::registerSettings();
    screens::registerLanguages();
    screens::registerReportForm();
    screens::registerHelpPages();
    screens::registerStageClear();
    screens::registerEnding();
    screens::registerReview();
    screens::registerClosing();
    screens::registerDebugScreen();
    screens::registerPromotion();
    screens::registerVideoOffers();
}
