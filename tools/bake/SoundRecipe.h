#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// A sound described in YAML and made by the sound tools: `kind` is synth (SoX arguments), voice (eSpeak NG text)
/// or score (our own music text, played by FluidSynth). Every kind ends with peak normalisation to `peak` dBFS.
class SoundRecipe {
public:
    static constexpr int kSampleRate = 48000;

    /// Reads and checks the recipe; throws BakeError naming the file and line.
    explicit SoundRecipe(const std::filesystem::path& file);

    /// Writes the WAV to target, using scratch (an empty folder) for intermediate files.
    void Bake(const std::filesystem::path& target, const std::filesystem::path& scratch,
              const std::filesystem::path& soundFont) const;

private:
    void BakeSynth(const std::filesystem::path& target) const;
    void BakeVoice(const std::filesystem::path& target, const std::filesystem::path& scratch) const;
    void BakeScore(const std::filesystem::path& target, const std::filesystem::path& scratch,
                   const std::filesystem::path& soundFont) const;

    std::filesystem::path file_;
    std::string kind_;
    double peak_ = 0;
    std::vector<std::string> effects_;  // synth: the whole SoX chain; voice: extra effects after speaking
    // voice
    std::string text_, voice_;
    int speed_ = 0, pitch_ = 0;
};

}  // namespace bake
