#pragma once
// A plain panel of floating buttons for the other apps, shown only when the catalogue was ready as the scene began.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UIRect.h"

namespace Quibbo::Modules::MoreApps {

/// Builds one button per more-apps entry under `contentTransform`.
class FloatingMoreAppsHandler : public engine::Component {
public:
    static void Describe(engine::Type<FloatingMoreAppsHandler>& type) {
        type.Field("moreAppPanel", &FloatingMoreAppsHandler::moreAppPanel)
            .Field("moreAppTemplate", &FloatingMoreAppsHandler::moreAppTemplate)
            .Field("contentTransform", &FloatingMoreAppsHandler::contentTransform);
    }

    engine::Handle<engine::Object> moreAppPanel;
    engine::Handle<engine::Object> moreAppTemplate;
    engine::Handle<engine::UIRect> contentTransform;

protected:
    void Start() override;

private:
    engine::Routine LoadMoreApps();
};

}  // namespace Quibbo::Modules::MoreApps
