#include "SoundRecipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "BakeError.h"
#include "Process.h"
#include "RecipeFields.h"
#include "Score.h"

namespace bake {
namespace {

constexpr double kEffectPeak = -3, kMusicPeak = -6;
constexpr double kLoudestPeak = -1, kQuietestPeak = -40;  // never closer to clipping than -1 dBFS
constexpr double kTailSeconds = 4;                        // how long the last notes may ring into the next pass
constexpr int kDefaultSpeed = 150, kDefaultPitch = 50;
constexpr const char* kSilence = "-55d";  // quieter than this is trimmed from the ends of speech

YAML::Node LoadYaml(const std::filesystem::path& file) {
    try {
        return YAML::LoadFile(file.string());
    } catch (const YAML::ParserException& e) {
        throw BakeError(file, e.mark.line + 1, e.msg);
    } catch (const YAML::BadFile&) {
        throw BakeError(file, "cannot read");
    }
}

std::string Decibels(double value) { return fmt::format("{:g}", value); }

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error(fmt::format("{}: cannot write", file.string()));
}

/// Runs SoX (args[0] is "sox") and refuses a chain that clipped on the way: normalising at the end cannot undo a
/// clipped sample.
void RunSox(std::vector<std::string> args) {
    // Repeatable mode: noise and dither start from a fixed seed, so a recipe always bakes to the same samples.
    args.insert(args.begin() + 1, "-R");
    auto output = Process::Run(args);
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("clipped") != std::string::npos) {
            throw std::runtime_error(fmt::format("{} (lower the level before that effect)", line));
        }
    }
}

}  // namespace

SoundRecipe::SoundRecipe(const std::filesystem::path& file) : file_(file) {
    auto root = LoadYaml(file);
    RecipeFields fields(root, file);
    kind_ = fields.Text("kind");
    double fallbackPeak = kind_ == "score" ? kMusicPeak : kEffectPeak;
    peak_ = fields.Number("peak", kQuietestPeak, kLoudestPeak, fallbackPeak);
    if (kind_ == "synth") {
        effects_ = fields.Words("sox", true);
        if (effects_.empty()) throw BakeError(file, fields.line(), "sox: the list is empty");
    } else if (kind_ == "voice") {
        text_ = fields.Text("text");
        // The language and voice become one eSpeak NG voice name: keep them to plain names.
        static const std::regex kName("[A-Za-z0-9_-]+");
        auto language = fields.Text("language");
        auto voice = fields.Text("voice", "");
        if (!std::regex_match(language, kName)) throw BakeError(file, fields.line(), "language: expected a name");
        if (!voice.empty() && !std::regex_match(voice, kName)) {
            throw BakeError(file, fields.line(), "voice: expected a name");
        }
        voice_ = voice.empty() ? language : language + "+" + voice;
        speed_ = static_cast<int>(fields.Number("speed", 80, 450, kDefaultSpeed));
        pitch_ = static_cast<int>(fields.Number("pitch", 0, 99, kDefaultPitch));
        effects_ = fields.Words("effects", false);
    } else if (kind_ == "score") {
        Score check(fields);  // read now so that a bad score fails before any tool runs
    } else {
        throw BakeError(file, fields.line(), fmt::format("kind: '{}' is not synth, voice or score", kind_));
    }
    fields.RejectOthers();
}

void SoundRecipe::Bake(const std::filesystem::path& target, const std::filesystem::path& scratch,
                       const std::filesystem::path& soundFont) const {
    try {
        if (kind_ == "synth") BakeSynth(target);
        if (kind_ == "voice") BakeVoice(target, scratch);
        if (kind_ == "score") BakeScore(target, scratch, soundFont);
    } catch (const std::runtime_error& e) {
        if (dynamic_cast<const BakeError*>(&e)) throw;
        throw BakeError(file_, e.what());
    }
}

void SoundRecipe::BakeSynth(const std::filesystem::path& target) const {
    std::vector<std::string> args = {"sox", "-n",  "-r",           std::to_string(kSampleRate), "-b", "16", "-c", "1",
                                     "-t",  "wav", target.string()};
    args.insert(args.end(), effects_.begin(), effects_.end());
    // Mix down before normalising: a chain that ends in several channels would otherwise be averaged after it.
    args.insert(args.end(), {"channels", "1", "gain", "-n", Decibels(peak_)});
    RunSox(args);
}

void SoundRecipe::BakeVoice(const std::filesystem::path& target, const std::filesystem::path& scratch) const {
    // The text goes through a file, so that nothing in it can be taken for an option.
    auto text = scratch / "text.txt";
    auto spoken = scratch / "spoken.wav";
    Write(text, text_);
    Process::Run({"espeak-ng", "-v", voice_, "-s", std::to_string(speed_), "-p", std::to_string(pitch_), "-w",
                  spoken.string(), "-f", text.string()});
    std::vector<std::string> args = {
        "sox", spoken.string(), "-r", std::to_string(kSampleRate), "-b", "16", "-c", "1", "-t", "wav", target.string(),
        // trim the silence eSpeak NG leaves at both ends
        "silence", "1", "0.01", kSilence, "reverse", "silence", "1", "0.01", kSilence, "reverse"};
    args.insert(args.end(), effects_.begin(), effects_.end());
    args.insert(args.end(),
                {"channels", "1", "rate", "-v", std::to_string(kSampleRate), "gain", "-n", Decibels(peak_)});
    RunSox(args);
}

void SoundRecipe::BakeScore(const std::filesystem::path& target, const std::filesystem::path& scratch,
                            const std::filesystem::path& soundFont) const {
    RecipeFields fields(LoadYaml(file_), file_);
    fields.Optional("kind");
    fields.Optional("peak");
    Score score(fields);
    auto midi = scratch / "score.mid";
    auto played = scratch / "played.wav";
    auto head = scratch / "head.wav";
    auto tail = scratch / "tail.wav";
    Write(midi, score.ToMidi(kTailSeconds).Bytes());
    const auto rate = std::to_string(kSampleRate);
    Process::Run({"fluidsynth", "-ni", "-F", played.string(), "-r", rate, soundFont.string(), midi.string()});

    // One pass is exactly the loop's length. What rings on past its end is mixed back onto its start, which is what
    // a listener hears when the loop repeats, so the seam has no gap and no click.
    auto samples = static_cast<long long>(std::llround(score.LoopSeconds() * kSampleRate));
    const auto length = fmt::format("{}s", samples);
    RunSox({"sox", played.string(), "-e", "floating-point", "-b", "32", head.string(), "pad", "0", length, "trim", "0",
            length});
    RunSox({"sox", played.string(), "-e", "floating-point", "-b", "32", tail.string(), "pad", "0", length, "trim",
            length, length});
    // Half of each keeps the sum from clipping; the normalisation after it sets the level.
    std::vector<std::string> mix = {"sox", "-m", "-v", "0.5", head.string(), "-v", "0.5", tail.string()};
    mix.insert(mix.end(), {"-r", rate, "-b", "16", "-c", "2", "-t", "wav", target.string()});
    mix.insert(mix.end(), {"gain", "-n", Decibels(peak_), "trim", "0", length});
    RunSox(mix);
}

}  // namespace bake
