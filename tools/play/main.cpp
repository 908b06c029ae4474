// gilvo-play: runs the app with no display from a script, as fast as it can, acting only by touch.

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/AppStart.h"
#include "app/Modules.h"
#include "engine/app/Runtime.h"
#include "play/Driver.h"
#include "play/TypeUses.h"
#include "utilities/AssetLocations.h"

namespace {

// Only problems decide the exit code: unused types are printed for information, and a run that
// lists some still returns 0.
int CheckContent() {
    app::RegisterModules();
    auto content = engine::OpenContent(app::AssetsFolder());
    std::vector<std::string> unused;
    auto problems = content->CheckAll(&unused);
    // A type that no content names may still be made by the code that uses it, or run by a test.
    const auto made = play::TypesMadeBySources(GILVO_SOURCE_DIR);
    // CheckAll judges by content alone, so types that the sources make are dropped here before the
    // rest are reported.
    std::erase_if(unused, [&](const std::string& type) { return play::IsMade(made, type); });
    for (auto& p : utilities::CheckLabelledNames()) problems.push_back(std::move(p));
    for (const auto& game : play::Driver::OfferedGames())
        if (!content->HasScene(game)) problems.push_back("shell/games.asset.yaml: the game " + game + " has no scene");
    for (auto& p : problems) std::cout << "error " << p << '\n';
    for (auto& u : unused) std::cout << "unused " << u << '\n';
    std::cout << (problems.empty() ? "content is sound\n" : "content has problems\n");
    return problems.empty() ? 0 : 1;
}

/// The scene names that the menus lead to, one a line, in catalogue order.
int ListGames() {
    app::RegisterModules();
    auto content = engine::OpenContent(app::AssetsFolder());
    for (const auto& name : play::Driver::OfferedGames()) std::cout << name << '\n';
    return 0;
}

}  // namespace

// Exits with 2 when the script is not given or cannot be read or the size is malformed, with 1
// when the run fails or logs a fault, and with 0 otherwise. Errors in parsing the options, and
// --help, return from within the parse macro with the code that CLI11 picks.
int main(int argc, char** argv) {
    CLI::App cli{"Runs Gilvo Cooking from a script with no display"};
    app::CommonOptions common;
    app::AddCommonOptions(cli, common);
    uint64_t seed = 1;
    bool noDraw = false, games = false, check = false;
    std::string script;
    cli.add_option("--seed", seed, "seed of the random generator");
    bool window = false;
    cli.add_flag("--no-draw", noDraw, "game logic only");
    cli.add_flag("--window", window, "a real window, in real time, as the app runs (the video driver as set)");
    cli.add_flag("--games", games, "list the scene names the menus offer");
    cli.add_flag("--check", check,
                 "validate all content and list the types that neither content, code nor a test makes");
    cli.add_option("SCRIPT", script, "script file, or - for standard input");
    CLI11_PARSE(cli, argc, argv);

    // These two modes return before a script is asked for and without creating a driver; if both
    // flags are given, the check wins.
    if (check) return CheckContent();
    if (games) return ListGames();
    if (script.empty()) {
        std::cerr << "gilvo-play: give a SCRIPT (or - for standard input)\n";
        return 2;
    }
    // The script is read to its end before the driver is created, so with "-" no command runs
    // until standard input closes.
    std::string text;
    if (script == "-") {
        std::stringstream in;
        in << std::cin.rdbuf();
        text = in.str();
    } else {
        std::ifstream in(script);
        if (!in) {
            std::cerr << "gilvo-play: cannot read " << script << '\n';
            return 2;
        }
        std::stringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    play::DriverOptions options;
    if (!app::ParseSize(common.size, options.size)) {
        std::cerr << "gilvo-play: --size must be WIDTHxHEIGHT, such as 1280x720\n";
        return 2;
    }
    options.dataDir = common.dataDir;
    options.configFile = common.configFile;
    options.seed = seed;
    options.draw = !noDraw;
    // --no-draw wins over --window: with both flags there is no window.
    options.window = window && !noDraw;
    play::Driver driver(options);
    // A failed start skips the script, but the stats line below is printed either way.
    bool ok = driver.Start() && driver.Script(text);
    const auto stats = driver.Stats();
    std::cout << "stats " << stats.Json() << '\n';
    // The faults are tested again because Script looks for them only after a line has run; with an
    // empty script this is the only test.
    return ok && stats.faults == 0 ? 0 : 1;
}
