#pragma once

#include <string>

#include "engine/component.h"
#include "engine/tween.h"

/// The row of item frames under the header. Its arrows slide it when there are more than its window shows.
class ItemBar : public engine::Component {
public:
    static inline engine::Handle<ItemBar> Instance;

    void rebuild();
    /// Highlights that entry's frame and no other.
    void highlight(const std::string& entry) const;

private:
    void configure(engine::Fields& fields) override;
    void wake() override { Instance = this; }

    void addFrame(const std::string& entry, int place) const;
    void scrollTo(int firstShown, double seconds);

    engine::Object row_;
    engine::Object earlier_;
    engine::Object later_;
    engine::TweenHandle slide_;
    std::string newest_;
    int count_ = 0;
    int firstShown_ = 0;
};

namespace KQ_4Ga_Item {

/// Rebuilds the bar from the stored list, if the game scene is there.
void updatePartsIcons();

}  // namespace KQ_4Ga_Item

namespace KQ_4Ga_TouchItem {

/// The first tap on a frame selects its item; the second zooms it.
void TouchEventItem(const std::string& tagName);
/// The zoomed view's close button.
void TouchEventItemClose();
/// Takes the highlight off every frame.
void RESET_ITEM_FRAME();
void RESET_ITEM_FRAME_AND_DESELECT_ITEM();

}  // namespace KQ_4Ga_TouchItem
