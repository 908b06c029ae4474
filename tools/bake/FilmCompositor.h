#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// How a value moves from the key before to its key.
enum class FilmEase { Linear, In, Out, InOut, Back, Step };

/// What a key may set on a layer.
enum FilmProperty { kX, kY, kScale, kRotate, kOpacity, kPropertyCount };

/// One keyframe: the time, and the properties it sets (those it leaves out follow their own keys).
struct FilmKey {
    double time = 0;
    std::array<std::optional<double>, kPropertyCount> values;
    FilmEase ease = FilmEase::Out;
};

/// A premultiplied RGBA picture, rows top-down, channels 0 to 1.
struct FilmPicture {
    int width = 0;
    int height = 0;
    std::vector<float> rgba;
};

/// A picture or a flat colour, placed by its centre in film pixels (y down) and moved by keys.
struct FilmLayer {
    std::string picture;                    // "emoji/<name>" or "<folder>/<name>"; empty for a colour
    std::array<double, 3> colour{1, 1, 1};  // a colour layer's, 0 to 1
    double width = 0, height = 0;           // film pixels at scale 1
    std::vector<FilmKey> keys;              // by time
    FilmPicture raster;                     // a picture layer's pixels, filled before compositing
};

/// Draws the film's frames: a flat background, then each layer in order, by its keys at that time.
class FilmCompositor {
public:
    FilmCompositor(int width, int height, std::array<double, 3> background, std::vector<FilmLayer> layers);

    /// Defaults when no key sets a property: the film's middle, scale 1, upright, opaque.
    double Value(const FilmLayer& layer, FilmProperty property, double time) const;
    /// The opaque RGBA frame at `time`, rows top-down.
    void Frame(double time, std::vector<std::uint8_t>& rgba) const;

private:
    void Draw(const FilmLayer& layer, double time, std::vector<float>& canvas) const;

    int width_, height_;
    std::array<double, 3> background_;
    std::vector<FilmLayer> layers_;
};

/// The value of an ease at progress 0 to 1.
double Eased(FilmEase ease, double progress);

}  // namespace bake
