#pragma once
// Reports app opens, pauses, resumes and the quit with the session's length, and keeps the play-time records.

#include <string>

#include "engine/data/Type.h"
#include "utilities/SingletonComponent.h"

namespace Quibbo::Analytics {

/// Created once per process on the kept root object: its creation counts as one app open.
class AppUsageDataHandler : public utilities::SingletonComponent<AppUsageDataHandler> {
public:
    static void Describe(engine::Type<AppUsageDataHandler>&) {}

    static int AppOpenCounter();
    static float AveragePlayTimeInSeconds();
    static float HighestPlayTimeInSeconds();
    /// Whole seconds of game clock since the app started.
    int SessionDuration() const;
    std::string SessionGroup() const;
    /// The session bucket of whole seconds, "0-60 seconds" to "60+ minutes".
    static std::string SessionGroupOf(int seconds);

    /// The records and the quit events (the quit notification calls it once).
    void OnQuit();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void UpdatePlayTimes();
    void SendUsage(const std::string& eventName);

    float averageAtLaunch_ = 0;
    bool quitSent_ = false;
};

}  // namespace Quibbo::Analytics
