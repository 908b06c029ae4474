#pragma once

#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

/// Marks objects in content; no behaviour of its own.
class UniqueIDHelper : public engine::Component {
public:
    static void Describe(engine::Type<UniqueIDHelper>&) {}
};

/// A kit object with a settable identity string.
class IUniqueIDObject {
public:
    virtual ~IUniqueIDObject() = default;
    virtual const std::string& UniqueID() const = 0;
    virtual void SetUniqueID(std::string id) = 0;
};
