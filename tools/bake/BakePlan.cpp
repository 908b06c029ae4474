/*
 * Turns the content folder, the emoji icon package and the font folders into a list of jobs,
 * running no tool and writing no output itself. Content is planned first because its files yield
 * the emoji names from which the emoji jobs are then made; fonts depend on neither. Each planned
 * output goes through one gate that refuses a second job for the same name. Problems with the
 * sources are gathered as text, so one run can report several of them. The make functions run
 * after planning, on the baker's worker threads, so they capture their paths and names by copy.
 */
#include "BakePlan.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "BakeError.h"
#include "EmojiSet.h"
#include "FilmRecipe.h"
#include "Process.h"
#include "SoundRecipe.h"
#include "ThreadPool.h"

namespace bake {
namespace fs = std::filesystem;
namespace {

// What each kind of output is made by. The bake's own program is an input of every output, so a change to how
// outputs are made remakes them without anyone having to remember to.
constexpr const char* kCopyRecipe = "copy";
constexpr const char* kSvgRecipe = "svg";
constexpr const char* kEmojiRecipe = "emoji";
constexpr const char* kSoundRecipe = "sound";
constexpr const char* kFilmRecipe = "film";
// Goes into the recipe text as well as the drawing call, so changing it changes the recipe hash
// and remakes the emoji sprites.
constexpr int kEmojiPixels = 256;
constexpr const char* kEmojiPrefix = "emoji/";
constexpr const char* kEmojiPackage = "@iconify-json/fluent-emoji/icons.json";
constexpr const char* kFredokaPackage = "@expo-google-fonts/fredoka";
constexpr const char* kNotoFolder = "/usr/share/fonts/truetype/noto";  // Debian's fonts-noto-core

/// A baked font and the file it comes from.
struct FontSource {
    const char* output;
    const char* file;
    bool fromPackage;  // in the Fredoka package, else among the system's fonts
};
constexpr FontSource kFonts[] = {
    {"Fredoka-Regular.ttf", "Fredoka_400Regular.ttf", true},
    {"Fredoka-SemiBold.ttf", "Fredoka_600SemiBold.ttf", true},
    {"Fredoka-Bold.ttf", "Fredoka_700Bold.ttf", true},
    {"NotoSans-Regular.ttf", "NotoSans-Regular.ttf", false},
    {"NotoSans-Bold.ttf", "NotoSans-Bold.ttf", false},
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Regular.ttf", false},
    {"NotoSansArabic-Bold.ttf", "NotoSansArabic-Bold.ttf", false},
};

// One dotted part anywhere is enough: "farm/.old/cow.yaml" is hidden. The path must be relative to
// the content folder, or a dotted folder above it would hide everything.
bool Hidden(const fs::path& relative) {
    return std::any_of(relative.begin(), relative.end(), [](const fs::path& part) {
        auto name = part.string();
        return !name.empty() && name[0] == '.';
    });
}

std::string ReadText(const fs::path& file) {
    // Opened at the end, so that tellg gives the size to allocate before the one read from the
    // start.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw BakeError(file, "cannot read");
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (!in) throw BakeError(file, "cannot read");
    return text;
}

/// Copies a content file after checking that it parses, so that a broken file stops the build with its line.
void CopyChecked(const fs::path& source, const fs::path& target) {
    auto extension = source.extension();
    if (extension == ".yaml") {
        try {
            YAML::LoadFile(source.string());
        } catch (const YAML::ParserException& e) {
            // The parser counts lines from 0 and people from 1. BakeError leaves the line out when
            // the sum is not above 0.
            throw BakeError(source, e.mark.line + 1, e.msg);
        }
    } else if (extension == ".json") {
        try {
            // Parsed only for the exception it may throw. A BakeError from ReadText is no JSON
            // exception and passes through with its own message.
            auto parsed = nlohmann::json::parse(ReadText(source));
            (void)parsed;
        } catch (const nlohmann::json::exception& e) {
            throw BakeError(source, e.what());
        }
    }
    fs::copy_file(source, target, fs::copy_options::overwrite_existing);
}

// The first character outside this set ends a name, so "emoji/red-apple.png" names "red-apple".
bool IsEmojiChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

/// The first file of this name under folder, searching depth first in a fixed order.
fs::path FindFile(const fs::path& folder, const std::string& name) {
    // With an error code instead of exceptions, a folder that does not exist simply yields no
    // match, and the caller can try the next one.
    std::error_code error;
    if (fs::is_regular_file(folder / name, error)) return folder / name;
    std::vector<fs::path> matches;
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().filename() == name && it->is_regular_file(error)) matches.push_back(it->path());
    }
    // Directory iteration has no defined order, so the matches are gathered and the least path
    // taken; the same tree then gives the same font on every machine. An empty path means none was
    // found.
    std::sort(matches.begin(), matches.end());
    return matches.empty() ? fs::path() : matches.front();
}

std::vector<fs::path> SystemFontFolders() {
    std::vector<fs::path> folders = {kNotoFolder};
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    std::istringstream in(dirs);
    std::string dir;
    while (std::getline(in, dir, ':')) {
        // An empty entry, as in "/a::/b", would otherwise become the relative folder "fonts" under
        // the current directory.
        if (!dir.empty()) folders.push_back(fs::path(dir) / "fonts");
    }
    return folders;
}

}  // namespace

// Only a reference to the options is kept, so they must outlive the plan.
BakePlan::BakePlan(const BakeOptions& options) : options_(options) {
    PlanContent();
    PlanEmoji();
    PlanFonts();
}

void BakePlan::Add(BakeJob job) {
    // Appended last, so that the front input stays the source file, which the message below names.
    if (!options_.tool.empty()) job.inputs.push_back(options_.tool);
    // The first job for an output wins and a later one is reported and dropped, since two jobs
    // would write the same target side by side. For example, x/art/y/a.svg and x/y/art/a.svg both
    // give sprites/x/y/a.png.
    if (!outputs_.insert(job.output).second) {
        errors_.push_back(fmt::format("{}: made twice (from {})", job.output,
                                      job.inputs.empty() ? std::string("?") : job.inputs.front().string()));
        return;
    }
    jobs_.push_back(std::move(job));
}

void BakePlan::PlanContent() {
    std::error_code error;
    if (!fs::is_directory(options_.content, error)) {
        errors_.push_back(fmt::format("{}: no such content folder", options_.content.string()));
        return;
    }
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(options_.content, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(it->path());
    }
    // A walk cut short leaves a partial list. Recording the error also keeps the baker from
    // deleting outputs whose sources were not reached.
    if (error) errors_.push_back(fmt::format("{}: {}", options_.content.string(), error.message()));
    std::sort(files.begin(), files.end());  // a stable order makes messages and the state file stable
    // Reading every content file for the emoji it names is most of a bake with nothing to remake, so the files are
    // read side by side; what they name is taken in the files' order, as before.
    std::vector<FileScan> scans(files.size());
    {
        // hardware_concurrency may return 0 when the count is unknown, hence the floor of one
        // thread.
        unsigned threads = options_.jobs ? options_.jobs : std::max(1u, std::thread::hardware_concurrency());
        ThreadPool pool(threads);
        for (size_t i = 0; i < files.size(); ++i) {
            if (files[i].extension() != ".yaml") continue;
            // Each task writes only its own element and the vector is not resized meanwhile, so no
            // lock is needed. Shared members such as emoji_ and errors_ must stay untouched here.
            pool.Post([this, &scans, &files, i] {
                scans[i].emoji = ScanEmoji(files[i]);
                if (files[i].filename().string().ends_with(FilmRecipe::kSuffix)) {
                    try {
                        scans[i].film.emplace(files[i], options_.content);
                    } catch (const BakeError& e) {
                        // Kept for PlanFilm, so that film errors are added in file order and
                        // hidden files can be left out.
                        scans[i].filmError = e.what();
                    }
                }
            });
        }
        pool.Wait();
    }
    for (size_t i = 0; i < files.size(); ++i) {
        auto relative = files[i].lexically_relative(options_.content);
        // Hidden files have been scanned by now, but their jobs, errors and emoji names are all
        // dropped here.
        if (Hidden(relative)) continue;
        PlanContentFile(files[i], relative, scans[i]);
        if (!scans[i].emoji.error.empty()) errors_.push_back(scans[i].emoji.error);
        // try_emplace keeps the first mention in sorted file order, so an error about an emoji
        // points to the same place on every run.
        for (const auto& [name, line] : scans[i].emoji.names) emoji_.try_emplace(name, Reference{files[i], line});
    }
}

void BakePlan::PlanContentFile(const fs::path& file, const fs::path& relative, const FileScan& scan) {
    const auto extension = relative.extension();
    const auto folder = relative.parent_path();
    if (extension == ".yaml" || extension == ".json" || extension == ".txt") {
        Add({("content" / relative).generic_string(),
             {file},
             kCopyRecipe,
             [file](const fs::path& target, const fs::path&) { CopyChecked(file, target); }});
        if (extension != ".yaml") return;
        // content/<path>/<name>.film.yaml is also a film recipe: films/<path>/<name>.mp4.
        if (const auto name = relative.generic_string(); name.ends_with(FilmRecipe::kSuffix)) {
            PlanFilm(file, name.substr(0, name.size() - std::string_view(FilmRecipe::kSuffix).size()), scan);
            return;
        }
        // content/<path>/sounds/<name>.yaml and content/<path>/music/<name>.yaml are also sound recipes.
        const auto kindFolder = folder.filename();
        if (kindFolder == "sounds" || kindFolder == "music") {
            // Moves the kind to the front: farm/sounds/cow.yaml becomes sounds/farm/cow.wav.
            auto output = kindFolder / folder.parent_path() / relative.stem();
            // Appended rather than set with replace_extension, which would cut a stem such as
            // "cow.v2" to "cow".
            output += ".wav";
            auto soundFont = options_.soundFont;
            Add({output.generic_string(),
                 {file},
                 std::string(kSoundRecipe) + " " + soundFont.string(),
                 [file, soundFont](const fs::path& target, const fs::path& scratch) {
                     SoundRecipe(file).Bake(target, scratch, soundFont);
                 }});
        }
        return;
    }
    if (extension == ".svg") {
        // content/<path>/art/<name>.svg -> sprites/<path>/<name>.png, at the drawing's own size.
        fs::path before, after;
        bool inArt = false;
        // Every "art" part is dropped and the rest keep their order: farm/art/big/art/cow.svg ends
        // with before "farm/big" and after empty, giving sprites/farm/big/cow.png.
        for (const auto& part : folder) {
            if (part == "art") {
                inArt = true;
                before /= after;
                after.clear();
                continue;
            }
            (inArt ? after : before) /= part;
        }
        if (!inArt) {
            warnings_.push_back(fmt::format("{}: ignored, drawings belong in an art folder", file.string()));
            return;
        }
        auto output = "sprites" / before / after / relative.stem();
        output += ".png";
        Add({output.generic_string(), {file}, kSvgRecipe, [file](const fs::path& target, const fs::path&) {
                 try {
                     Process::Run({"rsvg-convert", "--format", "png", "-o", target.string(), file.string()});
                 } catch (const std::runtime_error& e) {
                     // Wrapped so that the message starts with the drawing's path.
                     throw BakeError(file, e.what());
                 }
             }});
        return;
    }
    warnings_.push_back(fmt::format("{}: ignored, the bake has no rule for it", file.string()));
}

void BakePlan::PlanFilm(const fs::path& file, const std::string& name, const FileScan& scan) {
    // No recipe means that building it threw during the scan. The YAML copy has already been added
    // by then, so only the film is left out.
    if (!scan.film) {
        errors_.push_back(scan.filmError);
        return;
    }
    const FilmRecipe& recipe = *scan.film;
    std::vector<fs::path> inputs = {file};
    inputs.insert(inputs.end(), recipe.Inputs().begin(), recipe.Inputs().end());
    const auto icons = options_.nodeModules / kEmojiPackage;
    // Only films that use emoji depend on the icon package, so an update of it leaves the others
    // alone.
    if (recipe.UsesEmoji()) inputs.push_back(icons);
    const auto content = options_.content;
    const auto soundFont = options_.soundFont;
    Add({fmt::format("films/{}.mp4", name), inputs, std::string(kFilmRecipe) + " " + soundFont.string(),
         [file, content, soundFont, icons](const fs::path& target, const fs::path& scratch) {
             // The recipe is built afresh from the file, because the scanned one is gone once
             // PlanContent returns.
             FilmRecipe(file, content).Bake(target, scratch, soundFont, icons);
         }});
}

// Searches the raw text rather than parsed YAML, so a name in a YAML comment counts too. It is
// static and touches no member, as it runs on several threads at once.
BakePlan::EmojiScan BakePlan::ScanEmoji(const fs::path& file) {
    EmojiScan scan;
    std::string text;
    try {
        text = ReadText(file);
    } catch (const BakeError& e) {
        scan.error = e.what();
        return scan;
    }
    const std::string prefix = kEmojiPrefix;
    std::set<std::string> seen;
    int line = 1;
    size_t counted = 0;
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        // A word boundary before it, as in "emoji/pizza" or "sprites/emoji/pizza", but not "myemoji/x".
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
        size_t end = at + prefix.size();
        while (end < text.size() && IsEmojiChar(text[end])) ++end;
        if (end == at + prefix.size()) continue;
        line += static_cast<int>(std::count(text.begin() + counted, text.begin() + at, '\n'));
        counted = at;
        auto name = text.substr(at + prefix.size(), end - at - prefix.size());
        if (seen.insert(name).second) scan.names.emplace_back(std::move(name), line);
    }
    return scan;
}

void BakePlan::PlanEmoji() {
    // Without any emoji named, the icon package need not be installed.
    if (emoji_.empty()) return;
    const auto icons = options_.nodeModules / kEmojiPackage;
    std::error_code error;
    if (!fs::is_regular_file(icons, error)) {
        errors_.push_back(fmt::format("{}: missing (run npm ci); needed by {}", icons.string(),
                                      emoji_.begin()->second.file.string()));
        return;
    }
    std::set<std::string> names;
    for (const auto& [name, where] : emoji_) names.insert(name);
    // One set serves all the emoji jobs, and the shared pointer keeps it alive as long as any of
    // them.
    auto set = std::make_shared<EmojiSet>(icons, names);
    for (const auto& [name, where] : emoji_) {
        Add({fmt::format("sprites/emoji/{}.png", name),
             {icons},
             fmt::format("{} {} {}", kEmojiRecipe, name, kEmojiPixels),
             [set, name, where](const fs::path& target, const fs::path& scratch) {
                 auto svg = set->Svg(name, kEmojiPixels);
                 // An unknown name is found only when its job runs, so it fails that one sprite
                 // while the rest of the plan goes ahead.
                 if (!svg) {
                     auto similar = set->Similar(name);
                     std::string hint;
                     for (const auto& known : similar) hint += (hint.empty() ? " (known: " : ", ") + known;
                     if (!hint.empty()) hint += ", ...)";
                     throw BakeError(where.file, where.line, fmt::format("unknown emoji '{}'{}", name, hint));
                 }
                 auto source = scratch / (name + ".svg");
                 std::ofstream(source, std::ios::binary) << *svg;
                 Process::Run({"rsvg-convert", "--format", "png", "-o", target.string(), source.string()});
             }});
    }
}

void BakePlan::PlanFonts() {
    std::vector<fs::path> systemFolders = options_.fontDirs;
    for (auto& folder : SystemFontFolders()) systemFolders.push_back(folder);
    for (const auto& font : kFonts) {
        fs::path found;
        if (font.fromPackage) {
            found = FindFile(options_.nodeModules / kFredokaPackage, font.file);
        } else {
            for (const auto& folder : systemFolders) {
                found = FindFile(folder, font.file);
                // The first folder that has the file wins, so the configured folders override the
                // system's.
                if (!found.empty()) break;
            }
        }
        if (found.empty()) {
            errors_.push_back(fmt::format("{}: not found ({})", font.file,
                                          font.fromPackage ? "run npm ci" : "install fonts-noto-core"));
            // Goes on to the next font, so that one run lists all the missing ones.
            continue;
        }
        Add({fmt::format("fonts/{}", font.output),
             {found},
             kCopyRecipe,
             [found](const fs::path& target, const fs::path&) {
                 fs::copy_file(found, target, fs::copy_options::overwrite_existing);
             }});
    }
}

}  // namespace bake
