/*
 * Turns a YAML film recipe into an MP4. The constructor reads and checks the recipe and notes the
 * files it refers to; Bake then makes the layers' pixels and the sound side by side, and streams
 * composited frames into ffmpeg. The steps hand each other files in the scratch folder, named by
 * layer or track index, so two bakes must not share that folder at the same time.
 */
#include "FilmRecipe.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <future>
#include <memory>
#include <regex>
#include <set>
#include <thread>

#include "BakeError.h"
#include "EmojiSet.h"
#include "InputPipe.h"
#include "Process.h"
#include "RecipeFields.h"
#include "SoundRecipe.h"

namespace bake {
namespace fs = std::filesystem;
namespace {

constexpr const char* kEmojiPrefix = "emoji/";
constexpr const char* kPalette = "shared/palette.yaml";
constexpr int kMaxSide = 1920;
constexpr int kMaxRaster = 2048;
// Bounds the memory for frames waiting to be sent: one of 1920 x 1920 takes 14.7 MB, so 16 take
// about 236 MB.
constexpr unsigned kMaxBatch = 16;
constexpr double kMaxLength = 60;
constexpr double kDefaultPeak = -3, kLoudestPeak = -1, kQuietestPeak = -40;
constexpr const char* kQuality = "20";  // x264's constant rate factor: flat cartoon colours stay clean
constexpr const char* kSoundBitrate = "128k";

YAML::Node LoadYaml(const fs::path& file) {
    try {
        return YAML::LoadFile(file.string());
    } catch (const YAML::ParserException& e) {
        // The parser counts lines from 0, people from 1.
        throw BakeError(file, e.mark.line + 1, e.msg);
    } catch (const YAML::BadFile&) {
        throw BakeError(file, "cannot read");
    }
}

FilmEase EaseNamed(const std::string& name, const fs::path& file, int line) {
    static const std::pair<const char*, FilmEase> kEases[] = {{"linear", FilmEase::Linear}, {"in", FilmEase::In},
                                                              {"out", FilmEase::Out},       {"inout", FilmEase::InOut},
                                                              {"back", FilmEase::Back},     {"step", FilmEase::Step}};
    for (const auto& [known, ease] : kEases)
        if (name == known) return ease;
    throw BakeError(file, line, fmt::format("ease: '{}' is not linear, in, out, inout, back or step", name));
}

/// Content names ("shared/kitchen", "shared/films/sounds/jingle") never climb out of the content folder.
void CheckName(const std::string& name, const fs::path& file, int line) {
    // Needs at least one slash and allows no dot, so "kitchen" and "../kitchen" both fail.
    static const std::regex kName("[a-z0-9_-]+(/[a-z0-9_-]+)+");
    if (!std::regex_match(name, kName)) throw BakeError(file, line, fmt::format("'{}' is not a content name", name));
}

/// Reads a PNG into premultiplied float RGBA.
FilmPicture ReadPicture(const fs::path& png) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error(fmt::format("cannot read {}: {}", png.string(), IMG_GetError()));
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(fmt::format("cannot convert {}", png.string()));
    FilmPicture picture{rgba->w, rgba->h, std::vector<float>(std::size_t(rgba->w) * std::size_t(rgba->h) * 4)};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + std::size_t(x) * 4;
            float* out = &picture.rgba[(std::size_t(y) * std::size_t(rgba->w) + std::size_t(x)) * 4];
            const float alpha = p[3] / 255.0f;
            // Colour is multiplied by alpha here because the compositor's sampling and blending
            // expect it: 255 at alpha 51 becomes 0.2.
            for (int c = 0; c < 3; ++c) out[c] = p[c] / 255.0f * alpha;
            out[3] = alpha;
        }
    }
    return picture;
}

}  // namespace

// Checks numbers, names and drawings up front, before any tool is started. length_ must be read
// before the fade, key and sound times, which it bounds.
FilmRecipe::FilmRecipe(const fs::path& file, const fs::path& content) : file_(file), content_(content) {
    auto root = LoadYaml(file);
    RecipeFields fields(root, file);
    width_ = int(fields.Number("width", 16, kMaxSide));
    height_ = int(fields.Number("height", 16, kMaxSide));
    // Bake encodes to yuv420p, which stores colour for blocks of 2 x 2 pixels.
    if (width_ % 2 || height_ % 2) throw BakeError(file, fields.line(), "width and height must be even");
    fps_ = int(fields.Number("fps", 10, 60, 25));
    length_ = fields.Number("length", 0.1, kMaxLength);
    peak_ = fields.Number("peak", kQuietestPeak, kLoudestPeak, kDefaultPeak);
    fadeOut_ = fields.Number("fadeOut", 0, length_, 0);
    background_ = Colour(fields.Text("background", "#000000"), fields.line());

    auto layers = fields.Optional("layers");
    if (layers && !layers.IsSequence()) throw BakeError(file, Line(layers), "layers: expected a list");
    for (const auto& node : layers) {
        RecipeFields layerFields(node, file);
        FilmLayer layer;
        const int line = Line(node);
        if (layerFields.Optional("picture")) {
            layer.picture = layerFields.Text("picture");
            // Emoji names are not looked up here; an unknown one fails later, in Rasterise.
            if (layer.picture.starts_with(kEmojiPrefix)) {
                usesEmoji_ = true;
            } else {
                CheckName(layer.picture, file, line);
                const fs::path name = layer.picture;
                // The name shared/kitchen leads to shared/art/kitchen.svg under the content
                // folder. Rasterise builds the same path again, so the two must agree.
                const fs::path svg = content_ / name.parent_path() / "art" / (name.filename().string() + ".svg");
                std::error_code error;
                if (!fs::is_regular_file(svg, error))
                    throw BakeError(file, line, fmt::format("no drawing '{}'", layer.picture));
                inputs_.push_back(svg);
            }
            layer.width = layerFields.Number("width", 1, kMaxRaster);
            layer.height = layerFields.Number("height", 0, kMaxRaster, 0);  // 0: from the picture's shape
        } else {
            layer.colour = Colour(layerFields.Text("colour"), line);
            // No raster is made for a colour, so it may be larger than the frame, up to 7680.
            layer.width = layerFields.Number("width", 1, 4 * kMaxSide);
            layer.height = layerFields.Number("height", 1, 4 * kMaxSide);
        }
        auto keys = layerFields.Optional("keys");
        if (keys && !keys.IsSequence()) throw BakeError(file, Line(keys), "keys: expected a list");
        // In the order of FilmProperty, as a name's index serves as the property below.
        static const char* kNames[kPropertyCount] = {"x", "y", "scale", "rotate", "opacity"};
        for (const auto& keyNode : keys) {
            RecipeFields keyFields(keyNode, file);
            FilmKey key;
            key.time = keyFields.Number("t", 0, length_);
            // Strictly increasing times give Value its sorted keys and keep it from dividing by
            // zero.
            if (!layer.keys.empty() && key.time <= layer.keys.back().time)
                throw BakeError(file, Line(keyNode), "t: keys must go forward in time");
            for (int p = 0; p < kPropertyCount; ++p) {
                if (keyFields.Optional(kNames[p])) key.values[std::size_t(p)] = keyFields.Number(kNames[p], -1e5, 1e5);
            }
            if (key.values[kScale] && *key.values[kScale] < 0)
                throw BakeError(file, Line(keyNode), "scale: expected 0 or more");
            if (keyFields.Optional("ease")) key.ease = EaseNamed(keyFields.Text("ease"), file, Line(keyNode));
            keyFields.RejectOthers();
            layer.keys.push_back(key);
        }
        layerFields.RejectOthers();
        layers_.push_back(std::move(layer));
    }

    auto sounds = fields.Optional("sounds");
    if (sounds && !sounds.IsSequence()) throw BakeError(file, Line(sounds), "sounds: expected a list");
    for (const auto& node : sounds) {
        RecipeFields soundFields(node, file);
        const std::string name = soundFields.Text("recipe");
        CheckName(name, file, Line(node));
        Track track{content_ / (name + ".yaml"), soundFields.Number("at", 0, length_, 0),
                    soundFields.Number("volume", 0, 1, 1)};
        std::error_code error;
        if (!fs::is_regular_file(track.recipe, error))
            throw BakeError(file, Line(node), fmt::format("no sound recipe '{}'", name));
        SoundRecipe check(track.recipe);  // a broken sound fails before any tool runs
        soundFields.RejectOthers();
        inputs_.push_back(track.recipe);
        tracks_.push_back(track);
    }
    fields.RejectOthers();
}

// Accepts #RRGGBB or a palette name; the palette's own value must pass the same pattern. It adds
// the palette to inputs_ once, the first time a name is used.
std::array<double, 3> FilmRecipe::Colour(const std::string& text, int line) {
    std::string hex = text;
    if (!text.starts_with("#")) {
        // A palette name: our drawings and films share one palette.
        const fs::path palette = content_ / kPalette;
        auto node = LoadYaml(palette)[text];
        if (!node || !node.IsScalar())
            throw BakeError(file_, line, fmt::format("'{}' is neither #RRGGBB nor a palette colour", text));
        hex = node.Scalar();
        if (std::find(inputs_.begin(), inputs_.end(), palette) == inputs_.end()) inputs_.push_back(palette);
    }
    static const std::regex kHex("#[0-9A-Fa-f]{6}");
    if (!std::regex_match(hex, kHex)) throw BakeError(file_, line, fmt::format("'{}' is not #RRGGBB", hex));
    std::array<double, 3> colour{};
    for (int c = 0; c < 3; ++c)
        colour[std::size_t(c)] = std::stoi(hex.substr(1 + 2 * std::size_t(c), 2), nullptr, 16) / 255.0;
    return colour;
}

// Works on a copy, so layers_ stays as read. The emoji names all go to one EmojiSet, so the tasks
// share what it loads, and a film without emoji needs no icon file.
std::vector<FilmLayer> FilmRecipe::RasterisedLayers(const fs::path& scratch, const fs::path& emojiIcons) const {
    std::set<std::string> emoji;
    for (const auto& layer : layers_)
        if (layer.picture.starts_with(kEmojiPrefix)) emoji.insert(layer.picture.substr(std::strlen(kEmojiPrefix)));
    std::unique_ptr<EmojiSet> set;
    if (!emoji.empty()) set = std::make_unique<EmojiSet>(emojiIcons, emoji);

    std::vector<FilmLayer> layers = layers_;
    std::vector<std::future<void>> drawing;
    // Each task writes just its own element, and the vector is not resized while they run, so the
    // references stay valid.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].picture.empty())
            drawing.push_back(std::async(std::launch::async, [&, i] { Rasterise(layers[i], i, scratch, set.get()); }));
    }
    // get() rethrows a task's error. The remaining futures then wait for their tasks before the
    // locals these refer to are destroyed.
    for (auto& done : drawing) done.get();
    return layers;
}

void FilmRecipe::Rasterise(FilmLayer& layer, std::size_t i, const fs::path& scratch, EmojiSet* set) const {
    // The picture is drawn once, at the largest scale a key asks for but at least 1, so it stays
    // sharp as it grows. Width 200 with keys at 0.5 and 1.5 gives 300 pixels.
    double largest = 1;
    for (const auto& key : layer.keys)
        if (key.values[kScale]) largest = std::max(largest, *key.values[kScale]);
    const int pixels = std::clamp(int(std::ceil(layer.width * largest)), 1, kMaxRaster);
    // The index keeps parallel tasks from writing to the same file, even if two layers use the
    // same picture.
    const fs::path png = scratch / fmt::format("layer{}.png", i);
    if (set && layer.picture.starts_with(kEmojiPrefix)) {
        const std::string name = layer.picture.substr(std::strlen(kEmojiPrefix));
        auto svg = set->Svg(name, pixels);
        if (!svg) throw BakeError(file_, fmt::format("unknown emoji '{}'", name));
        const fs::path source = scratch / fmt::format("layer{}.svg", i);
        // The temporary stream closes at the end of this statement, so the SVG is written out
        // before rsvg-convert opens it.
        std::ofstream(source, std::ios::binary) << *svg;
        Process::Run({"rsvg-convert", "--format", "png", "-o", png.string(), source.string()});
    } else {
        const fs::path name = layer.picture;
        const fs::path svg = content_ / name.parent_path() / "art" / (name.filename().string() + ".svg");
        Process::Run(
            {"rsvg-convert", "--format", "png", "-w", std::to_string(pixels), "-o", png.string(), svg.string()});
    }
    layer.raster = ReadPicture(png);
    // Height 0 follows the raster's shape: width 200 with a 300 x 150 raster gives 100. Draw
    // divides by the height, so it must be set by now.
    if (layer.height <= 0) layer.height = layer.width * layer.raster.height / layer.raster.width;
}

// Bakes the tracks one by one, then mixes them in a single sox call. An empty path tells Bake that
// the film has no sound.
fs::path FilmRecipe::MixSound(const fs::path& scratch, const fs::path& soundFont) const {
    if (tracks_.empty()) return {};
    const std::string rate = std::to_string(SoundRecipe::kSampleRate);
    const std::string length = fmt::format("{}", length_);
    std::vector<std::string> mix = {"sox", "-R"};
    if (tracks_.size() > 1) mix.push_back("-m");
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const Track& track = tracks_[i];
        const fs::path baked = scratch / fmt::format("track{}.wav", i);
        const fs::path placed = scratch / fmt::format("placed{}.wav", i);
        const fs::path own = scratch / fmt::format("track{}", i);
        fs::create_directories(own);
        SoundRecipe(track.recipe).Bake(baked, own, soundFont);
        // Mixing needs the same rate and channel count for all inputs, and 32-bit float avoids
        // early rounding. The pad puts silence in front, which moves the sound to its start time.
        Process::Run({"sox", "-R", baked.string(), "-r", rate, "-c", "2", "-e", "floating-point", "-b", "32",
                      placed.string(), "vol", fmt::format("{}", track.volume), "pad", fmt::format("{}", track.at)});
        // Each input at 1/n keeps the sum in range; the gain below sets the level.
        mix.insert(mix.end(), {"-v", fmt::format("{}", 1.0 / double(tracks_.size())), placed.string()});
    }
    const fs::path mixed = scratch / "sound.wav";
    // Padding by the full length and then trimming yields the film's length whether the mix was
    // shorter or longer: 7 s in a 10 s film grows to 17, then is cut to 10.
    mix.insert(mix.end(), {"-r", rate, "-c", "2", "-b", "16", mixed.string(), "pad", "0", length, "trim", "0", length});
    if (fadeOut_ > 0) mix.insert(mix.end(), {"fade", "t", "0", length, fmt::format("{}", fadeOut_)});
    // Comes last, so the peak is measured after the fade. Since this sets the final level, the
    // tracks' volumes decide just their balance.
    mix.insert(mix.end(), {"gain", "-n", fmt::format("{}", peak_)});
    Process::Run(mix);
    return mixed;
}

void FilmRecipe::Bake(const fs::path& target, const fs::path& scratch, const fs::path& soundFont,
                      const fs::path& emojiIcons) const {
    try {
        // The sound is made while the pictures are drawn.
        auto mixing = std::async(std::launch::async, [&] { return MixSound(scratch, soundFont); });
        const FilmCompositor compositor(width_, height_, background_, RasterisedLayers(scratch, emojiIcons));
        const fs::path sound = mixing.get();
        std::vector<std::string> args = {"ffmpeg",
                                         "-nostdin",
                                         "-v",
                                         "error",
                                         "-y",
                                         "-f",
                                         "rawvideo",
                                         "-pix_fmt",
                                         "rgba",
                                         "-s",
                                         fmt::format("{}x{}", width_, height_),
                                         "-r",
                                         std::to_string(fps_),
                                         "-i",
                                         "pipe:0"};
        if (!sound.empty()) args.insert(args.end(), {"-i", sound.string()});
        // A key frame each second keeps the start of a loop cheap to reach again.
        args.insert(args.end(), {"-c:v", "libx264", "-preset", "veryfast", "-crf", kQuality, "-pix_fmt", "yuv420p",
                                 "-g", std::to_string(fps_), "-threads", "2"});
        if (sound.empty()) {
            args.push_back("-an");
        } else {
            args.insert(args.end(), {"-c:a", "aac", "-b:a", kSoundBitrate});
        }
        // faststart moves the index to the front of the file, so a player can begin before it has
        // read the whole.
        args.insert(args.end(),
                    {"-t", fmt::format("{}", length_), "-movflags", "+faststart", "-f", "mp4", target.string()});
        InputPipe encoder(args, scratch / "ffmpeg.log");
        // Frames are drawn a batch at a time on all cores, and sent in order.
        const int frames = int(std::lround(length_ * fps_));
        // hardware_concurrency() may return 0, which the lower bound turns into 1.
        const int batch = int(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxBatch));
        // One buffer per place in the batch, reused by later batches: no two tasks share one, and
        // memory does not grow with the film's length.
        std::vector<std::vector<std::uint8_t>> drawn(static_cast<std::size_t>(batch));
        for (int first = 0; first < frames; first += batch) {
            const int count = std::min(batch, frames - first);
            std::vector<std::future<void>> drawing;
            for (int i = 0; i < count; ++i) {
                // Time comes from the frame number, so no rounding error adds up: frame 30 at 25
                // fps is at 1.2 s.
                drawing.push_back(std::async(
                    std::launch::async, [&, i] { compositor.Frame(double(first + i) / fps_, drawn[std::size_t(i)]); }));
            }
            // The whole batch must be done before it is written. Raw video carries no frame
            // numbers, so the order of the writes is the order in the film.
            for (auto& frame : drawing) frame.get();
            for (int i = 0; i < count; ++i) encoder.Write(drawn[std::size_t(i)].data(), drawn[std::size_t(i)].size());
        }
        encoder.Finish();
    } catch (const std::runtime_error& e) {
        // A BakeError already names its file; other runtime errors, such as a picture that cannot
        // be read, are tied to this film's file below.
        if (dynamic_cast<const BakeError*>(&e)) throw;
        throw BakeError(file_, e.what());
    }
}

}  // namespace bake
