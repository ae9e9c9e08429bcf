/*
 * Builds components from their names through a single table of factories, which starts with the
 * engine's own widgets and which registerComponent can extend.
 */
#include "engine/registry.h"

#include <map>

#include "engine/widgets/audio_source.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/video_player.h"

namespace engine {
namespace {

template <class T>
std::unique_ptr<Component> make() {
    return std::make_unique<T>();
}

// The table is made on the first call, so registering from another file's static initialiser works
// whatever the order. std::less<> lets makeComponent search by string_view without building a
// string.
std::map<std::string, ComponentFactory, std::less<>>& factories() {
    static std::map<std::string, ComponentFactory, std::less<>> known{
        {"AudioSource", make<AudioSource>},
        {"Button", make<Button>},
        {"Canvas", make<Canvas>},
        {"Group", make<Group>},
        {"Image", make<Image>},
        {"Layout", make<Layout>},
        {"Mask", make<Mask>},
        {"Particles", make<Particles>},
        {"PointerEvents", make<PointerEvents>},
        {"SafeArea", make<SafeArea>},
        {"ScrollView", make<ScrollView>},
        {"Slider", make<Slider>},
        {"Text", make<Text>},
        {"TextField", make<TextField>},
        {"Toggle", make<Toggle>},
        {"VideoPlayer", make<VideoPlayer>},
    };
    return known;
}

}  // namespace

void registerComponent(std::string name, ComponentFactory factory) {
    // A name already in the table gets the new factory, built-in ones included; components made
    // earlier are not affected.
    factories()[std::move(name)] = std::move(factory);
}

std::unique_ptr<Component> makeComponent(std::string_view name) {
    const auto found = factories().find(name);
    // An unknown name gives null, so the caller must test the result. Names match exactly,
    // including case.
    return found == factories().end() ? nullptr : found->second();
}

}  // namespace engine
