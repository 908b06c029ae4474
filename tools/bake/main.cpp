/*
 * Turns the command line into BakeOptions, makes the folder paths absolute and hands them to the
 * Baker, whose result becomes the exit code. An exception on the way is printed to stderr and
 * gives exit code 1.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <exception>

#include "Baker.h"

int main(int argc, char** argv) {
    bake::BakeOptions options;
    CLI::App app{"Bakes content/ and the pinned packages into the app's assets folder, remaking only what changed."};
    app.add_option("--content", options.content, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--node-modules", options.nodeModules, "The folder of the pinned npm packages")->required();
    app.add_option("--out", options.out, "The assets folder to bring up to date")->required();
    app.add_option("--soundfont", options.soundFont, "The General MIDI sound font for scores");
    app.add_option("--font-dir", options.fontDirs, "Folders searched for system fonts before the standard ones");
    app.add_option("-j,--jobs", options.jobs, "Parallel jobs (default: one per core)");
    app.add_flag("-v,--verbose", options.verbose, "Name each output as it is made");
    CLI11_PARSE(app, argc, argv);
    try {
        // The clean-up is textual and follows no symlinks: run in /work, "content/../assets"
        // becomes /work/assets.
        options.content = std::filesystem::absolute(options.content).lexically_normal();
        options.nodeModules = std::filesystem::absolute(options.nodeModules).lexically_normal();
        options.out = std::filesystem::absolute(options.out).lexically_normal();
        // With an error code the lookup does not throw: if the link cannot be read, the tool path
        // is left empty and the bake still starts.
        std::error_code error;
        options.tool = std::filesystem::read_symlink("/proc/self/exe", error);
        return bake::Baker(options).Run();
    } catch (const std::exception& e) {
        fmt::print(stderr, "gilvo-bake: error: {}\n", e.what());
        return 1;
    }
}
