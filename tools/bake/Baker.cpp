#include "Baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <set>
#include <thread>

#include "BakePlan.h"
#include "ThreadPool.h"

namespace bake {
namespace fs = std::filesystem;
namespace {

constexpr const char* kStateFile = ".bake-state";
constexpr const char* kOldStateFile = ".bake-state.json";  // the JSON form older bakes kept
constexpr const char* kScratchFolder = ".bake-scratch";

/// Removes a folder tree when it goes out of scope.
class ScratchFolder {
public:
    explicit ScratchFolder(fs::path path) : path_(std::move(path)) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

/// The name an output is written under until it is complete: hidden, beside it, with its extension kept so that
/// tools which go by the extension still write the right format.
fs::path Aside(const fs::path& target) {
    return target.parent_path() / ("." + target.stem().string() + ".baking" + target.extension().string());
}

}  // namespace

unsigned Baker::Threads(size_t tasks) const {
    unsigned threads = options_.jobs ? options_.jobs : std::max(1u, std::thread::hardware_concurrency());
    return std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(tasks)));
}

std::optional<BakeRecord> Baker::RecordOf(const BakeJob& job) const {
    BakeRecord record{BakeState::Hash(job.recipe), {}};
    for (const auto& input : job.inputs) {
        auto stamp = BakeState::StampOf(input);
        if (!stamp) return std::nullopt;
        record.inputs.emplace_back(input.string(), *stamp);
    }
    return record;
}

void Baker::RemoveOutput(const std::string& output) const {
    std::error_code ignored;
    fs::path file = options_.out / output;
    fs::remove(file, ignored);
    // Prune folders the removal left empty, up to the output folder itself.
    for (auto folder = file.parent_path();
         folder != options_.out && folder.string().size() > options_.out.string().size();
         folder = folder.parent_path()) {
        if (!fs::is_empty(folder, ignored) || ignored || !fs::remove(folder, ignored)) break;
    }
}

void Baker::RemoveStale(BakeState& state, const std::vector<BakeJob>& jobs, int& removed) const {
    std::set<std::string> wanted;
    for (const auto& job : jobs) wanted.insert(job.output);
    for (const auto& output : state.Outputs()) {
        if (wanted.count(output)) continue;
        RemoveOutput(output);
        state.Erase(output);
        ++removed;
    }
}

int Baker::Run() {
    BakePlan plan(options_);
    for (const auto& warning : plan.warnings()) fmt::print(stderr, "gilvo-bake: warning: {}\n", warning);
    std::vector<std::string> errors = plan.errors();

    fs::create_directories(options_.out);
    const auto stateFile = options_.out / kStateFile;
    BakeState state = BakeState::Load(stateFile);
    std::error_code ignored;
    fs::remove(options_.out / kOldStateFile, ignored);

    int removed = 0;
    // A plan with errors may be missing outputs that are still wanted: keep them until the plan is whole again.
    if (errors.empty()) RemoveStale(state, plan.jobs(), removed);

    // Looking at every input and output is most of a bake with nothing to remake, so it is done side by side.
    const auto& jobs = plan.jobs();
    std::vector<std::optional<BakeRecord>> records(jobs.size());
    std::vector<char> current(jobs.size(), 0);
    {
        ThreadPool pool(Threads(jobs.size()));
        const size_t chunk = 64;
        for (size_t first = 0; first < jobs.size(); first += chunk) {
            pool.Post([&, first] {
                for (size_t i = first; i < std::min(first + chunk, jobs.size()); ++i) {
                    records[i] = RecordOf(jobs[i]);
                    const BakeRecord* previous = state.Find(jobs[i].output);
                    std::error_code error;
                    current[i] = records[i] && previous && *previous == *records[i] &&
                                 fs::exists(options_.out / jobs[i].output, error);
                }
            });
        }
        pool.Wait();
    }
    std::vector<std::pair<const BakeJob*, std::optional<BakeRecord>>> todo;
    int upToDate = 0;
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (current[i]) {
            ++upToDate;
        } else {
            todo.emplace_back(&jobs[i], std::move(records[i]));
        }
    }

    std::atomic<int> baked = 0;
    if (!todo.empty()) {
        std::mutex mutex;  // guards state and errors
        ScratchFolder scratchRoot(options_.out / kScratchFolder);
        ThreadPool pool(Threads(todo.size()));
        for (size_t i = 0; i < todo.size(); ++i) {
            pool.Post([&, i] {
                const BakeJob& job = *todo[i].first;
                const fs::path target = options_.out / job.output;
                const fs::path aside = Aside(target);
                try {
                    ScratchFolder scratch(scratchRoot.path() / std::to_string(i));
                    fs::create_directories(target.parent_path());
                    job.make(aside, scratch.path());
                    if (!fs::is_regular_file(aside)) throw std::runtime_error("the tool wrote nothing");
                    fs::rename(aside, target);
                    ++baked;
                    if (options_.verbose) fmt::print("baked {}\n", job.output);
                    std::lock_guard lock(mutex);
                    // Stamps are taken before baking, so an input edited meanwhile is baked again next time.
                    if (todo[i].second) state.Set(job.output, *todo[i].second);
                } catch (const std::exception& e) {
                    std::error_code ignored;
                    fs::remove(aside, ignored);
                    // A stale output must not pass for a good one: remove it with its record.
                    RemoveOutput(job.output);
                    std::lock_guard lock(mutex);
                    state.Erase(job.output);
                    // Name the output on the first line; a tool's own output, if any, follows below it.
                    std::string message = e.what();
                    while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back()))) {
                        message.pop_back();
                    }
                    auto firstLineEnd = std::min(message.find('\n'), message.size());
                    message.insert(firstLineEnd, fmt::format(" (making {})", job.output));
                    errors.push_back(message);
                }
            });
        }
        pool.Wait();
    }
    state.Save(stateFile);

    std::sort(errors.begin(), errors.end());
    for (const auto& error : errors) fmt::print(stderr, "gilvo-bake: error: {}\n", error);
    fmt::print("gilvo-bake: {} baked, {} up to date, {} removed{}\n", baked.load(), upToDate, removed,
               errors.empty() ? "" : fmt::format(", {} failed", errors.size()));
    return errors.empty() ? 0 : 1;
}

}  // namespace bake
