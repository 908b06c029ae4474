/*
 * Parses a text score into notes with absolute ticks and then lays them out as a MIDI file. The
 * constructor reads the global fields first, because ParseTrack and ParseBar need meter_ and bars_
 * to check lengths and place bars. Mistakes in the notes are reported at that stage as BakeError
 * with the line; ToMidi works from the stored tracks and checks nothing again. One beat is a
 * quarter note throughout, 480 ticks.
 */
#include "Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "BakeError.h"
#include "RecipeFields.h"

namespace bake {
namespace {

constexpr double kMinTempo = 30, kMaxTempo = 300;
constexpr int kMaxBars = 512;
constexpr int kMelodicChannels = 15;  // sixteen channels less the drum channel
constexpr int kControlVolume = 7, kControlPan = 10, kControlReverb = 91, kChannelVolume = 100;

// An empty text gives no parts and a trailing separator adds none, but a doubled one leaves an
// empty part: "C4++E4" yields "C4", "" and "E4", and the empty pitch is then refused.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::istringstream in(text);
    std::string token;
    while (in >> token) tokens.push_back(token);
    return tokens;
}

/// A pitch name (C4 = 60, sharps '#', flats 'b') or a plain key number; -1 when it is neither.
int ParseKey(const std::string& text) {
    if (text.empty()) return -1;
    if (std::isdigit(static_cast<unsigned char>(text[0]))) {
        for (char c : text) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        }
        int key = std::stoi(text);
        return key <= 127 ? key : -1;
    }
    // Semitones above C. Octave numbers change at C, so A and B sit at the top of their octave.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int semitone = kSemitones[letter - 'A'];
    size_t at = 1;
    // Only the second character can be an accidental, so "bb4" is B flat: the first b names the
    // note, the next lowers it.
    if (at < text.size() && text[at] == '#')
        semitone += 1, ++at;
    else if (at < text.size() && text[at] == 'b')
        semitone -= 1, ++at;
    std::string octave = text.substr(at);
    if (octave.empty() || octave == "-") return -1;
    for (size_t i = 0; i < octave.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(octave[i])) && !(i == 0 && octave[i] == '-')) return -1;
    }
    // Octave -1 starts at key 0. F#3 gives (3 + 1) * 12 + 6 = 54 and Bb2 gives (2 + 1) * 12 + 10 =
    // 46.
    int key = (std::stoi(octave) + 1) * 12 + semitone;
    return key >= 0 && key <= 127 ? key : -1;
}

/// A duration in ticks, or -1.
std::int64_t ParseDuration(const std::string& text) {
    if (text.empty()) return -1;
    double quarters = 0;
    switch (text[0]) {
        case 'w':
            quarters = 4;
            break;
        case 'h':
            quarters = 2;
            break;
        case 'q':
            quarters = 1;
            break;
        case 'e':
            quarters = 0.5;
            break;
        case 's':
            quarters = 0.25;
            break;
        default:
            return -1;
    }
    std::string rest = text.substr(1);
    if (rest == ".")
        quarters *= 1.5;
    else if (rest == "t")
        quarters *= 2.0 / 3.0;
    else if (!rest.empty())
        return -1;
    // "q." is 1.5 quarters, 720 ticks, and "et" is a third of a quarter, 160. With 480 ticks to
    // the quarter, each duration accepted here is a whole number of ticks, so the lengths in a bar
    // add up exactly.
    return std::llround(quarters * MidiFile::kTicksPerQuarter);
}

}  // namespace

Score::Score(RecipeFields& fields) : file_(fields.file()) {
    tempo_ = fields.Number("tempo", kMinTempo, kMaxTempo);
    meter_ = static_cast<int>(fields.Number("meter", 1, 16, 4));
    bars_ = static_cast<int>(fields.Number("bars", 1, kMaxBars));
    loopBeats_ = static_cast<double>(bars_) * meter_;
    const auto& tracks = fields.Required("tracks");
    if (!tracks.IsSequence() || tracks.size() == 0) throw BakeError(file_, Line(tracks), "tracks: expected a list");
    int melodic = 0;
    for (const auto& node : tracks) {
        tracks_.push_back(ParseTrack(node));
        // Drum tracks share one channel and are not counted, as && skips the increment for them.
        if (!tracks_.back().drums && ++melodic > kMelodicChannels) {
            throw BakeError(file_, Line(node), fmt::format("more than {} melodic tracks", kMelodicChannels));
        }
    }
}

Score::Track Score::ParseTrack(const YAML::Node& node) const {
    RecipeFields fields(node, file_);
    Track track;
    track.drums = fields.Flag("drums", false);
    track.program = static_cast<int>(fields.Number("instrument", 0, 127, 0));
    track.velocity = static_cast<int>(fields.Number("velocity", 1, 127, track.velocity));
    track.pan = static_cast<int>(fields.Number("pan", 0, 127, track.pan));
    track.reverb = static_cast<int>(fields.Number("reverb", 0, 127, track.reverb));
    track.gate = fields.Number("gate", 0.05, 1, track.gate);
    int repeat = static_cast<int>(fields.Number("repeat", 1, kMaxBars, 1));
    const auto& notes = fields.Required("notes");
    if (!notes.IsSequence()) throw BakeError(file_, Line(notes), "notes: expected a list of bars");
    // The track's fields have been asked for by now, so a misspelt key is reported before any bar
    // is parsed.
    fields.RejectOthers();

    const std::int64_t barTicks = static_cast<std::int64_t>(meter_) * MidiFile::kTicksPerQuarter;
    auto totalBars = static_cast<std::int64_t>(notes.size()) * repeat;
    // A shorter track is accepted and stays silent for the remaining bars.
    if (totalBars > bars_) {
        throw BakeError(file_, Line(notes),
                        fmt::format("the track lasts {} bars but the score loops after {}", totalBars, bars_));
    }
    std::int64_t bar = 0;
    for (int pass = 0; pass < repeat; ++pass) {
        // Repeats are written out as real notes: two bars of 4 beats with repeat 2 start at ticks
        // 0, 1920, 3840 and 5760.
        for (const auto& barNode : notes) ParseBar(barNode, bar++ * barTicks, track);
    }
    return track;
}

void Score::ParseBar(const YAML::Node& bar, std::int64_t barStart, Track& track) const {
    if (!bar.IsScalar()) throw BakeError(file_, Line(bar), "a bar is a string of notes such as \"C4 q, E4 q, G4 h\"");
    const std::int64_t barTicks = static_cast<std::int64_t>(meter_) * MidiFile::kTicksPerQuarter;
    std::int64_t at = 0;
    for (const auto& event : Split(bar.Scalar(), ',')) {
        auto tokens = Tokens(event);
        if (tokens.empty()) continue;
        if (tokens.size() < 2 || tokens.size() > 3) {
            throw BakeError(file_, Line(bar), fmt::format("'{}': expected PITCH DURATION [VELOCITY]", event));
        }
        auto length = ParseDuration(tokens[1]);
        if (length <= 0) throw BakeError(file_, Line(bar), fmt::format("'{}': unknown duration", tokens[1]));
        int velocity = track.velocity;
        if (tokens.size() == 3) {
            const auto& text = tokens[2];
            bool digits = !text.empty() && text.size() <= 3 && std::all_of(text.begin(), text.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            });
            // Anything but one to three digits becomes 0, which the range check then refuses; the
            // length limit also keeps stoi from overflowing.
            velocity = digits ? std::stoi(text) : 0;
            if (velocity < 1 || velocity > 127) {
                throw BakeError(file_, Line(bar), fmt::format("'{}': velocity is 1 to 127", text));
            }
        }
        if (tokens[0] != "r") {
            for (const auto& pitch : Split(tokens[0], '+')) {
                int key = ParseKey(pitch);
                if (key < 0) throw BakeError(file_, Line(bar), fmt::format("'{}': unknown pitch", pitch));
                // With a gate of 0.92 a quarter note sounds for 442 of its 480 ticks, which
                // separates it from the next one. Drum notes keep their full length.
                auto sounding = track.drums ? length : std::max<std::int64_t>(1, std::llround(length * track.gate));
                track.notes.push_back(Note{key, velocity, barStart + at, sounding});
            }
        }
        // The written length moves the position, not the gated one, so the gate never shifts later
        // notes. A rest does only this step, and the notes of a chord share one start.
        at += length;
    }
    // "C4 q, E4 q, G4 h" adds up to 480 + 480 + 960 = 1920 ticks, a full bar of 4. A bar that is
    // short or long would put its notes out of step with the other tracks.
    if (at != barTicks) {
        throw BakeError(file_, Line(bar),
                        fmt::format("the bar \"{}\" lasts {:g} beats, not {}", bar.Scalar(),
                                    static_cast<double>(at) / MidiFile::kTicksPerQuarter, meter_));
    }
}

MidiFile Score::ToMidi(double tailSeconds) const {
    MidiFile midi(tempo_, meter_);
    int nextChannel = 0;
    for (const auto& track : tracks_) {
        midi.AddTrack();
        int channel = MidiFile::kDrumChannel;
        if (!track.drums) {
            channel = nextChannel++;
            // Melodic tracks step over the drum channel: the first nine get 0 to 8, the tenth gets
            // 10 and the fifteenth gets 15, the last channel MIDI has.
            if (channel >= MidiFile::kDrumChannel) ++channel;
            midi.Controller(channel, kControlPan, track.pan);
        }
        midi.Program(channel, track.program);  // on the drum channel, the program picks the kit
        midi.Controller(channel, kControlVolume, kChannelVolume);
        midi.Controller(channel, kControlReverb, track.reverb);
        for (const auto& note : track.notes) midi.Note(channel, note.key, note.velocity, note.start, note.length);
    }
    // The tail is turned from seconds into beats at this tempo: 2 seconds at 120 are 4 beats, so
    // the end lies 1920 ticks past the loop.
    double tailBeats = tailSeconds * tempo_ / 60.0;
    midi.SetEnd(std::llround((loopBeats_ + tailBeats) * MidiFile::kTicksPerQuarter));
    return midi;
}

}  // namespace bake
