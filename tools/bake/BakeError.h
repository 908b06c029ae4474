#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

/// A bake failure that names the file (and line, where known) it came from.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, int line, const std::string& message)
        : std::runtime_error(Describe(file, line, message)) {}
    BakeError(const std::filesystem::path& file, const std::string& message) : BakeError(file, 0, message) {}

private:
    static std::string Describe(const std::filesystem::path& file, int line, const std::string& message) {
        std::string where = file.string();
        if (line > 0) where += ":" + std::to_string(line);
        return where + ": " + message;
    }
};

}  // namespace bake
