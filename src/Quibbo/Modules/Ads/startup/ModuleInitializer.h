#pragma once
// The start-up module base: one outside service brought up by the initializer, reporting success or failure.

#include <functional>
#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Quibbo {

using Action = std::function<void()>;

/// What every start-up module does: start its service and report once through one of the two callbacks.
class IModuleInitializer {
public:
    virtual ~IModuleInitializer() = default;
    virtual void Initialize(Action onSuccess, Action onFailure) = 0;
};

/// A start-up module; `IsInitialized` is set only by the module itself, once its service is really up.
class ModuleInitializer : public engine::Component, public IModuleInitializer {
public:
    static void Describe(engine::Type<ModuleInitializer>& type) {
        type.Field("RequiresInternet", &ModuleInitializer::RequiresInternet)
            .Field("RetryOnFailure", &ModuleInitializer::RetryOnFailure)
            .Field("TimeoutInSeconds", &ModuleInitializer::TimeoutInSeconds);
    }

    bool IsInitialized() const { return isInitialized_; }

    virtual void OnSuccess(Action onSuccessCallback) {
        if (onSuccessCallback) onSuccessCallback();
    }
    virtual void OnFailure(std::string failureReason, Action onFailureCallback);

    bool RequiresInternet = false;
    bool RetryOnFailure = true;
    float TimeoutInSeconds = 10;

protected:
    bool isInitialized_ = false;
};

/// A module class with one instance: the latest created, cleared when any instance goes.
template <class T>
class ModuleInitializerSingleton : public ModuleInitializer {
public:
    static inline engine::Handle<T> Instance;

protected:
    void Awake() override { Instance = engine::Handle<T>(static_cast<T*>(this)); }
    void OnDestroy() override { Instance.Reset(); }
};

}  // namespace Quibbo
