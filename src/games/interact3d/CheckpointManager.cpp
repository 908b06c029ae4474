/*
 * Tracks which checkpoints in a list have been reached and raises an event for each one and for
 * the whole set. NextCheckpointReached only picks an index and hands it to CheckpointReached,
 * which does the marking and raising. The HasReached flags are the only progress kept, so the
 * resets just clear them and raise nothing.
 */
#include "games/interact3d/CheckpointManager.h"

#include <algorithm>
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

#include "platform/Log.h"

namespace BexaCore3d::Utils {

void CheckpointManager::Describe(engine::Type<CheckpointManager>& type) {
    type.Field("Checkpoints", &CheckpointManager::Checkpoints)
        .Field("AllCheckpointsReached", &CheckpointManager::AllCheckpointsReached)
        .Operation("CheckpointReached", &CheckpointManager::CheckpointReached)
        .Operation("NextCheckpointReached", &CheckpointManager::NextCheckpointReached)
        .Operation("ResetCheckpoint", &CheckpointManager::ResetCheckpoint)
        .Operation("ResetAllCheckpoints", &CheckpointManager::ResetAllCheckpoints);
}

bool CheckpointManager::Inside(int index) const {
    if (index >= 0 && size_t(index) < Checkpoints.size()) return true;
    platform::Error("{}: no checkpoint {} of {}", GetObject().Name(), index, Checkpoints.size());
    return false;
}

void CheckpointManager::CheckpointReached(int index) {
    if (!Inside(index) || Checkpoints[size_t(index)].HasReached) return;
    // Set before the event is raised, so a listener that reports the same index again is turned
    // away above.
    Checkpoints[size_t(index)].HasReached = true;
    // A copy: a listener may reset the checkpoints while it is told.
    engine::EventList<> reached = Checkpoints[size_t(index)].OnReached;
    reached.Raise();
    // Tested after the listeners have run: if one of them reset a checkpoint, the overall event is
    // held back.
    if (std::all_of(Checkpoints.begin(), Checkpoints.end(), [](const Checkpoint& c) { return c.HasReached; }))
        AllCheckpointsReached.Raise();
}

void CheckpointManager::NextCheckpointReached() {
    // With flags true, false, true this reports index 1 and stops there.
    for (size_t i = 0; i < Checkpoints.size(); ++i)
        if (!Checkpoints[i].HasReached) return CheckpointReached(int(i));
}

void CheckpointManager::ResetCheckpoint(int index) {
    if (Inside(index)) Checkpoints[size_t(index)].HasReached = false;
}

void CheckpointManager::ResetAllCheckpoints() {
    for (Checkpoint& c : Checkpoints) c.HasReached = false;
}

}  // namespace BexaCore3d::Utils
