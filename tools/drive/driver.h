#pragma once

#include <optional>
#include <string>

#include "app/application.h"
#include "platform/image.h"

namespace drive {

// The whole game with no window and a virtual clock, worked by touch alone. Nothing is drawn until somebody
// asks for a picture, so game time passes as fast as the logic can run. Points are pixels from the top left.
class Driver {
public:
    // Returns with the loading screen up.
    explicit Driver(const app::Options& options = {});

    // Finger down, one frame, finger up.
    void tap(platform::Vec2 point);
    // Throws platform::Error when no touch can reach an object of that name.
    void tap(const std::string& name);
    void drag(platform::Vec2 from, platform::Vec2 to);
    // Throws platform::Error when no text field has the focus.
    void type(const std::string& text);

    void wait(double seconds);
    // Runs until nothing is pending, 30 seconds at most. False when that was not enough.
    bool settle();
    void background();
    void foreground();

    platform::Image screenshot() const;
    // Throws platform::Error when the file cannot be written.
    void shot(const std::string& path) const;

    bool canTap(const std::string& name) const;
    // What the visible text of that name says.
    std::optional<std::string> text(const std::string& name) const;

private:
    std::optional<app::Application> application_;
};

}  // namespace drive
