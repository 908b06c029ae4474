#pragma once
// Reading of one animation asset file (a clip or a controller): problems carry the file and line.

#include <yaml-cpp/yaml.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Codec.h"
#include "engine/data/Content.h"

namespace engine::animation {

/// A load context for asset files, which hold no references to scene objects.
class AssetFile : public LoadContext {
public:
    AssetFile(Content& content, std::string file) : content_(content), file_(std::move(file)) {}

    void Error(const YAML::Node& at, std::string message) override;
    void ResolveObject(const YAML::Node& at, std::string, std::function<void(Object*)>) override {
        Error(at, "an animation file cannot refer to scene objects");
    }
    std::shared_ptr<void> FindAsset(const YAML::Node& at, std::type_index kind, std::string_view name) override;
    Object* Owner() override { return nullptr; }

    /// Reports every key of `map` that is not one of `known`.
    void CheckKeys(const YAML::Node& map, std::initializer_list<std::string_view> known);
    /// Reads `map[key]` into `out` when present.
    template <class T>
    void Optional(const YAML::Node& map, const char* key, T& out) {
        if (const YAML::Node n = map[key]) Codec<T>::Read(n, out, *this);
    }

    Content& GetContent() { return content_; }
    bool Failed() const { return !problems_.empty(); }
    std::string Problems() const;

private:
    Content& content_;
    std::string file_;
    std::vector<std::string> problems_;
};

/// Loads "<name><suffix>" from the content folder into a fresh A through `parse`; null with the problems on failure.
template <class A, class Parse>
std::shared_ptr<A> LoadAssetFile(Content& content, std::string_view name, std::string_view suffix, Parse parse,
                                 std::string* error) {
    const std::string rel = std::string(name) + std::string(suffix);
    AssetFile file(content, rel);
    auto asset = std::make_shared<A>();
    try {
        const YAML::Node doc = YAML::LoadFile((content.Folder() / rel).string());
        if (!doc.IsMap())
            file.Error(doc, "expected a map");
        else
            parse(doc, *asset, file);
    } catch (const YAML::BadFile&) {
        if (error) *error = "no file " + rel;
        return nullptr;
    } catch (const YAML::Exception& e) {
        if (error) *error = rel + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg;
        return nullptr;
    }
    if (file.Failed()) {
        if (error) *error = file.Problems();
        return nullptr;
    }
    return asset;
}

}  // namespace engine::animation
