#pragma once

#include "app/ui/Types.h"
#include "tests/engine/ui/support/UITest.h"

namespace Testing {

/// With the app's components and its UI kit.
struct WidgetsTest : UITest {
    WidgetsTest() {
        GM::RegisterUITypes();
        std::filesystem::create_directory_symlink(SourceFolder() / "build/content/Assets/GameMain",
                                                  folder / "Assets/GameMain");
    }
};

} // namespace Testing
