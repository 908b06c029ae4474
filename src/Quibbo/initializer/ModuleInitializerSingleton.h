#pragma once
// The per-module singleton: each module class has one current instance that other parts poll.

#include "Quibbo/initializer/ModuleInitializer.h"
#include "engine/scene/Handle.h"

namespace Quibbo::Initializer {

/// T is the module class; its instance is the one created last, and none once any instance is destroyed.
template <class T>
class ModuleInitializerSingleton : public ModuleInitializer {
public:
    static engine::Handle<T> Instance() { return instance_; }

protected:
    void Awake() override { instance_ = engine::Handle<T>(static_cast<T*>(this)); }
    void OnDestroy() override { instance_.Reset(); }

private:
    inline static engine::Handle<T> instance_;
};

}  // namespace Quibbo::Initializer
