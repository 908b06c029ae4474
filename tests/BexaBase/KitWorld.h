#pragma once
// An engine test world with the utilities' and the kit's types registered and the stored settings in the test's folder.

#include "../engine/EngineFixture.h"
#include "BexaBase/Shell.h"
#include "platform/Settings.h"
#include "utilities/Utilities.h"

namespace kitworld {

class KitWorld : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        utilities::Register();
        BexaBase::Register();
        platform::Settings::Open(folder_ / "data");
    }
};

}  // namespace kitworld
