/*
 * Renders a template to a small picture and judges it by two pixels, then expects an error for
 * hiding a node that is not there.
 */
#include "tools/preview/Preview.h"

#include "base/Error.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

TEST(PreviewTest, FramesATemplateWhereverItIsAndSkipsTheAppsComponents) {
    const TempFolder folder;
    // Far from the origin and enlarged, the box fills the middle only if the camera is fitted to
    // it.
    folder.Write("Assets/Box.template", R"({"position": [40, 0, 0], "scale": 9, "components": {"NotInTheEngine": {},
        "MeshRenderer": {"shape": "Cube", "materials": [{"shader": "Unlit"}]}}})");
    Preview::Options options{.assets = {"Assets/Box.template"},
                             .roots = {folder.Path()},
                             .size = {64, 48},
                             .set = {R"(Box:MeshRenderer={"properties": {"_Color": "#FF0000"}})"}};
    const Engine::Bitmap picture = Preview::Render(options).picture;
    EXPECT_EQ(picture.At(32, 24), Engine::Pixel(255, 0, 0, 255));
    // Near the corner the background must show, so the box may not overfill the picture.
    EXPECT_LT(picture.At(2, 46).r, 64);

    options.hide = {"Lid"};
    EXPECT_THROW(std::ignore = Preview::Render(options), Base::Error);
}

} // namespace
} // namespace Testing
