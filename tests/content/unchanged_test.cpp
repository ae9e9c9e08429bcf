// When a view counts as looking the same once its lock is open.

#include <gmock/gmock.h>

#include "content/explorer.h"

namespace {

// Stand-ins for two pictures: only their identity matters.
const int shutPicture = 0;
// Both hold zero, but they are separate objects with separate addresses, and the address is what a
// Drawing keeps.
const int openPicture = 0;

// Makes one Sight with the pictures in the given order, all at the same x and at y 0. An overlay
// is therefore just a second picture in the list, and a moved picture is the same one with another
// x.
Explorer::Sight build(std::set<std::string> supposed, std::vector<const void*> pictures, int x = 0) {
    Explorer::Drawing drawing;
    for (const void* picture : pictures) drawing.emplace_back(picture, x, 0);
    return {std::move(supposed), std::move(drawing)};
}

TEST(UnchangedViews, OnlyADifferentDrawingOnceTheFlagIsSetCounts) {
    const struct {
        const char* what;
        std::vector<Explorer::Sight> builds;
        bool same;
    } cases[] = {
        {"the flag is never asked", {build({}, {&shutPicture})}, true},
        {"asked, but the same picture",
         {build({}, {&shutPicture}), build({"lidOpen"}, {&shutPicture})},
         true},
        {"another flag changes it", {build({}, {&shutPicture}), build({"other"}, {&openPicture})}, true},
        {"another picture", {build({}, {&shutPicture}), build({"lidOpen"}, {&openPicture})}, false},
        {"an overlay more",
         {build({}, {&shutPicture}), build({"lidOpen"}, {&shutPicture, &openPicture})},
         false},
        {"the picture moves", {build({}, {&shutPicture}), build({"lidOpen"}, {&shutPicture}, 40)}, false},
        {"changed under another flag as well",
         {build({}, {&shutPicture}), build({"other"}, {&shutPicture}),
          build({"lidOpen", "other"}, {&openPicture}), build({"lidOpen"}, {&openPicture})},
         false},
    };
    // The question is about "lidOpen" in each case. Where only "other" changes the picture, no
    // build has "lidOpen" among its supposed flags, so the answer is still that the view looks the
    // same.
    for (const auto& test : cases)
        EXPECT_EQ(Explorer::looksTheSame(test.builds, "lidOpen"), test.same) << test.what;
}

}  // namespace
