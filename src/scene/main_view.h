#pragma once

#include <string>

#include "engine/component.h"
#include "scene/area.h"
#include "scene/toolbar.h"
#include "scene/view_groups.h"

using btnTag = TouchTool::btnTag;

/// Builds the full-height picture of the room, as seen in the direction faced, with its hot spots.
class KQ_4Ga_Main : public engine::Component {
public:
    static inline engine::Handle<KQ_4Ga_Main> Instance;

    void MakeMainView(btnTag footerBtnTag);
    /// Builds the main view in sight again, so that flags set since it was built show. Nothing happens under
    /// a close-up, while an event holds the screen or during a room move.
    static void refreshShownView();

    static void setBottomBtn(Exits exits);
    /// The area is measured from the bottom of the band in which everything tappable lies.
    static void AddBtnAtMain(Area area, const std::string& tag);
    static engine::Object addPartsAtMain(const std::string& imageFileName);
    /// A picture at its native size times `scale`, measured from the centre of the room picture.
    static engine::Object addPartsAtMainCenter(const std::string& imageFileName, Point centre, float scale);
    static void TouchEventMain(const std::string& tagName);

private:
    void configure(engine::Fields& fields) override;
    void wake() override { Instance = this; }

    static void MakeOrUpdateMainViewBtnAndParts();
    engine::Routine slide(engine::Object previous, engine::Object next, float distance);
    void guardTouches(bool guarding) const;

    engine::Object MainButtonBack;
    engine::Object BtnLeft;
    engine::Object BtnBack;
    engine::Object BtnRight;
    engine::Object TouchGuard;
};
