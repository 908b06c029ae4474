#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bake {

/// The icon set's JSON, read once and only for the names the content asks for, turned into stand-alone SVGs.
class EmojiSet {
public:
    EmojiSet(std::filesystem::path file, std::set<std::string> wanted);

    /// A complete SVG document of the named icon at size x size pixels, or nothing for an unknown name.
    /// Thread-safe; the first call reads the file.
    std::optional<std::string> Svg(const std::string& name, int size);
    /// Up to a few known names that share a word with the given one, for error messages.
    std::vector<std::string> Similar(const std::string& name);

private:
    struct Icon {
        std::string body;
        double left = 0, top = 0, width = 0, height = 0;
    };
    struct Alias {
        std::string parent;
        bool hFlip = false, vFlip = false;
    };

    void Load();
    void Read(const std::set<std::string>& keep);

    std::filesystem::path file_;
    std::set<std::string> wanted_;
    std::once_flag loaded_;
    double width_ = 16, height_ = 16;  // the set's defaults
    std::map<std::string, Icon> icons_;
    std::map<std::string, Alias> aliases_;
    std::vector<std::string> names_;
};

}  // namespace bake
