/*
 * Command line of the preview: fills Options from the flags, has Render draw the picture, writes
 * it as a PNG, and prints the triangles and draw calls. An exception is printed to stderr and
 * gives exit code 1.
 */
#include "base/File.h"
#include "tools/preview/Preview.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) try {
    // What is being edited in content/ hides its older copy in build/content/.
    Preview::Options options{.roots = {"build/content", "content"}};
    std::string out;
    std::array size{options.size.x, options.size.y};
    // Kept apart from `options.roots`, because parsing into that vector would replace its two
    // defaults.
    std::vector<std::string> moreRoots;

    CLI::App app(
        "Draws scenes, templates, models, panels and materials into a picture. Run it from the project's root.");
    app.add_option("assets", options.assets, "Asset names, Assets/...; several are shown together")
        ->required()
        ->allow_extra_args();
    app.add_option("-o,--out", out, "The PNG file to write")->required();
    app.add_option("--size", size, "WxH (1280x720)")->delimiter('x')->check(CLI::Range(1, 8192));
    // At 30 steps a second, the upper limit comes to 108,000 steps.
    app.add_option("--time", options.seconds, "Seconds to run first")->check(CLI::Range(0.0, 3600.0));
    app.add_option("--camera", options.camera, "An object to look from, or x,y,z,pitch,yaw[,fieldOfView]");
    app.add_option("--orbit", options.orbit, "pitch,yaw[,zoom]: frame everything from that side (22,25)")
        ->delimiter(',')
        ->expected(1, 3)
        ->allow_extra_args(false);
    // Without the restriction, a vector option would go on to swallow the asset names that follow
    // it on the command line.
    app.add_option("--show", options.show, "An object to switch on, by the tail of its path")->allow_extra_args(false);
    app.add_option("--hide", options.hide, "An object to switch off")->allow_extra_args(false);
    app.add_option("--set", options.set, "PATH:Component={fields as JSON}")->allow_extra_args(false);
    app.add_option("--root", moreRoots, "Another folder that holds Assets, beside content and build/content")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    CLI11_PARSE(app, argc, argv);

    // Added at the end, where they hide both default folders, and the last one given hides the
    // rest.
    options.roots.insert(options.roots.end(), moreRoots.begin(), moreRoots.end());
    options.size = {size[0], size[1]};
    // A pitch alone gets a yaw of 0. Render expects both numbers in an orbit, and would otherwise
    // fill the gap with its default zoom of 1.
    if (options.orbit.size() == 1) {
        options.orbit.push_back(0);
    }

    const Preview::Result result = Preview::Render(options);
    Base::File::Write(out, result.picture.EncodePng());
    std::printf("%s: %d triangles in %d draw calls\n", out.c_str(), result.counts.triangles, result.counts.drawCalls);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
