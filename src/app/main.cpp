// Gilvo Cooking: the app in a real, resizable window.

#include <cstdio>

#include "app/AppStart.h"
#include "app/Modules.h"

int main(int argc, char** argv) {
    CLI::App cli{"Gilvo Cooking"};
    app::CommonOptions common;
    bool fullscreen = false;
    app::AddCommonOptions(cli, common);
    cli.add_flag("--fullscreen", fullscreen, "fill the screen");
    // The macro returns from main by itself for --help or a bad option.
    CLI11_PARSE(cli, argc, argv);

    engine::RuntimeOptions options;
    // Checked before PrepareData, so a mistyped size ends the run with code 2 before the data
    // folder is touched.
    if (!app::ParseSize(common.size, options.size)) {
        std::fprintf(stderr, "gilvo: --size must be WIDTHxHEIGHT, such as 1280x720, not \"%s\"\n", common.size.c_str());
        return 2;
    }
    std::string error;
    // The returned configuration is not kept here, since PrepareData has already made it the
    // current one.
    if (!app::PrepareData(common, &error)) {
        std::fprintf(stderr, "gilvo: %s\n", error.c_str());
        return 1;
    }
    // Types are registered before the runtime starts, so they are known by then.
    app::RegisterModules();
    options.fullscreen = fullscreen;
    options.plainFirstPicture = true;
    options.assets = app::AssetsFolder();
    engine::Runtime runtime(options);
    if (!runtime.Start(&error)) {
        std::fprintf(stderr, "gilvo: %s\n", error.c_str());
        return 1;
    }
    return runtime.Run();
}
