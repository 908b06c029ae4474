#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// What a file looked like when an output was made from it.
struct Stamp {
    std::uintmax_t size = 0;
    std::int64_t mtime = 0;  // nanoseconds on the file clock
    bool operator==(const Stamp&) const = default;
};

/// How one output was made: the recipe's hash and each input's stamp.
struct BakeRecord {
    std::string recipe;
    std::vector<std::pair<std::string, Stamp>> inputs;
    bool operator==(const BakeRecord&) const = default;
};

/// The bake's memory between runs: one record per output, kept as lines of text in the output folder.
class BakeState {
public:
    /// An unreadable or missing file gives an empty state, so everything is baked again.
    static BakeState Load(const std::filesystem::path& file);
    /// Written aside and renamed, so an interrupted bake never leaves a torn file; not written at all when nothing
    /// changed since it was loaded or last saved.
    void Save(const std::filesystem::path& file);

    const BakeRecord* Find(const std::string& output) const;
    void Set(const std::string& output, BakeRecord record) { records_[output] = std::move(record); }
    void Erase(const std::string& output) { records_.erase(output); }
    std::vector<std::string> Outputs() const;

    static std::optional<Stamp> StampOf(const std::filesystem::path& file);
    static std::string Hash(const std::string& text);

private:
    std::map<std::string, BakeRecord> records_;
    std::map<std::string, BakeRecord> saved_;  // as the file holds them
};

}  // namespace bake
