#pragma once
// A designer-given tag on an object ("Player", "Sticker", "Rotate Slider" ...), for the scene kit's lookups.

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace SceneKit {

class SceneTag : public engine::Component {
public:
    static void Describe(engine::Type<SceneTag>& type) { type.Field("tag", &SceneTag::tag); }

    /// True when the object carries this tag.
    static bool Has(const engine::Object& object, std::string_view tag);
    /// The first active object with the tag, or null.
    static engine::Object* FindWithTag(const engine::Component& by, std::string_view tag);
    /// Every active object with the tag, in creation order.
    static std::vector<engine::Object*> FindAllWithTag(const engine::Component& by, std::string_view tag);

    std::string tag;
};

}  // namespace SceneKit
