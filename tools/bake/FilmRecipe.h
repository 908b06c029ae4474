#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "FilmCompositor.h"

namespace bake {

class EmojiSet;

/// A film described in YAML: its size, rate and length, a background colour, layers of our pictures or flat colours
/// moved by keyframes, and sound recipes placed in time. Composited frame by frame and encoded by ffmpeg
/// (H.264 and AAC in MP4).
class FilmRecipe {
public:
    static constexpr const char* kSuffix = ".film.yaml";

    /// Reads and checks the recipe; throws BakeError naming the file and line. Pictures and sounds are named as
    /// content names them, and found under `content`.
    FilmRecipe(const std::filesystem::path& file, const std::filesystem::path& content);

    /// Every file the film is made from besides the recipe and the emoji set.
    const std::vector<std::filesystem::path>& Inputs() const { return inputs_; }
    bool UsesEmoji() const { return usesEmoji_; }

    /// Writes the MP4 at target, using scratch (an empty folder) for intermediate files.
    void Bake(const std::filesystem::path& target, const std::filesystem::path& scratch,
              const std::filesystem::path& soundFont, const std::filesystem::path& emojiIcons) const;

private:
    struct Track {
        std::filesystem::path recipe;
        double at = 0;
        double volume = 1;
    };

    std::array<double, 3> Colour(const std::string& text, int line);
    std::vector<FilmLayer> RasterisedLayers(const std::filesystem::path& scratch,
                                            const std::filesystem::path& emojiIcons) const;
    /// Draws one picture layer's SVG as large as the layer ever gets, to be sampled down from there.
    void Rasterise(FilmLayer& layer, std::size_t index, const std::filesystem::path& scratch, EmojiSet* set) const;
    /// The mixed sound as a WAV in scratch, or an empty path when the film is silent.
    std::filesystem::path MixSound(const std::filesystem::path& scratch, const std::filesystem::path& soundFont) const;

    std::filesystem::path file_;
    std::filesystem::path content_;
    int width_ = 0, height_ = 0, fps_ = 0;
    double length_ = 0, peak_ = 0, fadeOut_ = 0;
    std::array<double, 3> background_{};
    std::vector<FilmLayer> layers_;
    std::vector<Track> tracks_;
    std::vector<std::filesystem::path> inputs_;
    bool usesEmoji_ = false;
};

}  // namespace bake
