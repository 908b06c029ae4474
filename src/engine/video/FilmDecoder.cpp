/*
 * A worker thread opens the film, decodes its sound beside that, then fills a short queue of
 * pictures that the caller empties by play time. One mutex guards the queue, state, error and
 * spare pixels; room_ wakes the worker when a frame is taken, and news_ wakes callers on a new
 * frame, the end or a failure. The stop flag is atomic, so the decoding calls can watch it without
 * the lock.
 */
#include "engine/video/FilmDecoder.h"

#include <future>
#include <mutex>

#include "engine/audio/device/Clip.h"
#include "engine/video/FilmModule.h"

namespace engine::video {
namespace {

constexpr double kDueSlack = 1e-6;  // a frame stamped 0.04 is due at a clock that added up to 0.0399999

}  // namespace

FilmDecoder::FilmDecoder(std::filesystem::path file, bool loop) : file_(std::move(file)), loop_(loop) {
    worker_ = std::thread([this] { Run(); });
}

FilmDecoder::~FilmDecoder() {
    stop_ = true;
    {
        std::lock_guard lock(mutex_);  // so a worker between its check and its wait cannot miss the wake-up
    }
    room_.notify_all();
    if (worker_.joinable()) worker_.join();
}

FilmDecoder::State FilmDecoder::GetState() const {
    std::lock_guard lock(mutex_);
    return state_;
}

std::string FilmDecoder::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

bool FilmDecoder::HasFrame() const {
    std::lock_guard lock(mutex_);
    return !queue_.empty();
}

bool FilmDecoder::Finished() const {
    std::lock_guard lock(mutex_);
    return decodedAll_ && queue_.empty();
}

std::optional<FilmFrame> FilmDecoder::TakeDue(double time, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::optional<FilmFrame> due;
    std::unique_lock lock(mutex_);
    for (;;) {
        // With frames at 0.00 and 0.04 queued and a time of 0.05, both are popped and only the
        // second is returned, so a slow caller skips pictures instead of falling behind.
        while (!queue_.empty() && queue_.front().time <= time + kDueSlack) {
            due = std::move(queue_.front());
            queue_.pop_front();
            room_.notify_one();
        }
        // A frame still ahead in the queue means every frame due is taken.
        if (wait.count() <= 0 || !queue_.empty() || decodedAll_ || state_ == State::Failed) break;
        // Waiting releases the mutex, so the worker can push meanwhile. On a timeout, the latest
        // due frame found so far is still returned.
        if (news_.wait_until(lock, deadline) == std::cv_status::timeout) break;
    }
    return due;
}

void FilmDecoder::Recycle(std::vector<std::uint8_t> rgba) {
    std::lock_guard lock(mutex_);
    if (spare_.size() < kSpareFrames && !rgba.empty()) spare_.push_back(std::move(rgba));
}

void FilmDecoder::WaitForPicture(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    news_.wait_for(lock, wait, [this] { return !queue_.empty() || decodedAll_ || state_ == State::Failed; });
}

void FilmDecoder::Fail(std::string why) {
    std::lock_guard lock(mutex_);
    state_ = State::Failed;
    error_ = std::move(why);
    // Pictures not yet taken are dropped. decodedAll_ stays false, so Finished does not report a
    // failed film; callers have to look at the state.
    queue_.clear();
    news_.notify_all();
}

bool FilmDecoder::Push(FilmFrame frame) {
    std::unique_lock lock(mutex_);
    // The wait holds the worker back once kQueuedFrames are waiting. Testing stop_ here lets the
    // destructor end it while the queue is full.
    room_.wait(lock, [this] { return stop_ || queue_.size() < kQueuedFrames; });
    if (stop_) return false;
    queue_.push_back(std::move(frame));
    news_.notify_all();
    return true;
}

std::shared_ptr<FilmModule> FilmDecoder::Module() const {
    std::lock_guard lock(mutex_);
    return module_;
}

void FilmDecoder::Run() {
    // Loading the video libraries takes a while: here, not in the frame that asked for the film.
    std::string why;
    auto module = FilmModule::Acquire(&why);
    if (!module) return Fail("films cannot play here: " + why);
    {
        std::lock_guard lock(mutex_);
        module_ = std::move(module);
    }
    const std::string path = file_.string();
    // The sound track is decoded beside the opening of the picture, so the first frame does not wait for both.
    auto sound = std::async(std::launch::async, [this, path] {
        std::vector<float> samples;
        std::string why;
        if (!module_->decodeSound(path.c_str(), &stop_, kMaxSoundSeconds, &samples, &why) || samples.empty())
            return std::shared_ptr<audio::Clip>();
        return audio::Clip::FromSamples(file_.filename().string(), kFilmSoundRate, kFilmSoundChannels,
                                        std::move(samples));
    });
    // Declared after the future, so it is destroyed first. Once get() has taken the result the
    // future is no longer valid, and the destructor leaves stop_ alone.
    struct Settle {  // an early end still lets the sound's thread finish before the film goes
        std::future<std::shared_ptr<audio::Clip>>& sound;
        std::atomic<bool>& stop;
        ~Settle() {
            if (!sound.valid()) return;
            stop = true;
            sound.wait();
        }
    } settle{sound, stop_};
    const std::unique_ptr<FilmReader> reader(module_->open(path.c_str(), &stop_, &why));
    if (!reader) return Fail(why);
    // Waits for the whole sound track, so Ready comes only after both are done. info_ is written
    // without the lock; setting Ready under the mutex afterwards is what makes it visible to a
    // caller who has seen that state.
    info_.sound = sound.get();
    info_.width = reader->Width();
    info_.height = reader->Height();
    info_.length = reader->Length();
    {
        std::lock_guard lock(mutex_);
        state_ = State::Ready;
    }
    while (!stop_) {
        FilmFrame frame;
        {
            std::lock_guard lock(mutex_);
            if (!spare_.empty()) {
                frame.rgba = std::move(spare_.back());
                spare_.pop_back();
            }
        }
        switch (reader->Next(loop_, frame.time, frame.rgba)) {
            case FilmReader::Step::Picture:
                if (!Push(std::move(frame))) return;
                // Goes on to the next picture, while the break under End leaves only the switch
                // and needs the one after it to leave the loop.
                continue;
            case FilmReader::Step::Stopped:
                return;
            case FilmReader::Step::Failed:
                return Fail(reader->Error());
            case FilmReader::Step::End:
                break;
        }
        break;
    }
    std::lock_guard lock(mutex_);
    decodedAll_ = true;
    news_.notify_all();
}

}  // namespace engine::video
