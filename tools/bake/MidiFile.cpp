/*
 * Collects MIDI messages per track with absolute ticks, then turns them into the bytes of a file.
 * Events go to the newest track, so AddTrack has to come before the notes meant for it; the
 * constructor opens the first track itself for tempo and metre. Bytes sorts a copy of each track
 * and writes each tick as the distance from the event before.
 */
#include "MidiFile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kOrderSetup = 0, kOrderOff = 1, kOrderOn = 2;
constexpr std::uint8_t kNoteOff = 0x80, kNoteOn = 0x90, kControl = 0xB0, kProgram = 0xC0, kMeta = 0xFF;
constexpr std::uint8_t kMetaTempo = 0x51, kMetaTimeSignature = 0x58, kMetaEndOfTrack = 0x2F;
constexpr int kReleaseVelocity = 64;

void Put32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// MIDI's variable-length number: seven bits per byte, highest group first, with the top bit set on
// each byte but the last. 480 splits into 0x60 and 3 and is written as 0x83 0x60. Five bytes are
// enough for any 32-bit value.
void PutVariable(std::string& out, std::uint32_t value) {
    std::uint8_t bytes[5];
    int count = 0;
    do {
        bytes[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (count > 0) {
        --count;
        out += static_cast<char>(bytes[count] | (count > 0 ? 0x80 : 0));
    }
}

std::uint8_t Clamp7(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 127)); }

}  // namespace

MidiFile::MidiFile(double beatsPerMinute, int beatsPerBar)
    : beatsPerMinute_(beatsPerMinute), beatsPerBar_(beatsPerBar) {
    tracks_.emplace_back();  // the conductor track: tempo and metre
    // Tempo is stored as microseconds per quarter note in three bytes: 120 beats per minute give
    // 500000, or 07 A1 20 in hex.
    auto microsPerQuarter = static_cast<std::uint32_t>(std::lround(60'000'000.0 / beatsPerMinute_));
    Add(0, kOrderSetup,
        {kMeta, kMetaTempo, 3, static_cast<std::uint8_t>(microsPerQuarter >> 16),
         static_cast<std::uint8_t>(microsPerQuarter >> 8), static_cast<std::uint8_t>(microsPerQuarter)});
    // The lower number of the metre is stored as a power of two, so 2 stands for 4.
    constexpr std::uint8_t kQuarterNote = 2, kClocksPerClick = 24, kThirtySecondsPerQuarter = 8;
    Add(0, kOrderSetup,
        {kMeta, kMetaTimeSignature, 4, static_cast<std::uint8_t>(beatsPerBar_), kQuarterNote, kClocksPerClick,
         kThirtySecondsPerQuarter});
}

void MidiFile::AddTrack() { tracks_.emplace_back(); }

void MidiFile::Add(std::int64_t tick, int order, std::vector<std::uint8_t> data) {
    tracks_.back().push_back(Event{tick, order, std::move(data)});
}

void MidiFile::Program(int channel, int program) {
    Add(0, kOrderSetup, {static_cast<std::uint8_t>(kProgram | channel), Clamp7(program)});
}

void MidiFile::Controller(int channel, int controller, int value) {
    Add(0, kOrderSetup, {static_cast<std::uint8_t>(kControl | channel), Clamp7(controller), Clamp7(value)});
}

// A note-on with velocity 0 counts as a note-off in MIDI, hence the minimum of 1. The length is at
// least one tick because note-offs sort before note-ons: a zero-length note would be switched off
// before it starts and then hang.
void MidiFile::Note(int channel, int key, int velocity, std::int64_t start, std::int64_t length) {
    Add(start, kOrderOn, {static_cast<std::uint8_t>(kNoteOn | channel), Clamp7(key), Clamp7(std::max(velocity, 1))});
    Add(start + std::max<std::int64_t>(length, 1), kOrderOff,
        {static_cast<std::uint8_t>(kNoteOff | channel), Clamp7(key), kReleaseVelocity});
}

std::string MidiFile::Bytes() const {
    std::string out = "MThd";
    Put32(out, 6);
    constexpr std::uint8_t kFormatMultiTrack = 1;
    out += '\0';
    out += static_cast<char>(kFormatMultiTrack);
    out += static_cast<char>(tracks_.size() >> 8);
    out += static_cast<char>(tracks_.size() & 0xFF);
    out += static_cast<char>(kTicksPerQuarter >> 8);
    out += static_cast<char>(kTicksPerQuarter & 0xFF);

    for (auto events : tracks_) {
        // Stable, so setup events at tick 0 keep the order they were added in.
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::string body;
        std::int64_t now = 0;
        for (const auto& event : events) {
            PutVariable(body, static_cast<std::uint32_t>(event.tick - now));
            now = event.tick;
            body.append(event.data.begin(), event.data.end());
        }
        // The end marker lands on end_, or directly on the last event when that is later.
        PutVariable(body, static_cast<std::uint32_t>(std::max<std::int64_t>(end_ - now, 0)));
        body += static_cast<char>(kMeta);
        body += static_cast<char>(kMetaEndOfTrack);
        body += '\0';
        out += "MTrk";
        Put32(out, static_cast<std::uint32_t>(body.size()));
        out += body;
    }
    return out;
}

}  // namespace bake
