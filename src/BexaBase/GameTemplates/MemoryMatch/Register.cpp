/*
 * Adds the memory game's types to the engine's registry under one dotted prefix, for example
 * BexaBase.GameTemplates.MemoryMatch.MemoryCard. CardGrid is listed too, as it is the type of a
 * field of the manager.
 */
#include "BexaBase/GameTemplates/MemoryMatch/Register.h"

#include "BexaBase/GameTemplates/MemoryMatch/MemoryCard.h"
#include "BexaBase/GameTemplates/MemoryMatch/MemoryMatchManager.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::MemoryMatch {

void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.MemoryMatch.";
    r.Add<CardGrid>(space + "CardGrid");
    r.Add<MemoryMatchManager>(space + "MemoryMatchManager");
    r.Add<MemoryCard>(space + "MemoryCard");
}

}  // namespace BexaBase::GameTemplates::MemoryMatch
