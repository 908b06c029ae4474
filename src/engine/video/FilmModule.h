#pragma once
// The film module, loaded when a film opens and let go of when the last film that uses it is gone: the video
// libraries it carries take more memory than many a game, and only the splash plays films.

#include <memory>
#include <string>

#include "engine/video/FilmReader.h"

namespace engine::video {

class FilmModule {
public:
    /// The module, loaded if it is not; null with a reason when it cannot be (then no film plays).
    static std::shared_ptr<FilmModule> Acquire(std::string* error);
    /// True while any holder keeps it loaded.
    static bool IsLoaded();
    /// False in the checked (sanitized) builds, which keep the libraries mapped once loaded.
    static bool UnloadsWhenLetGo();
    ~FilmModule();
    FilmModule(const FilmModule&) = delete;
    FilmModule& operator=(const FilmModule&) = delete;

    const OpenFilmReader open;
    const DecodeFilmSound decodeSound;

private:
    FilmModule(void* handle, OpenFilmReader open, DecodeFilmSound decodeSound);
    void* handle_;
};

}  // namespace engine::video
