/*
 * Builds scenes, templates and data assets from a folder of YAML files, and caches templates,
 * assets and parsed texts. BuildFile parses a file and walks it with a FileLoad, which creates
 * objects, reads component fields and queues object paths until the tree is whole; a "use" key
 * starts a nested FileLoad for another file. The nested loads share one problem list, so a build
 * reports many errors together in a ContentError. The loading_ stack of template names stops
 * templates that include themselves and blocks cleanup during a build. Only one Content may exist
 * at a time, and Current returns it.
 */
#include "engine/data/Content.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/data/Codec.h"
#include "engine/data/TextAsset.h"
#include "engine/data/Type.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// How many handles point into an object's tree (each target's own anchor counts once): a tree that nothing outside
// it points at has the same count as when it was built.
size_t HoldsOn(const Object& object) {
    // BuildTemplate stores this sum for a fresh tree and ReleaseUnusedTemplates compares with it
    // later. If the sum was 12 and one handle elsewhere now points at a child, it is 13 and the
    // template stays.
    size_t n = size_t(object.Anchor().use_count()) + size_t(object.GetTransform().Anchor().use_count());
    for (const auto& c : object.Components()) n += size_t(c->Anchor().use_count());
    const Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) n += HoldsOn(t.Child(i).GetObject());
    return n;
}

// Set by the constructor and cleared by the destructor; it does not own the object.
Content* gContent = nullptr;
// The root is at depth 0, and both a child and a used file add one, so BuildNode refuses depth 65.
constexpr int kMaxDepth = 64;
constexpr std::string_view kSceneSuffix = ".scene.yaml";
constexpr std::string_view kAssetSuffix = ".asset.yaml";

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += (out.empty() ? "" : "\n") + l;
    return out;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

// The base class is initialised before problems_, so Join reads the list before it is moved from.
ContentError::ContentError(std::vector<std::string> problems)
    : std::runtime_error(Join(problems)), problems_(std::move(problems)) {}

struct Content::Parsed {
    YAML::Node doc;
    std::string file;              // relative to the content folder
    bool read = false;             // doc holds the file's text now
    bool usedInThisScene = false;  // read or reused by the scene being built
    std::string firstScene;        // the first scene that used it
    bool shared = false;           // used by two scenes or more: its text is kept from one scene to the next
};

/// The reading of one file: its problems, and the references to resolve once its tree is whole. A file used by
/// another is read by a load of its own, nested in that of the file being built (the outermost), which resolves the
/// paths from its root ("/...") once everything in it is built.
class Content::FileLoad : public LoadContext {
public:
    // A load that starts a build is its own outer_, and outer_ == this is how the other methods
    // recognise the outermost file.
    FileLoad(Content& content, std::string file, std::vector<std::string>& problems)
        : content_(content), file_(std::move(file)), problems_(problems), outer_(this) {}
    /// A file used at `use` by the file that `user` reads.
    FileLoad(FileLoad& user, std::string file, const YAML::Node& use)
        : content_(user.content_),
          file_(std::move(file)),
          problems_(user.problems_),
          outer_(user.outer_),
          outerLine_(&user == user.outer_ ? use.Mark().line + 1 : user.outerLine_) {}

    // YAML marks count lines from zero, hence the + 1. A node without a position gives a message
    // with the file name alone.
    void Error(const YAML::Node& at, std::string message) override {
        const auto mark = at.Mark();
        if (mark.is_null())
            problems_.push_back(fmt::format("{}: {}", file_, message));
        else
            problems_.push_back(fmt::format("{}:{}: {}", file_, mark.line + 1, message));
    }
    void ErrorAtLine(int line, std::string message) {
        problems_.push_back(fmt::format("{}:{}: {}", file_, line, message));
    }

    void ResolveObject(const YAML::Node& at, std::string path, std::function<void(Object*)> assign) override {
        // A template reference is resolved on the spot, building the template if needed, so
        // `assign` can run before this call returns and its slot must already exist. If that build
        // fails, its problems are added to ours, followed by the line that asked for it.
        if (!path.empty() && path[0] == '@') {
            try {
                assign(&content_.Template(path.substr(1)));
            } catch (const ContentError& e) {
                for (auto& p : e.Problems()) problems_.push_back(p);
                Error(at, "the template \"" + path.substr(1) + "\" could not be built");
            }
            return;
        }
        // The fixup records which field is being read and which file wrote the path, because one
        // starting with "/" is queued with the outermost load and may be resolved long after this
        // file is done.
        Fixup fixup{at.Mark().line + 1, std::move(path), std::move(assign), field_, file_, outerLine_};
        (fixup.path.starts_with('/') ? outer_->fixups_ : fixups_).push_back(std::move(fixup));
    }

    std::shared_ptr<void> FindAsset(const YAML::Node& at, std::type_index kind, std::string_view name) override {
        std::string why;
        auto asset = content_.FindAsset(kind, name, &why);
        if (!asset) Error(at, why);
        return asset;
    }

    Object* Owner() override { return owner_; }

    /// Resolves every deferred reference against the file's root. Given `dangling`, paths from the outermost root are
    /// left alone and set it.
    void Finish(bool* dangling = nullptr) {
        for (auto& f : fixups_) {
            if (dangling && f.path.starts_with('/')) {  // whose root it names is known only where it is used
                *dangling = true;
                continue;
            }
            // An empty path, "." and "/" mean the root itself; other paths are searched from it.
            // With no root, as when a data asset is read, nothing can be found and the path is
            // reported.
            Object* target = f.path.empty() || f.path == "." || f.path == "/" ? root_
                             : root_                                          ? root_->Find(f.path)
                                                                              : nullptr;
            if (target)
                f.assign(target);
            else if (!f.path.starts_with('/') || f.file == file_)
                ErrorAtLine(f.line, "no object at \"" + f.path + "\" in this file");
            else
                ErrorAtLine(f.outerLine,
                            fmt::format("no object at \"{}\" in this file, named by {}:{}", f.path, f.file, f.line));
        }
        fixups_.clear();
        // Rules run after the references above are assigned, so they can test handles too. Nested
        // loads skip this, as the file that uses them may still change their fields.
        if (outer_ == this) {  // the rules see the fields as the outermost file leaves them
            for (auto& r : read_) RunChecks(r);
            read_.clear();
        }
    }

    /// Reads one field of a component, dropping what an earlier reading of it left to resolve.
    void ReadField(const FieldInfo& field, void* owner, const YAML::Node& value) {
        // A file may set a field that a used template has already set. The template's queued
        // "/..." path for that field must go, or it would later overwrite the new value, or write
        // into a list element that rereading the list has destroyed.
        const FieldKey key{owner, &field};
        const auto stale = [&](const Fixup& f) { return f.field == key; };
        std::erase_if(fixups_, stale);
        if (outer_ != this) std::erase_if(outer_->fixups_, stale);
        // While this is set, ResolveObject stamps every new fixup with it, including those from
        // references inside a list or record held by the field.
        field_ = key;
        field.read(owner, value, *this);
        field_ = {};
    }

    std::unique_ptr<Object> BuildNode(const YAML::Node& node, int depth);
    void ApplyNode(const YAML::Node& node, Object& object, int depth);

    Object* root_ = nullptr;

private:
    void ReadComponents(const YAML::Node& node, Object& object, bool listForm);
    void ReadComponent(const YAML::Node& key, const YAML::Node& fields, Object& object, bool reuse);

    using FieldKey = std::pair<const void*, const FieldInfo*>;  // a component and one of its fields

    /// A component whose fields a file set, and where it last did.
    struct Read {
        // Not owning: entries must be dropped when the tree they point into is given up.
        Component* component;
        std::string file;
        int line;
    };
    /// The component's own type's rules and its bases'.
    void RunChecks(const Read& read) {
        // A check returns an empty string when its rule holds. Messages name the component's own
        // type even when a base's rule failed, and the owner pointer is converted with toBase
        // before a base's checks see it.
        const TypeInfo* type = Registry::Instance().Of(*read.component);
        if (!type) return;
        std::function<void(const TypeInfo&, void*)> run = [&](const TypeInfo& t, void* owner) {
            for (auto& check : t.checks)
                if (std::string wrong = check(owner); !wrong.empty())
                    problems_.push_back(fmt::format("{}:{}: {}: {}", read.file, read.line, type->shortName, wrong));
            for (size_t i = 0; i < t.bases.size(); ++i) run(*t.bases[i], t.toBase[i](owner));
        };
        run(*type, type->fromComponent(read.component));
    }

    struct Fixup {
        int line;
        std::string path;
        std::function<void(Object*)> assign;
        FieldKey field;
        std::string file;  // where the path is written
        int outerLine;     // and the line of the outermost file that brought that file in
    };
    Content& content_;
    std::string file_;
    // Belongs to whoever started the build and is shared by the nested loads, so it must outlive
    // them.
    std::vector<std::string>& problems_;
    FileLoad* outer_;
    int outerLine_ = 0;
    std::vector<Fixup> fixups_;
    FieldKey field_{};
    std::vector<Read> read_;                         // kept by the outermost file, checked once the whole tree is built
    std::vector<std::unique_ptr<FileLoad>> nested_;  // the loads of the files used, kept by the outermost file
    Object* owner_ = nullptr;
};

std::unique_ptr<Object> Content::FileLoad::BuildNode(const YAML::Node& node, int depth) {
    // Errors yield an empty placeholder object rather than null, so callers can adopt the result
    // and go on to find further problems.
    if (!node.IsMap()) {
        Error(node, "expected an object (a map with name, components, children ...)");
        return std::make_unique<Object>();
    }
    if (depth > kMaxDepth) {
        Error(node, "objects nest too deeply");
        return std::make_unique<Object>();
    }
    std::unique_ptr<Object> object;
    if (const YAML::Node use = node["use"]) {
        const std::string name = use.as<std::string>("");
        const auto file = content_.PathOf(name, ".yaml");
        // loading_ holds the names of the templates now being read. If A uses B and B uses A, the
        // second A is found here and replaced by a placeholder instead of recursing.
        if (std::find(content_.loading_.begin(), content_.loading_.end(), name) != content_.loading_.end()) {
            Error(use, "the template \"" + name + "\" uses itself");
            object = std::make_unique<Object>(name);
        } else {
            const Parsed* parsed = nullptr;
            try {
                parsed = name.empty() ? nullptr : content_.Parse(file);
                if (!parsed) Error(use, "no template named \"" + name + "\"");
            } catch (const YAML::Exception& e) {
                problems_.push_back(fmt::format("{}:{}: {}", std::filesystem::relative(file, content_.folder_).string(),
                                                e.mark.line + 1, e.msg));
            }
            if (parsed) {
                // Pushed before the nested build so that uses inside the file see this name, and
                // popped once it is finished.
                content_.loading_.push_back(name);
                // The outermost file keeps it: a path from its root written here is resolved there, later, and
                // reports what it finds wrong through this file.
                auto& inner = *outer_->nested_.emplace_back(std::make_unique<FileLoad>(*this, parsed->file, use));
                // The nested load adds entries to the outermost lists that point into its own
                // tree. If that tree is thrown away by a YAML exception, the lists are cut back to
                // these sizes so that nothing later writes to freed objects.
                const size_t outerFixups = outer_->fixups_.size(), outerReads = outer_->read_.size();
                try {
                    object = inner.BuildNode(parsed->doc, depth + 1);
                    inner.root_ = object.get();
                    // The template's own relative paths are resolved here, before ApplyNode below
                    // applies the using file's changes. They therefore see the names the template
                    // was written with, even if the user renames something.
                    inner.Finish();
                } catch (const YAML::Exception& e) {
                    inner.ErrorAtLine(e.mark.line + 1, e.msg);
                    outer_->fixups_.erase(outer_->fixups_.begin() + long(outerFixups),
                                          outer_->fixups_.end());  // into the tree given up
                    outer_->read_.resize(std::min(outer_->read_.size(), outerReads));
                    object = std::make_unique<Object>(name);
                }
                content_.loading_.pop_back();
            } else {
                object = std::make_unique<Object>(name);
            }
        }
    } else {
        object = std::make_unique<Object>(node["name"].as<std::string>("Object"));
    }
    // The first object built by this load becomes its root. It is set before ApplyNode, because
    // the children built there call this method too and must not take its place.
    if (!root_) root_ = object.get();
    // For a used template this lays the using node's keys over what the template set.
    ApplyNode(node, *object, depth);
    return object;
}

// Keys take effect in the order they are written, and those left out keep what the object already
// has. BuildNode uses this for new objects, and "edit" uses it for objects a template brought in.
void Content::FileLoad::ApplyNode(const YAML::Node& node, Object& object, int depth) {
    Codec<glm::vec3> vec3;
    (void)vec3;
    for (const auto& kv : node) {
        const std::string key = kv.first.as<std::string>("");
        const YAML::Node& value = kv.second;
        Transform& t = object.GetTransform();
        if (key == "use" || key == "labels") {
            continue;
        } else if (key == "name") {
            object.SetName(value.as<std::string>(object.Name()));
        } else if (key == "position") {
            glm::vec3 p = t.LocalPosition();
            // Two numbers change x and y and keep z: [3, 4] over (1, 1, 5) gives (3, 4, 5). The
            // vec3 codec would have set z to 0.
            if (value.IsSequence() && value.size() == 2) {
                glm::vec2 p2;
                Codec<glm::vec2>::Read(value, p2, *this);
                p = glm::vec3(p2, p.z);
            } else {
                Codec<glm::vec3>::Read(value, p, *this);
            }
            t.SetLocalPosition(p);
        } else if (key == "rotation") {
            // Starts from zero, not from the current rotation, so the key replaces the whole
            // rotation. A single number turns about z: 45 gives (0, 0, 45).
            glm::vec3 r(0);
            if (value.IsScalar())
                r.z = value.as<float>(0);
            else
                Codec<glm::vec3>::Read(value, r, *this);
            t.SetLocalEuler(r);
        } else if (key == "scale") {
            // As with position, [2, 3] keeps the present z, while a single 2 scales all three
            // axes.
            glm::vec3 s = t.LocalScale();
            if (value.IsSequence() && value.size() == 2) {
                glm::vec2 s2;
                Codec<glm::vec2>::Read(value, s2, *this);
                s = glm::vec3(s2, s.z);
            } else {
                Codec<glm::vec3>::Read(value, s, *this);
            }
            t.SetLocalScale(s);
        } else if (key == "active") {
            bool active = true;
            Codec<bool>::Read(value, active, *this);
            object.SetActive(active);
        } else if (key == "layer") {
            const std::string text = value.as<std::string>("");
            // Names are tried first and plain numbers second. std::stoi throws on text that does
            // not start with a number or is out of range, and both end in the message below.
            if (const int named = physics2d::Physics2D::LayerFromName(text); named >= 0) {
                object.SetLayer(named);
            } else {
                try {
                    object.SetLayer(std::stoi(text));
                } catch (const std::exception&) {
                    Error(value, "a layer is a number, Layer_N or a layer's name");
                }
            }
        } else if (key == "components") {
            ReadComponents(value, object, value.IsSequence());
        } else if (key == "children") {
            if (!value.IsSequence()) {
                Error(value, "children is a list of objects");
                continue;
            }
            // Children are added to those a used template already brought; nothing is replaced.
            // Adopt takes over ownership of the built object.
            for (const auto& child : value) {
                auto built = BuildNode(child, depth + 1);
                object.GetTransform().Adopt(std::move(built));
            }
        } else if (key == "edit") {
            // Changes to objects inside a used template: {Path/To/Child: {position: ..., components: ...}}
            if (!value.IsMap()) {
                Error(value, "edit is a map from a child's path to its changes");
                continue;
            }
            for (const auto& e : value) {
                const std::string path = e.first.as<std::string>("");
                // The path is searched from this object among the children present so far, so
                // children listed in the same node are found only if their key comes before
                // "edit". References inside the changes belong to this file and resolve from its
                // root, not the template's.
                Object* child = object.Find(path);
                if (!child)
                    Error(e.first, "no child at \"" + path + "\" to edit");
                else
                    ApplyNode(e.second, *child, depth + 1);
            }
        } else {
            Error(kv.first, "unknown key \"" + key +
                                "\" (name, use, position, rotation, scale, active, layer, "
                                "components, children, edit)");
        }
    }
}

void Content::FileLoad::ReadComponents(const YAML::Node& node, Object& object, bool listForm) {
    // The list form adds a new component for every entry, so one object can hold several of a
    // type. The map form changes the first component of that type and adds one only if there is
    // none, which is how a using file adjusts a template's components.
    if (listForm) {
        for (const auto& item : node) {
            if (!item.IsMap() || item.size() != 1) {
                Error(item, "each entry of a component list is {Type: {fields}}");
                continue;
            }
            auto kv = *item.begin();
            ReadComponent(kv.first, kv.second, object, false);
        }
    } else if (node.IsMap()) {
        for (const auto& kv : node) ReadComponent(kv.first, kv.second, object, true);
    } else {
        Error(node, "components is a map {Type: {fields}} or a list of them");
    }
}

void Content::FileLoad::ReadComponent(const YAML::Node& key, const YAML::Node& fields, Object& object, bool reuse) {
    const std::string typeName = key.as<std::string>("");
    std::string why;
    const TypeInfo* type = Registry::Instance().Find(typeName, &why);
    // Types without a create function, such as plain records, cannot be attached to an object.
    if (!type || !type->create) {
        Error(key, type ? "\"" + typeName + "\" is not a component" : why);
        return;
    }
    // CheckAll reads these counts to tell which component types no content uses.
    content_.typeUses_[type->name]++;
    Component* component = nullptr;
    if (reuse) {
        for (auto& c : object.Components())
            if (Registry::Instance().Of(*c) == type) {
                component = c.get();
                break;
            }
    }
    if (!component) component = &object.AddComponent(type->create());
    // Types with bases are listed even without checks of their own, since a base may have some. An
    // earlier entry for the same component is removed, so it is checked once and reported at the
    // place that set it last.
    if (!type->checks.empty() || !type->bases.empty()) {
        auto& reads = outer_->read_;
        std::erase_if(reads, [&](const Read& r) { return r.component == component; });
        reads.push_back({component, file_, key.Mark().line + 1});
    }
    // "Type:" with nothing after it is valid and leaves the component with its defaults. The steps
    // above have already added it and listed it for checking.
    if (fields.IsNull()) return;
    if (!fields.IsMap()) {
        Error(fields, "the fields of " + type->shortName + " are a map");
        return;
    }
    Object* outer = owner_;
    owner_ = &object;
    for (const auto& kv : fields) {
        const std::string field = kv.first.as<std::string>("");
        // Belongs to the component itself, so it is handled before the registry lookup and works
        // for every component type.
        if (field == "enabled") {
            bool enabled = true;
            Codec<bool>::Read(kv.second, enabled, *this);
            component->SetEnabled(enabled);
            continue;
        }
        void* owner = type->fromComponent(component);
        const FieldInfo* f = type->FindField(field, owner);
        if (!f) {
            Error(kv.first, type->shortName + " has no field \"" + field + "\"");
            continue;
        }
        ReadField(*f, owner, kv.second);
    }
    owner_ = outer;
}

// Content ----------------------------------------------------------------------------------------------------------

Content::Content(std::filesystem::path folder) : folder_(std::move(folder)) {
    // Thrown before gContent is touched, so a refused second instance leaves the first one in
    // place.
    if (gContent) throw std::logic_error("only one content set at a time");
    gContent = this;
    IndexScenes();
    // The loader keeps `this`, as gContent does, so the object must stay at its address for its
    // whole life.
    AddAssetKind<TextAsset>(
        [this](std::string_view name, std::string* error) { return TextAsset::Load(folder_, name, error); });
}

Content::~Content() { gContent = nullptr; }

Content& Content::Current() {
    if (!gContent) throw std::logic_error("no content is loaded");
    return *gContent;
}

bool Content::Exists() { return gContent != nullptr; }

// A missing folder simply gives no scenes. The folders above a scene are not part of its name:
// "levels/Intro.scene.yaml" is listed as "Intro", and of two files with the same name the one
// visited later is kept.
void Content::IndexScenes() {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec)) return;
    for (auto it = std::filesystem::recursive_directory_iterator(folder_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (EndsWith(name, kSceneSuffix)) scenes_[name.substr(0, name.size() - kSceneSuffix.size())] = it->path();
    }
}

// Names may contain folders: "ui/Button" with ".yaml" gives ui/Button.yaml under the content
// folder.
std::filesystem::path Content::PathOf(std::string_view name, std::string_view suffix) const {
    return folder_ / (std::string(name) + std::string(suffix));
}

bool Content::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

std::vector<std::string> Content::SceneNames() const {
    std::vector<std::string> out;
    for (auto& [name, path] : scenes_) out.push_back(name);
    return out;
}

// Returns null when the file does not exist and throws a YAML exception when it cannot be parsed.
// Entries are held by unique_ptr, so a returned pointer stays valid while nested uses add more
// files to the map.
const Content::Parsed* Content::Parse(const std::filesystem::path& file) {
    auto it = parsed_.find(file);
    if (it != parsed_.end() && it->second->read) {
        it->second->usedInThisScene = true;
        return it->second.get();
    }
    if (!std::filesystem::exists(file)) return nullptr;
    YAML::Node doc = YAML::LoadFile(file.string());
    // An entry can exist without its text, after ForgetSceneTexts dropped it. It is then filled
    // again rather than replaced, which keeps its record of the scenes that used it.
    if (it == parsed_.end())
        it = parsed_
                 .emplace(file, std::make_unique<Parsed>(Parsed{{}, std::filesystem::relative(file, folder_).string()}))
                 .first;
    Parsed& parsed = *it->second;
    // A node's assignment writes through into the node it held and pools the two trees' memory, so the file's trees
    // would pile up in one another, one per reading: the node is rebound instead, and the old tree goes.
    parsed.doc.reset(doc);
    parsed.read = parsed.usedInThisScene = true;
    return &parsed;
}

// If scene A uses a file, the file gets firstScene A and its text is dropped. When scene B reads
// it again it becomes shared and its text stays, so a third scene needs no reading. The entry
// itself is never removed, as it carries this history.
void Content::ForgetSceneTexts(std::string_view scene) {
    for (auto& [file, parsed] : parsed_) {
        if (parsed->usedInThisScene) {
            if (parsed->firstScene.empty())
                parsed->firstScene = scene;
            else if (parsed->firstScene != scene)
                parsed->shared = true;
            parsed->usedInThisScene = false;
        }
        if (!parsed->shared && parsed->read) {
            parsed->doc.reset(YAML::Node());
            parsed->read = false;
        }
    }
}

std::unique_ptr<Object> Content::BuildFile(const std::filesystem::path& file, bool asTemplate, bool* dangling) {
    // Declared before `load`, which keeps a reference to it.
    std::vector<std::string> problems;
    FileLoad load(*this, std::filesystem::relative(file, folder_).string(), problems);
    std::unique_ptr<Object> root;
    try {
        const Parsed* parsed = Parse(file);
        if (!parsed) throw YAML::BadFile(file.string());
        root = load.BuildNode(parsed->doc, 0);
        load.root_ = root.get();
        load.Finish(dangling);
    } catch (const YAML::BadFile&) {
        problems.push_back(load.root_ ? "" : std::filesystem::relative(file, folder_).string() + ": cannot be read");
    } catch (const YAML::Exception& e) {
        load.ErrorAtLine(e.mark.line + 1, e.msg);
    }
    // Past this point root is set, because both handlers above add a problem. Problems are
    // gathered over the whole file and thrown together, and the partly built tree is destroyed.
    if (!problems.empty()) throw ContentError(std::move(problems));
    if (asTemplate) {
        std::function<void(Object&)> mark = [&](Object& o) {
            o.isTemplate_ = true;
            for (Object* child : o.GetTransform().ChildObjects()) mark(*child);
        };
        mark(*root);
    }
    return root;
}

std::unique_ptr<Object> Content::BuildScene(std::string_view name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) throw ContentError({"no scene named \"" + std::string(name) + "\""});
    auto scene = BuildFile(it->second, false);
    // Inside a template build, other files are still being walked, so their texts must not be
    // dropped yet.
    if (loading_.empty()) ForgetSceneTexts(name);
    return scene;
}

// Without a `dangling` flag, paths starting with "/" are resolved from the template's own root and
// failures throw, so the result is never null. The object stays owned by the cache, and
// ReleaseUnusedTemplates destroys it once no handle points into its tree.
Object& Content::Template(std::string_view name) { return *BuildTemplate(name, nullptr); }

Object* Content::BuildTemplate(std::string_view name, bool* dangling) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
    const auto file = PathOf(name, ".yaml");
    if (!std::filesystem::exists(file)) throw ContentError({"no template named \"" + std::string(name) + "\""});
    // The same stack serves "use" keys and "@name" references, so a loop through either kind is
    // caught.
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end())
        throw ContentError({"the template \"" + std::string(name) + "\" refers to itself"});
    loading_.emplace_back(name);
    std::unique_ptr<Object> root;
    try {
        root = BuildFile(file, true, dangling);
    } catch (...) {
        // A name left on the stack would make later requests fail as self-references and stop
        // ReleaseUnusedTemplates from ever doing anything.
        loading_.pop_back();
        throw;
    }
    loading_.pop_back();
    // The tree is discarded and not cached, so a later request builds it again and decides for
    // itself how to treat such paths.
    if (dangling && *dangling) return nullptr;  // only whole when used
    // Taken before anyone can receive the object, so the sum covers just the tree's own holds.
    ownHolds_[std::string(name)] = HoldsOn(*root);
    return templates_.emplace(std::string(name), std::move(root)).first->second.get();
}

size_t Content::ReleaseUnusedTemplates() {
    // Nothing is released while a template is being read.
    if (!loading_.empty()) return 0;
    size_t released = 0;
    // A template that goes lets go of those it refers to: look again until none goes.
    for (bool more = true; more;) {
        more = false;
        for (auto it = templates_.begin(); it != templates_.end();) {
            auto own = ownHolds_.find(it->first);
            // Any difference from the stored sum keeps the template. Its two entries, the tree and
            // the sum, are removed together.
            if (own == ownHolds_.end() || HoldsOn(*it->second) != own->second) {
                ++it;
                continue;
            }
            ownHolds_.erase(own);
            it = templates_.erase(it);
            ++released;
            more = true;
        }
    }
    return released;
}

void Content::AddAssetKind(std::type_index kind, AssetLoader loader) { loaders_[kind] = std::move(loader); }

void Content::AddAssetFiles(std::string suffix, std::type_index kind) {
    // A suffix maps to one kind, and registering it again replaces the earlier kind. The
    // comparison has to happen before the suffix is moved below.
    std::erase_if(assetFiles_, [&](const auto& entry) { return entry.first == suffix; });
    assetFiles_.emplace_back(std::move(suffix), kind);
}

// A use count of 1 means that only this cache holds the asset. It is a single pass, so an asset
// held by another one released here may need a further call.
size_t Content::ReleaseUnused(std::type_index kind) {
    return std::erase_if(assets_, [&](const auto& entry) {
        return entry.first.first == kind && entry.second && entry.second.use_count() == 1;
    });
}

// Assets are cached by kind and name, so the same name can exist under two kinds. Only successful
// loads are stored, so a failed one is tried again next time. `error` may be null and is written
// only when null is returned.
std::shared_ptr<void> Content::FindAsset(std::type_index kind, std::string_view name, std::string* error) {
    auto key = std::make_pair(kind, std::string(name));
    if (auto it = assets_.find(key); it != assets_.end()) return it->second;
    auto loader = loaders_.find(kind);
    if (loader == loaders_.end()) {
        // A registered data asset type needs no loader of its own.
        const TypeInfo* info = Registry::Instance().Of(kind);
        if (info && info->createData) {
            std::shared_ptr<DataAsset> asset = info->createData();
            std::string why;
            if (!LoadDataAsset(name, asset.get(), asset, kind, &why)) {
                if (error) *error = why;
                return nullptr;
            }
            assets_[key] = asset;
            return asset;
        }
        if (error) *error = "this kind of asset has no loader";
        return nullptr;
    }
    std::string why;
    auto asset = loader->second(name, &why);
    if (!asset) {
        if (error) *error = why.empty() ? "no asset named \"" + std::string(name) + "\"" : why;
        return nullptr;
    }
    assets_[key] = asset;
    return asset;
}

bool Content::LoadDataAsset(std::string_view name, DataAsset* asset, std::shared_ptr<void> keep, std::type_index type,
                            std::string* error) {
    (void)keep;
    const auto file = PathOf(name, kAssetSuffix);
    std::vector<std::string> problems;
    // This load has no root object, so in a data asset a reference can name a template with
    // "@name", while a path to an object is reported as not found.
    FileLoad load(*this, std::filesystem::relative(file, folder_).string(), problems);
    const TypeInfo* info = Registry::Instance().Of(type);
    try {
        YAML::Node doc = YAML::LoadFile(file.string());
        const std::string declared = doc["type"].as<std::string>("");
        // The file's "type" must be the short or full name of the requested type; otherwise none
        // of its fields are read.
        if (!info || (declared != info->shortName && declared != info->name))
            load.Error(doc["type"], "expected type: " + (info ? info->shortName : std::string("?")));
        else
            for (const auto& kv : doc) {
                const std::string field = kv.first.as<std::string>("");
                if (field == "type") continue;
                void* owner = asset;
                owner = info->fromComponent ? owner : static_cast<void*>(asset);
                const FieldInfo* f = info->FindField(field, owner);
                if (!f)
                    load.Error(kv.first, info->shortName + " has no field \"" + field + "\"");
                else
                    f->read(owner, kv.second, load);
            }
        load.Finish();
    } catch (const YAML::BadFile&) {
        if (error) *error = "no data asset named \"" + std::string(name) + "\"";
        return false;
    } catch (const YAML::Exception& e) {
        load.ErrorAtLine(e.mark.line + 1, e.msg);
    }
    if (!problems.empty()) {
        if (error) *error = Join(problems);
        return false;
    }
    // The name is set only once the whole file has been read without problems.
    asset->name_ = std::string(name);
    return true;
}

std::vector<std::string> Content::CheckAll(std::vector<std::string>* unusedTypes) {
    std::vector<std::string> problems;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string file = it->path().filename().string();
        if (!EndsWith(file, ".yaml")) continue;
        const std::string rel = std::filesystem::relative(it->path(), folder_).string();
        // Every file has its own try, so one broken file does not hide problems in the others.
        try {
            // The special suffixes also end in ".yaml", so they are tested before the general
            // template case below.
            if (EndsWith(file, kSceneSuffix)) {
                BuildScene(file.substr(0, file.size() - kSceneSuffix.size()));
            } else if (EndsWith(file, kAssetSuffix)) {
                YAML::Node doc = YAML::LoadFile(it->path().string());
                const std::string type = doc["type"].as<std::string>("");
                const TypeInfo* info = Registry::Instance().Find(type);
                if (!info)
                    problems.push_back(rel + ": unknown data asset type \"" + type + "\"");
                else {
                    std::string why;
                    // Asset names keep their folder: "items/Sword.asset.yaml" is looked up as
                    // "items/Sword". Scenes, by contrast, go by file name alone.
                    const std::string name = rel.substr(0, rel.size() - kAssetSuffix.size());
                    if (!FindAsset(info->id, name, &why)) problems.push_back(why);
                }
            } else if (auto kind = std::find_if(assetFiles_.begin(), assetFiles_.end(),
                                                [&](const auto& entry) { return EndsWith(file, entry.first); });
                       kind != assetFiles_.end()) {
                std::string why;
                const std::string name = rel.substr(0, rel.size() - kind->first.size());
                if (!FindAsset(kind->second, name, &why))
                    for (size_t from = 0; from <= why.size();) {  // one problem a line
                        // For "a\nb" the first pass takes "a" and moves to 2, the second takes "b"
                        // and moves to 4, which is past the size of 3 and ends the loop.
                        const size_t end = std::min(why.find('\n', from), why.size());
                        problems.push_back(why.substr(from, end - from));
                        from = end + 1;
                    }
            } else if (rel.find("/art/") == std::string::npos && rel.find("/sounds/") == std::string::npos &&
                       rel.find("/music/") == std::string::npos && file != "palette.yaml" &&
                       rel.find('/') != std::string::npos /* files at the top are settings, not templates */) {
                bool dangling = false;  // a piece that names the step using it is checked in that step
                // The 5 is the length of ".yaml". A template that builds whole stays in the cache,
                // so later references in this check reuse it.
                BuildTemplate(rel.substr(0, rel.size() - 5), &dangling);
            }
        } catch (const ContentError& e) {
            for (auto& p : e.Problems()) problems.push_back(p);
        } catch (const YAML::Exception& e) {
            problems.push_back(fmt::format("{}:{}: {}", rel, e.mark.line + 1, e.msg));
        }
    }
    // The counts run from the creation of this Content, so a type used by a template that was
    // cached before the check still counts as used.
    if (unusedTypes)
        for (auto& t : Registry::Instance().All())
            if (t->create && !typeUses_.count(t->name)) unusedTypes->push_back(t->name);
    return problems;
}

}  // namespace engine
