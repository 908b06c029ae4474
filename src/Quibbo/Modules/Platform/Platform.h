#pragma once
// The store platform this build is for, store links per platform, and objects shown on some platforms only.

#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace Quibbo::Modules {

enum class PlatformType { Google, Apple, Amazon, Unknown };

struct Platform {
    static PlatformType CurrentPlatform() { return PlatformType::Google; }
};

/// A store link for each platform; this build uses the first.
struct PlatformSpecificURL {
    static void Describe(engine::Type<PlatformSpecificURL>& type) {
        type.Field("googlePlayURL", &PlatformSpecificURL::googlePlayURL)
            .Field("appleAppStoreURL", &PlatformSpecificURL::appleAppStoreURL)
            .Field("amazonAppStoreURL", &PlatformSpecificURL::amazonAppStoreURL);
    }
    std::string GetPlatformSpecificURL() const { return googlePlayURL; }

    std::string googlePlayURL;
    std::string appleAppStoreURL;
    std::string amazonAppStoreURL;
};

namespace Utils {

/// Shows its object only on the platforms it names; this build consults the first flag only.
class PlatformSpecificSceneObject : public engine::Component {
public:
    static void Describe(engine::Type<PlatformSpecificSceneObject>& type) {
        type.Field("showOnAndroid", &PlatformSpecificSceneObject::showOnAndroid)
            .Field("showOnIOS", &PlatformSpecificSceneObject::showOnIOS)
            .Field("showOnAmazon", &PlatformSpecificSceneObject::showOnAmazon);
    }
    bool showOnAndroid = true;
    bool showOnIOS = true;
    bool showOnAmazon = true;

protected:
    void Awake() override { GetObject().SetActive(showOnAndroid); }
};

}  // namespace Utils
}  // namespace Quibbo::Modules
