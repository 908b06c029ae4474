#pragma once
// The engine's services and the one order in which they are made and ended.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Registry;
class Input;
class PointerSystem;
class DrawList;
namespace gfx {
class Texture;
namespace detail {
struct ContextState;
struct FileTextures;
}  // namespace detail
}  // namespace gfx
namespace audio {
class Device;
}
namespace physics2d {
class Simulation;
}
namespace physics3d {
class Simulation;
}
namespace render3d {
class MeshRenderer3D;
struct MeshPassState;
}  // namespace render3d
namespace camera {
class VirtualCamera;
}

}  // namespace engine

namespace tween {
class Runner;
}

namespace engine {

/// What outlives any one runtime, kept for the whole process: made on first use, before any runtime's services, and
/// ended at exit after them. Types are registered once, before the runtime starts; a picture may be held past the
/// runtime's end by a cache or a static, and its GL name and its place in the cache must be known until it goes.
/// Made in this order, ended in the reverse:
struct LastingServices {
    LastingServices();
    ~LastingServices();
    LastingServices(const LastingServices&) = delete;
    LastingServices& operator=(const LastingServices&) = delete;
    static LastingServices& Get();

    /// 1. Which GL context is live, and the texture names waiting to be freed in it.
    std::unique_ptr<gfx::detail::ContextState> context;
    /// 2. The pictures opened from their files, and the period of use that drawing marks them with.
    std::unique_ptr<gfx::detail::FileTextures> textures;
    /// 3. The component types, described once.
    std::unique_ptr<Registry> types;
};

/// The runtime's own services. The runtime makes them when it is made and ends them when it ends, after its world,
/// content and window, so nothing of a game is left to use them. Code that builds a world without a runtime (the
/// tests do) gets a set made on first use, which the next runtime takes over and which otherwise ends at exit.
/// Made in this order, ended in the reverse:
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// The services in use; made on first use when no runtime holds any.
    static Services& Get() { return current_ ? *current_ : MakeSpare(); }
    /// The services in use, or null when none are made (or they have ended): for destructors, which must not make them.
    static Services* Find() { return current_; }
    /// For the runtime: takes over the services made on first use, or makes new ones; they end when the owner does.
    static std::unique_ptr<Services> Open();

    /// 1. Sound: the mixer and its output.
    std::unique_ptr<audio::Device> audio;
    /// 2. Touches and keys, as polled.
    std::unique_ptr<Input> input;
    /// 3. Pointer events routed to objects.
    std::unique_ptr<PointerSystem> pointers;
    /// 4. The 2D physics world.
    std::unique_ptr<physics2d::Simulation> physics2d;
    /// 5. The 3D physics world.
    std::unique_ptr<physics3d::Simulation> physics3d;
    /// 6. The running tweens.
    std::unique_ptr<tween::Runner> tweens;
    /// 7. The enabled drawables and their draw order.
    std::unique_ptr<DrawList> draw;
    /// 8. The enabled 3D meshes.
    std::unique_ptr<std::vector<render3d::MeshRenderer3D*>> meshes;
    /// 9. The enabled virtual cameras.
    std::unique_ptr<std::vector<camera::VirtualCamera*>> virtualCameras;
    /// 10. The 3D pass's shaders and the lists it reuses from frame to frame.
    std::unique_ptr<render3d::MeshPassState> meshPass;
    /// 11. Where a picture of the screen comes from.
    std::unique_ptr<std::function<std::shared_ptr<gfx::Texture>()>> capture;

private:
    static Services& MakeSpare();
    inline static Services* current_ = nullptr;
};

}  // namespace engine
