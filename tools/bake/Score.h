#pragma once

#include <yaml-cpp/yaml.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "MidiFile.h"

namespace bake {

class RecipeFields;

/// A looping piece of music written as text in a recipe: tempo, metre, length in bars and tracks of notes.
///
///   tempo: 104, meter: 4, bars: 16
///   tracks:
///     - {instrument: 0, velocity: 90, repeat: 2, notes: ["C5 q, E5 q, G5 h", "C4+E4+G4 w"]}
///     - {drums: true, repeat: 16, notes: ["36 q, 42 e, 42 e 60, 38 q, 42 q"]}
///
/// Each string in `notes` is one bar of comma-separated events `PITCH DURATION [VELOCITY]`. A pitch is a name such as
/// C4, F#3 or Bb2 (C4 = key 60), a key number, several joined with '+' for a chord, or r for a rest. A duration is
/// w, h, q, e or s, optionally dotted ('.') or a triplet ('t'). Drum tracks play on the percussion channel, where a
/// key is a sound (36 kick, 38 snare, 42 closed hi-hat ...) and `instrument` picks the kit.
class Score {
public:
    /// Reads the score's fields from a recipe whose other fields the caller has read.
    explicit Score(RecipeFields& recipe);

    /// The MIDI file of one pass through the loop; its tracks run on for tailSeconds so that ringing notes are heard.
    MidiFile ToMidi(double tailSeconds) const;
    double LoopSeconds() const { return loopBeats_ * 60.0 / tempo_; }

private:
    struct Note {
        int key;
        int velocity;
        std::int64_t start, length;
    };
    struct Track {
        bool drums = false;
        int program = 0, pan = 64, reverb = 40, velocity = 90;
        double gate = 0.92;  // how much of its written length a note sounds
        std::vector<Note> notes;
    };

    Track ParseTrack(const YAML::Node& node) const;
    void ParseBar(const YAML::Node& bar, std::int64_t barStart, Track& track) const;

    std::filesystem::path file_;
    double tempo_ = 0;
    int meter_ = 4;
    int bars_ = 0;
    double loopBeats_ = 0;
    std::vector<Track> tracks_;
};

}  // namespace bake
