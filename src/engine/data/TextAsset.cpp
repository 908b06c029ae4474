#include "engine/data/TextAsset.h"

#include <fstream>
#include <sstream>

namespace engine {

std::shared_ptr<TextAsset> TextAsset::Load(const std::filesystem::path& folder, std::string_view name,
                                           std::string* error) {
    const auto file = folder / (std::string(name) + std::string(kSuffix));
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "no text asset named \"" + std::string(name) + "\"";
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "the text asset \"" + std::string(name) + "\" cannot be read";
        return nullptr;
    }
    return std::make_shared<TextAsset>(std::string(name), text.str());
}

}  // namespace engine
