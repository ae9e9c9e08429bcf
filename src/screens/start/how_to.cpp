/*
 * Teaches the game on a few pages, each a screenshot on which a hand taps in an endless loop, and
 * holds the page about tracking that leads there. changeView starts the loop of the current page
 * from separate tweens for the hand, the circle and the result pictures, which run side by side.
 * Nothing links these but their timing: all derive their moments from the same duration fields, so
 * a step added to one must be matched in the others.
 */
#include <fmt/core.h>

#include <optional>

#include "screens/controllers.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

using namespace engine;

/// A screenshot, where the hand taps on it, and the screenshots that show what each tap does.
struct Page {
    const char* picture;
    Vec2 firstTap;
    // Its presence decides between oneTap and twoTaps; with none, afterSecond is not read.
    std::optional<Vec2> secondTap;
    // Null where the tap has no result to show, as on the last page; the picture above the
    // screenshot then stays hidden.
    const char* afterFirst;
    const char* afterSecond;
    const char* text;
};

// The row number is also the index of the page's dot, so pageDots needs a child for each row.
constexpr Page pages[] = {
    {"howto00", {165, -180}, {}, "howto01", nullptr, "気になるところをタップで調べます。"},
    {"howto10", {-84, 139}, {}, "howto11", nullptr, "タップでアイテムを選択できます。"},
    {"howto20", {-84, 139}, Vec2{-84, 139}, "howto21", "howto40", "タップ2回でアイテムを拡大できます。"},
    {"howto30",
     {-84, 139},
     Vec2{180, -174},
     "howto31",
     "howto32",
     "アイテム選択中に部屋の場所を調べるとそのアイテムが使用されます。"},
    {"howto40",
     {-11, 139},
     Vec2{-6, -64},
     "howto41",
     "howto42",
     "アイテム拡大中に他のアイテムを選択して拡大中のアイテムをタップすると2つのアイテムを合体させることもでき"
     "ます。"},
    {"howto50",
     {169, 233},
     {},
     nullptr,
     nullptr,
     "右上のヒントボタンを押すとヒントや答えを見ることができます。"},
};

constexpr float handTilt = 10;
constexpr float pressedScale = 0.9F;

// A fade of no length, so that a change of visibility can stand in a sequence and happen exactly
// at its turn.
Tween show(Object object) {
    return fadeTo(object, 1, 0);
}

Tween hide(Object object) {
    return fadeTo(object, 0, 0);
}

class KQ_2HowToAndTrack : public Component {
    void configure(Fields& fields) override {
        textExplain = fields.object("textExplain");
        ImageContents = fields.object("ImageContents");
        ImageNext = fields.object("ImageNext");
        ImageNext2 = fields.object("ImageNext2");
        ImageHand = fields.object("ImageHand");
        ImageCircle = fields.object("ImageCircle");
        pageDots = fields.object("pageDots");
        startWaitTime = fields.number("startWaitTime", startWaitTime);
        handMoveTime = fields.number("handMoveTime", handMoveTime);
        handWaitTime = fields.number("handWaitTime", handWaitTime);
        pushTime = fields.number("pushTime", pushTime);
        WaitAfterPush1Time = fields.number("WaitAfterPush1Time", WaitAfterPush1Time);
        keepTime = fields.number("keepTime", keepTime);
    }

    void start() override {
        KQD::SetBackgroundImages();
        KQD::SetText("Title", KQ_DB::localizeText("遊び方"));
        KQD::SetText("textNext", KQ_DB::localizeText("次へ"));
        KQD::SetupButton("btnNext", [this] { OnClickNext(); });
        KQD::SetupButton("BtnSkip", OnClickSkip);
        changeView();
    }

    void OnClickNext() {
        KQ_Debug::Log("ボタンが押されました！");
        // On the last of the six pages explainNum is 5, and 5 + 1 equals the size, so the tap
        // leaves for the game instead of reading past the table.
        if (explainNum + 1 == std::ssize(pages)) return fadeToScene("4_Game");
        ++explainNum;
        changeView();
    }

    static void OnClickSkip() {
        KQ_Debug::Log("Skipボタンが押されました！");
        fadeToScene("4_Game");
    }

    void changeView() {
        KQ_Debug::Log(fmt::format(" explainNum = {}", explainNum));
        const Page& page = pages[explainNum];
        KQD::SetImageSync(ImageContents, page.picture);
        textExplain.setText(KQ_DB::localizeText(page.text));
        // Earlier dots are not dimmed again, so the row shows progress: three are lit on the third
        // page.
        pageDots.childAt(explainNum).setOpacity(1);

        // Only this loop stops: an event of the game may still have rewards on their way.
        loop.stop();
        loop = (page.secondTap ? twoTaps(page) : oneTap(page)).repeat(Tween::forever).play();
    }

    Tween oneTap(const Page& page) const {
        // Hides the second picture explicitly, because the page before may have left it visible:
        // the last page has one tap and follows a page with two.
        return together({HandOnce(page.firstTap), CircleOnce(page.firstTap), ImageNextRepeat(page.afterFirst),
                         hide(ImageNext2)});
    }

    // Needs a page with a second tap, which changeView checks before it calls this.
    Tween twoTaps(const Page& page) const {
        return together({HandTwiceMove(page.firstTap, *page.secondTap),
                         CircleTwiceMove(page.firstTap, *page.secondTap), ImageNextRepeat(page.afterFirst),
                         ImageNext2RepeatForTwice(page.afterSecond)});
    }

    // Must equal the time HandOnce spends before its press. With the defaults that is 0.5 + 0.3 +
    // 0.1 = 0.9 seconds, and the press ends at 1.1.
    double firstPressBegins() const { return startWaitTime + handMoveTime + handWaitTime; }
    double firstPressEnds() const { return firstPressBegins() + 2 * pushTime; }

    Tween press() const {
        return sequence({scaleTo(ImageHand, pressedScale, pushTime), scaleTo(ImageHand, 1, pushTime)});
    }

    // The extra tween runs between the press and the hiding of the hand, which is how a second tap
    // fits into the same course. With the defaults one round lasts 2.1 seconds: 1.1 to the end of
    // the press and 1 more to look at the result.
    Tween HandOnce(Vec2 point, const Tween& afterPress = pause(0)) const {
        const Tween arrive =
            together({moveTo(ImageHand, point, handMoveTime), rotateTo(ImageHand, handTilt, handMoveTime),
                      scaleTo(ImageHand, 1, handMoveTime)});
        return sequence({hide(ImageHand), pause(startWaitTime), show(ImageHand), arrive, pause(handWaitTime),
                         press(), afterPress, hide(ImageHand), pause(keepTime)});
    }

    /// With both points the same, the slide is the pause of a double tap.
    Tween HandTwiceMove(Vec2 first, Vec2 second) const {
        // The slide and the second press add 0.5 + 0.2 seconds, so a round with two taps lasts 2.8
        // by default.
        return HandOnce(first, sequence({moveTo(ImageHand, second, WaitAfterPush1Time), press()}));
    }

    // The circle moves while hidden, so no jump is seen. Fading in and staying take pushTime each,
    // which together is the length of a press.
    Tween flash(Vec2 point, double wait) const {
        return sequence({hide(ImageCircle), moveTo(ImageCircle, point, 0), pause(wait),
                         fadeTo(ImageCircle, 1, pushTime), pause(pushTime), hide(ImageCircle)});
    }

    Tween CircleOnce(Vec2 point) const { return flash(point, firstPressBegins()); }

    Tween CircleTwiceMove(Vec2 first, Vec2 second) const {
        // The first flash ends with the first press, at 1.1 seconds by default. The wait then
        // equals the hand's slide, and the second flash begins at 1.6, together with the second
        // press.
        return sequence({CircleOnce(first), flash(second, WaitAfterPush1Time)});
    }

    Tween ImageNextRepeat(const char* picture) const {
        return showFrom(firstPressEnds(), ImageNext, picture);
    }

    Tween ImageNext2RepeatForTwice(const char* picture) const {
        // By default 1.1 + 0.5 + 0.1 = 1.7 seconds, when the hand is pressed down furthest. The
        // first picture, by contrast, waits for the end of its press.
        return showFrom(firstPressEnds() + WaitAfterPush1Time + pushTime, ImageNext2, picture);
    }

    /// Shows the picture from that moment until the loop starts over.
    static Tween showFrom(double moment, Object image, const char* picture) {
        // Hiding is still needed without a picture, as the loop of an earlier page may have left
        // the image visible.
        if (!picture) return hide(image);
        KQD::SetImageSync(image, picture);
        return sequence({hide(image), pause(moment), show(image)});
    }

    Object textExplain, ImageContents, ImageNext, ImageNext2, ImageHand, ImageCircle, pageDots;
    float startWaitTime = 0.5F;
    float handMoveTime = 0.3F;
    float handWaitTime = 0.1F;
    float pushTime = 0.1F;  ///< Half a press.
    float WaitAfterPush1Time = 0.5F;
    float keepTime = 1;
    // Index into pages; OnClickNext is the one place that raises it, after checking for the last
    // page.
    int explainNum = 0;
    TweenHandle loop;
};

/// Explains tracking, ahead of the permission dialog of a platform that has one.
class KQ_3Track : public Component {
    void start() override {
        KQD::SetBackgroundImages();
        setupDelayedButton("btnOk", [] {
            // No answer is read here: the fade to the how-to pages follows whatever the player
            // decides.
            KQD::ATTDialogRequester();
            fadeToScene("2_HowToAndTrack");
        });
        KQD::SetText("TextTitle", KQ_DB::localizeTextFrKey("tracking_request"));
        KQD::SetText("textExplain", KQ_DB::localizeTextFrKey("tracking_benefit"));
        KQD::SetText("textExplain_1", KQ_DB::localizeTextFrKey("privacy_assurance"));
        KQD::SetText("textExplain_2", KQ_DB::localizeTextFrKey("ad_revenue"));
        KQD::SetText("textExplain_3", KQ_DB::localizeTextFrKey("continued_free_play"));
    }
};

}  // namespace

void registerHowTo() {
    registerComponent<KQ_2HowToAndTrack>("KQ_2HowToAndTrack");
    registerComponent<KQ_3Track>("KQ_3Track");
}

}  // namespace screens
