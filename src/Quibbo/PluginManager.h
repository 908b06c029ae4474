#pragma once
// The app-wide facade of the framework, on the root object that lives from the first scene to the end.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

class PluginManager : public engine::Component {
public:
    static void Describe(engine::Type<PluginManager>& type) {
        type.Field("showLog", &PluginManager::showLog)
            .Field("parentalgateAnimation", &PluginManager::parentalgateAnimation)
            .Field("IsPannelActiveNewSelection", &PluginManager::IsPannelActiveNewSelection)
            .Field("NewSelectionSceneIndex", &PluginManager::NewSelectionSceneIndex);
    }

    /// The one facade: set by the first and never cleared.
    static engine::Handle<PluginManager> Instance;
    /// Scene file name to build index, for every scene of the build list.
    static std::map<std::string, int> SceneDictionary;
    static bool isPannelActive;

    bool showLog = true;
    std::vector<engine::Handle<engine::Object>> parentalgateAnimation;
    bool IsPannelActiveNewSelection = true;
    int NewSelectionSceneIndex = 0;

protected:
    void Awake() override;
    void Start() override;
};
