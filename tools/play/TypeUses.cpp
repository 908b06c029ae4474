#include "play/TypeUses.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace play {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Collect(const std::string& text, const std::regex& pattern, std::set<std::string>& out) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1].str());
}

}  // namespace

std::set<std::string> TypesMadeBySources(const std::filesystem::path& root) {
    // The code makes `AddComponent<ns::Name>`. A test makes or holds a type it names as a template's argument
    // (`AddComponent<T>`, `GetComponent<T>`, a helper's `Make<T>`), by its registered name in quotes, through one of
    // its members (`T::value`), as the base of a test's own class, or as a key of its YAML (`Name:` or
    // `Quali.fied.Name:` at the start of a line or after `{` or `,`).
    static const std::regex added(R"(AddComponent<(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)>)");
    static const std::regex argument(R"(<(?:::)?(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\*?>)");
    static const std::regex quoted(R"re("([A-Za-z_]\w*(?:\.[A-Za-z_]\w*)+)")re");
    static const std::regex member(R"(\b([A-Za-z_]\w*)::[A-Za-z_])");
    static const std::regex derived(R"(\bpublic\s+(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*))");
    static const std::regex key(R"((?:^|[\n{,])[ \t]*([A-Za-z_][\w.]*):(?=[ \t]|\n|\{))");
    std::set<std::string> made;
    for (const char* folder : {"src", "tests"}) {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(root / folder, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const auto& path = it->path();
            if (!it->is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
            const std::string text = Read(path);
            if (std::string_view(folder) == "src") {
                Collect(text, added, made);
                continue;
            }
            for (const std::regex* pattern : {&argument, &quoted, &member, &derived, &key})
                Collect(text, *pattern, made);
        }
    }
    return made;
}

bool IsMade(const std::set<std::string>& made, const std::string& registered) {
    const size_t dot = registered.rfind('.');
    return made.count(registered) || (dot != std::string::npos && made.count(registered.substr(dot + 1)));
}

}  // namespace play
