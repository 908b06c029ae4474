#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// A standard MIDI file (format 1) built event by event; ticks are absolute and sorted on writing.
class MidiFile {
public:
    static constexpr int kTicksPerQuarter = 480;
    static constexpr int kDrumChannel = 9;  // General MIDI percussion, "channel 10" to musicians

    explicit MidiFile(double beatsPerMinute, int beatsPerBar);

    /// Starts a new track; later events go to it.
    void AddTrack();
    void Program(int channel, int program);
    void Controller(int channel, int controller, int value);
    void Note(int channel, int key, int velocity, std::int64_t start, std::int64_t length);
    /// Every track ends here, so players render up to this tick even when the last notes end earlier.
    void SetEnd(std::int64_t tick) { end_ = tick; }

    std::string Bytes() const;

private:
    struct Event {
        std::int64_t tick;
        int order;  // at one tick: setup first, then note-offs, then note-ons, so a repeated key re-sounds
        std::vector<std::uint8_t> data;
    };

    void Add(std::int64_t tick, int order, std::vector<std::uint8_t> data);

    double beatsPerMinute_;
    int beatsPerBar_;
    std::int64_t end_ = 0;
    std::vector<std::vector<Event>> tracks_;
};

}  // namespace bake
