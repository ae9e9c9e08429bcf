/*
 * Pops up a panel with an invitation over a veil, and on its closing brings in the buttons for the
 * title and for a reset. start() wires the buttons, hides the button row, veil and panel, and
 * schedules the popup. Only OnTouchBtnCloseLINE() fades the row in, so it stays invisible until
 * the panel is closed.
 */
#include "core/configuration.h"
#include "platform/url.h"
#include "screens/controllers.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

using namespace engine;

constexpr double popupWait = 2;
constexpr float buttonsOpacity = 0.8F;

/// An invitation to follow the maker, and behind it the ways back to the beginning.
class KQ9_EndLine : public Component {
    void configure(Fields& fields) override {
        ButtonLayout = fields.object("ButtonLayout");
        LINE_Veil = fields.object("LINE_Veil");
        LINE_popupPanel = fields.object("LINE_popupPanel");
        txTitle = fields.object("txTitle");
        txReset = fields.object("txReset");
        timeShowLine = fields.number("timeShowLine", timeShowLine);
    }

    void start() override {
        KQD::SetupButton("BtnLINE", OnTouchBtnLINE);
        KQD::SetupButton("ButtonClose", [this] { OnTouchBtnCloseLINE(); });
        KQD::SetupButton("BtnTitle", OnTouchBtnTitle);
        KQD::SetupButton("BtnReset", OnTouchBtnRest);

        ButtonLayout.setOpacity(0);
        LINE_Veil.setOpacity(0);
        LINE_popupPanel.setScale(0);
        // At 1.5 for timeShowLine the veil is opaque 0.375 s after the wait, while the panel grows
        // for the full 1.5 s.
        together({fadeTo(LINE_Veil, 1, timeShowLine / 4),
                  scaleTo(LINE_popupPanel, 1, timeShowLine).ease(Ease::OutBack)})
            .delayed(popupWait)
            .play();
    }

    void OnTouchBtnCloseLINE() const {
        // The tap may come while the panel still grows, and the opening tween would then pull the
        // scale against the closing one.
        stopTweens(LINE_popupPanel);
        scaleTo(LINE_popupPanel, 0, timeShowLine / 2)
            .ease(Ease::InBack)
            .then([popup = LINE_Veil] { popup.setActive(false); })
            .play();
        txTitle.setText(KQ_DB::localizeText("タイトル"));
        txReset.setText(KQ_DB::localizeText("リセット"));
        fadeTo(ButtonLayout, buttonsOpacity, 2).delayed(1).play();
    }

    static void OnTouchBtnLINE() { platform::url::open(KQGD::LINE_URL()); }
    static void OnTouchBtnRest() { askToReset(); }

    static void OnTouchBtnTitle() {
        // Without AdFixed no ad is asked for; with it, the fade starts here only when
        // showInterstitialBefore returns false.
        if (KQD::No("AdFixed") || !showInterstitialBefore("1_Title")) fadeToScene("1_Title");
    }

    Object ButtonLayout, LINE_Veil, LINE_popupPanel, txTitle, txReset;
    float timeShowLine = 1.5F;
};

}  // namespace

void registerClosing() {
    registerComponent<KQ9_EndLine>("KQ9_EndLine");
}

}  // namespace screens
