#include "BakeState.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

namespace bake {
namespace {

// The file is read and written by every build, so it is plain lines rather than JSON:
//   gilvo-bake-state 2
//   <output> TAB <recipe hash> TAB <input count>
//   TAB <input path> TAB <size> TAB <mtime>        (once per input)
constexpr std::string_view kHeader = "gilvo-bake-state 2";

/// Splits line at tabs into exactly count fields; false if it has another number of them.
bool Fields(std::string_view line, std::string_view* fields, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        auto tab = line.find('\t');
        if ((tab == std::string_view::npos) != (i + 1 == count)) return false;
        fields[i] = line.substr(0, tab);
        line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    }
    return true;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

/// A name the line format can hold: a tab or a line break in it would tear its line.
bool Storable(const std::string& text) { return text.find_first_of("\t\n\r") == std::string::npos; }

}  // namespace

BakeState BakeState::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    std::string_view rest = text;
    auto nextLine = [&rest](std::string_view& line) {
        auto end = rest.find('\n');
        if (end == std::string_view::npos) return false;  // a line without its end is torn
        line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return true;
    };
    std::string_view line;
    if (!nextLine(line) || line != kHeader) return {};
    BakeState state;
    while (!rest.empty()) {
        std::string_view head[3];
        size_t count = 0;
        if (!nextLine(line) || !Fields(line, head, 3) || !ParseNumber(head[2], count)) return {};
        BakeRecord record{std::string(head[1]), {}};
        for (size_t i = 0; i < count; ++i) {
            std::string_view input[4];
            Stamp stamp;
            if (!nextLine(line) || !Fields(line, input, 4) || !input[0].empty() || !ParseNumber(input[2], stamp.size) ||
                !ParseNumber(input[3], stamp.mtime)) {
                return {};
            }
            record.inputs.emplace_back(std::string(input[1]), stamp);
        }
        state.records_[std::string(head[0])] = std::move(record);
    }
    state.saved_ = state.records_;
    return state;
}

void BakeState::Save(const std::filesystem::path& file) {
    if (records_ == saved_ && std::filesystem::exists(file)) return;
    std::string text(kHeader);
    text += '\n';
    for (const auto& [output, record] : records_) {
        bool storable = Storable(output) && Storable(record.recipe);
        for (const auto& [path, stamp] : record.inputs) storable = storable && Storable(path);
        if (!storable) continue;  // such an output is simply made again next time
        text += fmt::format("{}\t{}\t{}\n", output, record.recipe, record.inputs.size());
        for (const auto& [path, stamp] : record.inputs)
            text += fmt::format("\t{}\t{}\t{}\n", path, stamp.size, stamp.mtime);
    }
    auto aside = file;
    aside += ".new";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) throw std::runtime_error(fmt::format("{}: cannot write", aside.string()));
    }
    std::filesystem::rename(aside, file);
    saved_ = records_;
}

const BakeRecord* BakeState::Find(const std::string& output) const {
    auto it = records_.find(output);
    return it == records_.end() ? nullptr : &it->second;
}

std::vector<std::string> BakeState::Outputs() const {
    std::vector<std::string> outputs;
    for (const auto& [output, record] : records_) outputs.push_back(output);
    return outputs;
}

std::optional<Stamp> BakeState::StampOf(const std::filesystem::path& file) {
    // One stat for both, where the file system library takes one for each.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    auto nanos = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return Stamp{static_cast<std::uintmax_t>(info.st_size), nanos};
}

std::string BakeState::Hash(const std::string& text) {
    // FNV-1a: only has to notice a changed recipe, not resist an attacker.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace bake
