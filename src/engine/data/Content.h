#pragma once
// Content as data: scenes, object templates with overrides, data assets and other assets, by name.
//
// Files live under the content folder: "<folder>/<Name>.scene.yaml" is the scene <Name>; "<folder>/<name>.yaml" is
// the template "<folder>/<name>"; "<folder>/<name>.asset.yaml" is a data asset. Paths inside a file are relative to
// its root object ("." is the root itself); a path that starts with "/" is relative to the root of the scene or
// template being built, which lets a template used inside a step name the step's objects ("/" alone is that root).
// "@folder/name" names a template. "<folder>/<name>.json" is the text asset "<folder>/<name>"
// (engine/data/TextAsset.h). A template may carry labels at its root ("labels: [GamePrefabs]").

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/scene/Object.h"

namespace YAML {
class Node;
}

namespace engine {

/// A broken content file: every problem found, each as "file:line: message".
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<std::string> problems);
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

class Content {
public:
    using AssetLoader = std::function<std::shared_ptr<void>(std::string_view name, std::string* error)>;

    explicit Content(std::filesystem::path folder);
    ~Content();
    static Content& Current();
    static bool Exists();

    const std::filesystem::path& Folder() const { return folder_; }

    /// A fresh object tree for the scene <name>, not yet in the world. Throws ContentError.
    std::unique_ptr<Object> BuildScene(std::string_view name);
    /// The template's tree, built once and kept; instantiate copies of it. Throws ContentError.
    Object& Template(std::string_view name);
    bool HasScene(std::string_view name) const;
    std::vector<std::string> SceneNames() const;

    /// Asset kinds (sprites, clips, fonts, ...) are added by the modules that own them.
    void AddAssetKind(std::type_index kind, AssetLoader loader);
    template <class A>
    void AddAssetKind(std::function<std::shared_ptr<A>(std::string_view, std::string*)> loader) {
        AddAssetKind(typeid(A),
                     [loader](std::string_view n, std::string* e) -> std::shared_ptr<void> { return loader(n, e); });
    }
    /// A data asset type: "<name>.asset.yaml" files whose "type" is T.
    template <class T>
    void AddDataAssetKind() {
        AddAssetKind(typeid(T), [this](std::string_view n, std::string* e) -> std::shared_ptr<void> {
            auto asset = std::make_shared<T>();
            return LoadDataAsset(n, asset.get(), asset, typeid(T), e) ? asset : nullptr;
        });
    }
    /// Files "<folder>/<name><suffix>" (like ".clip.yaml") are assets of `kind` named "<folder>/<name>": they are
    /// never taken for templates, and CheckAll loads each one.
    void AddAssetFiles(std::string suffix, std::type_index kind);
    std::shared_ptr<void> FindAsset(std::type_index kind, std::string_view name, std::string* error);
    /// Forgets the assets of `kind` that nobody else holds any more (their scene has gone): they load again from
    /// their files when next asked for. Only for kinds that keep no state of their own. Returns how many went.
    size_t ReleaseUnused(std::type_index kind);
    /// Forgets the templates that nothing outside them points at any more (their scene has gone, and no live object
    /// or asset refers to them): they are built again from their files when next used. Between frames only.
    /// Returns how many went.
    size_t ReleaseUnusedTemplates();
    template <class A>
    std::shared_ptr<A> Find(std::string_view name, std::string* error = nullptr) {
        return std::static_pointer_cast<A>(FindAsset(typeid(A), name, error));
    }

    /// Loads every scene, template and data asset; returns all problems found (empty when all is well).
    std::vector<std::string> CheckAll(std::vector<std::string>* unusedTypes = nullptr);

private:
    class FileLoad;
    struct Parsed;
    std::filesystem::path PathOf(std::string_view name, std::string_view suffix) const;
    /// The file's parsed text, kept for its next use while the scene being built is made, and past it only when two
    /// scenes or more have used the file (the kit's templates, the shared backdrops); null if there is no such file.
    /// Throws YAML::Exception.
    const Parsed* Parse(const std::filesystem::path& file);
    /// Once a scene is whole: lets go of the texts of the files that no other scene has used. A scene's own files are
    /// read again at its next visit, so the texts kept stay few however many scenes are visited.
    void ForgetSceneTexts(std::string_view scene);
    /// Builds a file's tree. Given `dangling`, the file is only being checked by itself: its paths from the root of
    /// what uses it ("/...") are left unresolved then, and set `*dangling`.
    std::unique_ptr<Object> BuildFile(const std::filesystem::path& file, bool asTemplate, bool* dangling = nullptr);
    /// The kept template; with `dangling` (see BuildFile), one with a dangling path is built but not kept (null).
    Object* BuildTemplate(std::string_view name, bool* dangling);
    bool LoadDataAsset(std::string_view name, DataAsset* asset, std::shared_ptr<void> keep, std::type_index type,
                       std::string* error);
    void IndexScenes();

    std::filesystem::path folder_;
    std::map<std::string, std::filesystem::path, std::less<>> scenes_;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> templates_;
    std::map<std::string, size_t, std::less<>> ownHolds_;  // each kept template's handles into itself, from itself
    std::map<std::filesystem::path, std::unique_ptr<Parsed>> parsed_;
    std::map<std::type_index, AssetLoader> loaders_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets_;
    std::vector<std::string> loading_;  // templates being built, to refuse cycles
    std::map<std::string, int> typeUses_;
    std::vector<std::pair<std::string, std::type_index>> assetFiles_;  // suffix, kind
};

}  // namespace engine
