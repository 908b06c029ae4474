#pragma once
// Shows the app's version, as built, after the localised label on its object.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace Quibbo {

/// Puts the one version number the build gives into the object's LocalizedText (or else its Text).
class VersionLabel : public engine::Component {
public:
    static void Describe(engine::Type<VersionLabel>&) {}

protected:
    void Awake() override;
};

}  // namespace Quibbo
