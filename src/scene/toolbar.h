#pragma once

#include <string>

#include "engine/component.h"

/// The buttons around the view. None of them tests the touch lock, so a hint can be had during an event.
class TouchTool : public engine::Component {
public:
    /// How a main view arrives. The two turns slide; the others replace the view at once.
    enum class btnTag { RightBtnTag, LeftBtnTag, CenterTag, MakeMainNoTag, MakeMainFirst };

    static inline engine::Handle<TouchTool> Sh;

    /// Loads the scene once the button has had time to react.
    static void leaveFor(const std::string& scene);

private:
    void configure(engine::Fields& fields) override;
    void wake() override { Sh = this; }

    static void OnTouchLeft();
    static void OnTouchRight();
    static void OnTouchBack();
    static void OnTouchSet();
};
