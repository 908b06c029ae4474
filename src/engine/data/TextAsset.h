#pragma once
// Text assets: "<folder>/<name>.json" files under the content folder, kept as their raw text.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"

namespace engine {

/// The text of one content file, named like a template ("folder/name", without the extension).
class TextAsset : public Trackable {
public:
    static constexpr std::string_view kSuffix = ".json";

    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    const std::string& Name() const { return name_; }
    const std::string& Text() const { return text_; }

    /// Reads "<folder>/<name>.json"; null with a reason when there is no such file or it cannot be read.
    static std::shared_ptr<TextAsset> Load(const std::filesystem::path& folder, std::string_view name,
                                           std::string* error);

private:
    std::string name_;
    std::string text_;
};

}  // namespace engine
