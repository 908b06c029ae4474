#pragma once
// A row of checkpoints, each reached once until reset; the last one reached tells that all are.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace BexaCore3d::Utils {

struct Checkpoint {
    static void Describe(engine::Type<Checkpoint>& type) {
        type.Field("HasReached", &Checkpoint::HasReached).Field("OnReached", &Checkpoint::OnReached);
    }
    bool HasReached = false;
    engine::EventList<> OnReached;
};

class CheckpointManager : public engine::Component {
public:
    static void Describe(engine::Type<CheckpointManager>& type);

    void CheckpointReached(int index);
    /// The first checkpoint not yet reached; nothing once all are.
    void NextCheckpointReached();
    void ResetCheckpoint(int index);
    void ResetAllCheckpoints();

    std::vector<Checkpoint> Checkpoints;
    engine::EventList<> AllCheckpointsReached;

private:
    bool Inside(int index) const;
};

}  // namespace BexaCore3d::Utils
