#pragma once
// What the film module gives: a film's pictures one after another, and its whole sound track. The module carries
// the video libraries, which the app loads only while a film plays (engine/video/FilmModule.h).

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::video {

/// The decoded sound's format.
inline constexpr int kFilmSoundRate = 48000;
inline constexpr int kFilmSoundChannels = 2;
/// Sides beyond this are refused.
inline constexpr int kFilmMaxSide = 4096;

/// One open picture stream. Made and destroyed by the module; nothing it gives outlives it but plain data.
class FilmReader {
public:
    enum class Step { Picture, End, Stopped, Failed };

    virtual ~FilmReader() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Seconds; 0 when the file does not say.
    virtual double Length() const = 0;
    /// Decodes the next picture into `rgba` (rows bottom-up) and its time of play in `time`; at the end of a
    /// looping film it goes on from the start, the times of each pass following on. Failed leaves a reason.
    virtual Step Next(bool loop, double& time, std::vector<std::uint8_t>& rgba) = 0;
    virtual const std::string& Error() const = 0;
};

/// The module's two entry points, found by these names. Both return early once `stop` is set.
/// Opens a film's picture; null with a reason when it cannot.
using OpenFilmReader = FilmReader* (*)(const char* path, std::atomic<bool>* stop, std::string* error);
/// The whole sound track as interleaved 48 kHz stereo float, at most `maxSeconds` of it; false with a reason when it
/// cannot be read. A film without sound gives true and no samples.
using DecodeFilmSound = bool (*)(const char* path, std::atomic<bool>* stop, double maxSeconds,
                                 std::vector<float>* samples, std::string* error);
inline constexpr const char* kOpenFilmReader = "gilvo_open_film_reader";
inline constexpr const char* kDecodeFilmSound = "gilvo_decode_film_sound";

}  // namespace engine::video
