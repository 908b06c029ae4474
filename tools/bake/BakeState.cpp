#include "BakeState.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace bake {
namespace {

constexpr int kFormat = 1;  // bump when the layout of the file changes

}  // namespace

BakeState BakeState::Load(const std::filesystem::path& file) {
    BakeState state;
    std::ifstream in(file);
    if (!in) return state;
    try {
        auto json = nlohmann::json::parse(in);
        if (json.value("format", 0) != kFormat) return state;
        for (const auto& [output, entry] : json.at("outputs").items()) {
            BakeRecord record;
            record.recipe = entry.at("recipe").get<std::string>();
            for (const auto& input : entry.at("inputs")) {
                record.inputs.emplace_back(
                    input.at("path").get<std::string>(),
                    Stamp{input.at("size").get<std::uintmax_t>(), input.at("mtime").get<std::int64_t>()});
            }
            state.records_[output] = std::move(record);
        }
    } catch (const nlohmann::json::exception&) {
        return BakeState{};
    }
    return state;
}

void BakeState::Save(const std::filesystem::path& file) const {
    nlohmann::json outputs = nlohmann::json::object();
    for (const auto& [output, record] : records_) {
        nlohmann::json inputs = nlohmann::json::array();
        for (const auto& [path, stamp] : record.inputs) {
            inputs.push_back({{"path", path}, {"size", stamp.size}, {"mtime", stamp.mtime}});
        }
        outputs[output] = {{"recipe", record.recipe}, {"inputs", inputs}};
    }
    nlohmann::json json = {{"format", kFormat}, {"outputs", outputs}};
    auto aside = file;
    aside += ".new";
    {
        std::ofstream out(aside, std::ios::trunc);
        out << json.dump(1) << '\n';
        out.flush();
        if (!out) throw std::runtime_error(fmt::format("{}: cannot write", aside.string()));
    }
    std::filesystem::rename(aside, file);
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
    std::error_code error;
    auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    auto time = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    return Stamp{size, static_cast<std::int64_t>(nanos)};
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
