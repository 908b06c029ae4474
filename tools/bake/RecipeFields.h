#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace bake {

/// The 1-based line of a YAML node, or 0 when yaml-cpp does not know it.
int Line(const YAML::Node& node);

/// Reads the fields of one YAML mapping with range checks, and refuses keys nobody asked for, all naming file and line.
class RecipeFields {
public:
    RecipeFields(const YAML::Node& map, std::filesystem::path file);

    YAML::Node Required(const std::string& key);
    YAML::Node Optional(const std::string& key);
    double Number(const std::string& key, double min, double max);
    double Number(const std::string& key, double min, double max, double fallback);
    bool Flag(const std::string& key, bool fallback);
    std::string Text(const std::string& key);
    std::string Text(const std::string& key, const std::string& fallback);
    /// A list of plain values, each as written.
    std::vector<std::string> Words(const std::string& key, bool required);
    /// Throws for the first key that no call above read.
    void RejectOthers() const;

    const std::filesystem::path& file() const { return file_; }
    int line() const { return Line(map_); }

private:
    double ToNumber(const YAML::Node& node, const std::string& key, double min, double max) const;

    YAML::Node map_;
    std::filesystem::path file_;
    std::set<std::string> read_;
};

}  // namespace bake
