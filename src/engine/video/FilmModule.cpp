#include "engine/video/FilmModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>

namespace engine::video {
namespace {

constexpr const char* kModuleFile = "libgilvo_film.so";
#if GILVO_SANITIZE
// The leak checker cannot follow what the video libraries keep in their own globals once they are unloaded, and
// would report it all: checked builds keep the module once it is loaded.
constexpr int kKeep = RTLD_NODELETE;
#else
constexpr int kKeep = 0;
#endif

struct Loaded {
    std::mutex lock;
    std::weak_ptr<FilmModule> module;
};
Loaded& State() {
    static Loaded state;
    return state;
}

/// Beside the program, or one folder up (the tests live in a folder of the build).
std::vector<std::filesystem::path> Places() {
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {kModuleFile};
    return {program.parent_path() / kModuleFile, program.parent_path().parent_path() / kModuleFile};
}

}  // namespace

FilmModule::FilmModule(void* handle, OpenFilmReader open, DecodeFilmSound decodeSound)
    : open(open), decodeSound(decodeSound), handle_(handle) {}

FilmModule::~FilmModule() { dlclose(handle_); }

bool FilmModule::UnloadsWhenLetGo() { return kKeep == 0; }

bool FilmModule::IsLoaded() {
    std::lock_guard lock(State().lock);
    return !State().module.expired();
}

std::shared_ptr<FilmModule> FilmModule::Acquire(std::string* error) {
    Loaded& state = State();
    std::lock_guard lock(state.lock);
    if (auto module = state.module.lock()) return module;
    std::string why = "the film module is not beside the program";
    for (const auto& place : Places()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(place, ec)) continue;
        void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL | kKeep);
        if (!handle) {
            const char* text = dlerror();
            why = text ? text : "the film module does not load";
            continue;
        }
        auto open = reinterpret_cast<OpenFilmReader>(dlsym(handle, kOpenFilmReader));
        auto decodeSound = reinterpret_cast<DecodeFilmSound>(dlsym(handle, kDecodeFilmSound));
        if (!open || !decodeSound) {
            dlclose(handle);
            why = "the film module lacks its entry points";
            continue;
        }
        std::shared_ptr<FilmModule> module(new FilmModule(handle, open, decodeSound));
        state.module = module;
        return module;
    }
    if (error) *error = why;
    return nullptr;
}

}  // namespace engine::video
