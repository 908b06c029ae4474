#pragma once
// Base of assets described in content as plain fields ("type: GameDataAsset" and its fields).

#include <string>

#include "engine/scene/Handle.h"

namespace engine {

class DataAsset : public Trackable {
public:
    ~DataAsset() override = default;
    const std::string& Name() const { return name_; }

private:
    friend class Content;
    std::string name_;
};

}  // namespace engine
