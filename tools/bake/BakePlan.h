#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BakeJob.h"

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

    void PlanContent();
    void PlanContentFile(const std::filesystem::path& file, const std::filesystem::path& relative);
    void PlanFilm(const std::filesystem::path& file, const std::string& name);
    void ScanEmoji(const std::filesystem::path& file);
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
