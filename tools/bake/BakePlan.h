#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BakeJob.h"
#include "FilmRecipe.h"

namespace bake {

/// Walks the content folder and the pinned packages and lists every output the bake should hold.
class BakePlan {
public:
    explicit BakePlan(const BakeOptions& options);

    const std::vector<BakeJob>& jobs() const { return jobs_; }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    /// Where a content file first names an emoji, for error messages.
    struct Reference {
        std::filesystem::path file;
        int line = 0;
    };

    /// What is read from a content file before it is planned: the emoji it names and, for a film, its recipe.
    struct EmojiScan {
        std::vector<std::pair<std::string, int>> names;  // each with the line it is first named on
        std::string error;                               // why the file could not be read
    };
    struct FileScan {
        EmojiScan emoji;
        std::optional<FilmRecipe> film;
        std::string filmError;
    };

    static EmojiScan ScanEmoji(const std::filesystem::path& file);
    void PlanContent();
    void PlanContentFile(const std::filesystem::path& file, const std::filesystem::path& relative,
                         const FileScan& scan);
    void PlanFilm(const std::filesystem::path& file, const std::string& name, const FileScan& scan);
    void PlanEmoji();
    void PlanFonts();
    void Add(BakeJob job);

    const BakeOptions& options_;
    std::vector<BakeJob> jobs_;
    std::set<std::string> outputs_;
    std::map<std::string, Reference> emoji_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

}  // namespace bake
