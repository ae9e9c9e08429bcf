#pragma once

#include <map>
#include <memory>

#include "platform/frame.h"

namespace platform::backend {

// Something derived from each texture, kept until a sweep finds that the texture is gone.
template <typename Derived>
class PerTexture {
public:
    template <typename Make>
    const Derived& get(const Texture& texture, Make make) {
        const auto found = entries_.find(texture);
        return found != entries_.end() ? found->second : entries_.emplace(texture, make()).first->second;
    }
    void sweep() {
        std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<const Image>, Derived, std::owner_less<>> entries_;
};

// The sprites that can be seen, made ready for a painter that samples bilinearly. Each textured one has an
// explicit source, in a texture reduced until no pixel is skipped, and upright ones lie on whole pixels, so
// that text stays sharp and neighbours show no seam. Every sprite has a clip within the screen.
Frame prepared(const Frame& frame, Vec2 screenSize);

}  // namespace platform::backend
