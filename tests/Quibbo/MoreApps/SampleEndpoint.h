#pragma once
// The sample cross-promotion endpoint on loopback: serves the baked sample by path (its pictures' addresses turned to
// this server's own), counts requests per path, and lets a test replace, break or stall any path.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace promotest {

class SampleEndpoint {
public:
    /// What a path answers instead of its sample file.
    struct Answer {
        int status = 200;
        std::string body;
        bool endless = false;  // a body that never ends
    };

    SampleEndpoint() {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~SampleEndpoint() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    /// Replaces what `path` answers ("/versionInfo/Gilvo-Tobrel_Andriod.txt"); Restore gives the sample back.
    void Set(const std::string& path, Answer answer) {
        const std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    void Restore(const std::string& path) {
        const std::lock_guard lock(mutex_);
        answers_.erase(path);
    }
    /// Requests for `path` so far (a "%20" counts under its decoded spelling, as the server sees it).
    int Count(const std::string& path) const {
        const std::lock_guard lock(mutex_);
        auto it = counts_.find(path);
        return it == counts_.end() ? 0 : it->second;
    }
    int Total() const {
        const std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& [path, count] : counts_) n += count;
        return n;
    }
    /// The sample's text of a file, with its addresses pointing here.
    std::string Sample(const std::string& path) const {
        std::ifstream in(std::filesystem::path(GILVO_PROMO_SAMPLE) / path.substr(1), std::ios::binary);
        if (!in) return {};
        std::stringstream text;
        text << in.rdbuf();
        std::string body = text.str();
        if (path.ends_with(".json")) {
            const std::string from = "http://127.0.0.1:8765/";
            for (size_t at = body.find(from); at != body.npos; at = body.find(from, at + 1))
                body.replace(at, from.size(), Base());
        }
        return body;
    }

private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        std::optional<Answer> answer;
        {
            const std::lock_guard lock(mutex_);
            ++counts_[req.path];
            auto it = answers_.find(req.path);
            if (it != answers_.end()) answer = it->second;
        }
        if (!answer) {
            const std::string body = Sample(req.path);
            if (body.empty()) {
                res.status = 404;
                return;
            }
            res.set_content(body, "application/octet-stream");
            return;
        }
        res.status = answer->status;
        if (!answer->endless) {
            res.set_content(answer->body, "application/octet-stream");
            return;
        }
        res.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (stopping_) return false;
            return sink.write("xxxxxxxx", 8);
        });
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> counts_;
};

}  // namespace promotest
