#pragma once

#include <string>

#include "engine/component.h"

/// Readies the tweens once, before the first scene.
struct KQ_GlideInitializer {
    static void InitializeGlide();
};

/// The first scene, and the one that a data reset returns to: it fills in whatever the player has not chosen.
class KQ_0Load : public engine::Component {
public:
    /// Where the next pass leads in place of the opening or the title.
    static inline std::string sceneAfterLoading;

private:
    void configure(engine::Fields& fields) override;
    void wake() override;
    void start() override;
    void SetStartupInitialFlags() const;

    bool isProductionMode = true;
    bool isAdFixed = true;
    bool isImagePrepared = true;
    bool isSimpleLog = false;
};
