#include "engine/Services.h"

#include "engine/audio/device/Device.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics2d/Simulation_b2.h"
#include "engine/physics3d/Simulation.h"
#include "engine/render/DrawList.h"
#include "engine/render/gfx/FileTextures.h"
#include "engine/render/gfx/context_gl.h"
#include "engine/render3d/MeshPassState.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/tween/Tween.h"

namespace engine {

LastingServices::LastingServices()
    : context(std::make_unique<gfx::detail::ContextState>()),
      textures(std::make_unique<gfx::detail::FileTextures>()),
      types(std::make_unique<Registry>()) {}

LastingServices::~LastingServices() {
    types.reset();
    textures.reset();
    context.reset();
}

LastingServices& LastingServices::Get() {
    // Never ended: a picture may be held by a static made before the first texture was, and so ended after
    // anything made later; the process's end reclaims what these hold.
    static auto* lasting = new LastingServices;
    return *lasting;
}

namespace {

bool gSpareEnded = false;

/// The services made on first use while no runtime holds any. Made after the lasting services, so ended before them.
struct Spare {
    std::unique_ptr<Services> held;
    ~Spare() {
        held.reset();
        gSpareEnded = true;
    }
};
Spare& TheSpare() {
    LastingServices::Get();
    static Spare spare;
    return spare;
}

}  // namespace

Services::Services() {
    if (current_) throw std::logic_error("only one set of engine services at a time");
    current_ = this;
    audio.reset(new audio::Device());
    input = std::make_unique<Input>();
    pointers = std::make_unique<PointerSystem>();
    physics2d.reset(new physics2d::Simulation());
    physics3d.reset(new physics3d::Simulation());
    tweens = std::make_unique<tween::Runner>();
    draw = std::make_unique<DrawList>();
    meshes = std::make_unique<std::vector<render3d::MeshRenderer3D*>>();
    virtualCameras = std::make_unique<std::vector<camera::VirtualCamera*>>();
    meshPass = std::make_unique<render3d::MeshPassState>();
    capture = std::make_unique<std::function<std::shared_ptr<gfx::Texture>()>>();
}

Services::~Services() {
    capture.reset();
    meshPass.reset();
    virtualCameras.reset();
    meshes.reset();
    draw.reset();
    tweens.reset();
    physics3d.reset();
    physics2d.reset();
    pointers.reset();
    input.reset();
    audio.reset();
    if (current_ == this) current_ = nullptr;
}

Services& Services::MakeSpare() {
    if (gSpareEnded) return *new Services();  // asked for at exit, after the spare ended: let the process take it
    Spare& spare = TheSpare();
    spare.held = std::make_unique<Services>();
    return *spare.held;
}

std::unique_ptr<Services> Services::Open() {
    if (!gSpareEnded && TheSpare().held) return std::move(TheSpare().held);
    if (current_) throw std::logic_error("the engine's services are held by another runtime");
    return std::make_unique<Services>();
}

}  // namespace engine
