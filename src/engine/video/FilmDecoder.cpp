#include "engine/video/FilmDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <future>
#include <mutex>
#include <stdexcept>

#include "engine/audio/device/Clip.h"

namespace engine::video {
namespace {

constexpr int kSoundRate = 48000;
constexpr int kSoundChannels = 2;
constexpr int kDecoderThreads = 2;
constexpr double kDueSlack = 1e-6;  // a frame stamped 0.04 is due at a clock that added up to 0.0399999
// Films are local files in our own containers: nothing else may be read, fetched or followed (playlists, concat).
constexpr const char* kProtocols = "file";
constexpr const char* kFormats = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm";

struct FormatCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SwsFree {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct SwrFree {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;

/// A failure to open or decode, with FFmpeg's reason.
struct FilmError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Reason(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

int Interrupted(void* stop) { return static_cast<std::atomic<bool>*>(stop)->load() ? 1 : 0; }

FormatPtr OpenInput(const std::filesystem::path& file, std::atomic<bool>& stop) {
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) throw FilmError("out of memory");
    raw->interrupt_callback = {&Interrupted, &stop};
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", kProtocols, 0);
    av_dict_set(&options, "format_whitelist", kFormats, 0);
    // The "file:" prefix keeps any other protocol name in the path from being taken as one.
    const std::string url = "file:" + file.string();
    const int rc = avformat_open_input(&raw, url.c_str(), nullptr, &options);  // frees raw on failure
    av_dict_free(&options);
    if (rc < 0) throw FilmError("cannot open " + file.filename().string() + ": " + Reason(rc));
    FormatPtr format(raw);
    if (const int info = avformat_find_stream_info(format.get(), nullptr); info < 0)
        throw FilmError("cannot read " + file.filename().string() + ": " + Reason(info));
    return format;
}

/// The best stream of a kind with its decoder opened, or none when the film has no such stream.
CodecPtr OpenStream(AVFormatContext* format, AVMediaType type, int* index) {
    const AVCodec* codec = nullptr;
    *index = av_find_best_stream(format, type, -1, -1, &codec, 0);
    if (*index < 0 || !codec) return nullptr;
    CodecPtr context(avcodec_alloc_context3(codec));
    if (!context) throw FilmError("out of memory");
    if (avcodec_parameters_to_context(context.get(), format->streams[*index]->codecpar) < 0)
        throw FilmError("unusable stream");
    if (type == AVMEDIA_TYPE_VIDEO) context->thread_count = kDecoderThreads;
    if (const int rc = avcodec_open2(context.get(), codec, nullptr); rc < 0)
        throw FilmError(std::string("cannot decode ") + codec->name + ": " + Reason(rc));
    return context;
}

/// The whole sound track as 48 kHz stereo float, or none when there is no sound.
std::shared_ptr<audio::Clip> DecodeSound(const std::filesystem::path& file, std::atomic<bool>& stop) {
    FormatPtr format = OpenInput(file, stop);
    int index = -1;
    CodecPtr codec = OpenStream(format.get(), AVMEDIA_TYPE_AUDIO, &index);
    if (!codec) return nullptr;
    if (codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&codec->ch_layout, std::max(1, codec->ch_layout.nb_channels));
    SwrContext* rawSwr = nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&rawSwr, &stereo, AV_SAMPLE_FMT_FLT, kSoundRate, &codec->ch_layout, codec->sample_fmt,
                            codec->sample_rate, 0, nullptr) < 0)
        throw FilmError("cannot convert the sound");
    std::unique_ptr<SwrContext, SwrFree> swr(rawSwr);
    if (swr_init(swr.get()) < 0) throw FilmError("cannot convert the sound");

    const auto maxFrames = std::size_t(FilmDecoder::kMaxSoundSeconds * kSoundRate);
    std::vector<float> samples;
    auto convert = [&](const AVFrame* frame) {
        const int room = swr_get_out_samples(swr.get(), frame ? frame->nb_samples : 0);
        if (room <= 0) return;
        const std::size_t at = samples.size();
        samples.resize(at + std::size_t(room) * kSoundChannels);
        auto* out = reinterpret_cast<uint8_t*>(samples.data() + at);
        const int made =
            swr_convert(swr.get(), &out, room, frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr,
                        frame ? frame->nb_samples : 0);
        samples.resize(at + std::size_t(std::max(0, made)) * kSoundChannels);
    };
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    auto drain = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            convert(frame.get());
            av_frame_unref(frame.get());
        }
    };
    while (!stop && samples.size() / kSoundChannels < maxFrames && av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(codec.get(), packet.get()) == 0) drain();
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    convert(nullptr);
    if (samples.size() / kSoundChannels > maxFrames) samples.resize(maxFrames * kSoundChannels);
    return audio::Clip::FromSamples(file.filename().string(), kSoundRate, kSoundChannels, std::move(samples));
}

}  // namespace

FilmDecoder::FilmDecoder(std::filesystem::path file, bool loop) : file_(std::move(file)), loop_(loop) {
    // FFmpeg's own lines would go to stderr from the worker; our errors carry its reasons instead.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    worker_ = std::thread([this] { Run(); });
}

FilmDecoder::~FilmDecoder() {
    stop_ = true;
    {
        std::lock_guard lock(mutex_);  // so a worker between its check and its wait cannot miss the wake-up
    }
    room_.notify_all();
    worker_.join();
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
        while (!queue_.empty() && queue_.front().time <= time + kDueSlack) {
            due = std::move(queue_.front());
            queue_.pop_front();
            room_.notify_one();
        }
        // A frame still ahead in the queue means every frame due is taken.
        if (wait.count() <= 0 || !queue_.empty() || decodedAll_ || state_ == State::Failed) break;
        if (news_.wait_until(lock, deadline) == std::cv_status::timeout) break;
    }
    return due;
}

void FilmDecoder::WaitForPicture(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    news_.wait_for(lock, wait, [this] { return !queue_.empty() || decodedAll_ || state_ == State::Failed; });
}

void FilmDecoder::Fail(std::string why) {
    std::lock_guard lock(mutex_);
    state_ = State::Failed;
    error_ = std::move(why);
    queue_.clear();
    news_.notify_all();
}

bool FilmDecoder::Push(FilmFrame frame) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return stop_ || queue_.size() < kQueuedFrames; });
    if (stop_) return false;
    queue_.push_back(std::move(frame));
    news_.notify_all();
    return true;
}

void FilmDecoder::Run() {
    try {
        // Anything but a plain file (a pipe, a device) could block the worker where nothing can interrupt it.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file_, ec))
            throw FilmError(file_.filename().string() + ": no such film file");
        // The sound track is decoded beside the opening of the picture, so the first frame does not wait for both.
        auto sound = std::async(std::launch::async, [this] { return DecodeSound(file_, stop_); });
        struct Settle {  // an early failure still lets the sound's thread finish before the film goes
            std::future<std::shared_ptr<audio::Clip>>& sound;
            std::atomic<bool>& stop;
            ~Settle() {
                if (!sound.valid()) return;
                stop = true;
                sound.wait();
            }
        } settle{sound, stop_};
        FormatPtr format = OpenInput(file_, stop_);
        int index = -1;
        CodecPtr codec = OpenStream(format.get(), AVMEDIA_TYPE_VIDEO, &index);
        if (!codec) throw FilmError(file_.filename().string() + " has no picture");
        const AVStream* stream = format->streams[index];
        const int width = codec->width, height = codec->height;
        if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
            throw FilmError(file_.filename().string() + ": unsupported picture size");
        const double timeBase = av_q2d(stream->time_base);
        double length = stream->duration > 0 ? double(stream->duration) * timeBase : 0.0;
        if (length <= 0 && format->duration > 0) length = double(format->duration) / AV_TIME_BASE;
        const AVRational rate = av_guess_frame_rate(format.get(), const_cast<AVStream*>(stream), nullptr);
        const double frameStep = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 25;
        const int64_t startPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
        info_.sound = sound.get();
        info_.width = width;
        info_.height = height;
        info_.length = length;
        {
            std::lock_guard lock(mutex_);
            state_ = State::Ready;
        }

        std::unique_ptr<SwsContext, SwsFree> scaler;
        PacketPtr packet(av_packet_alloc());
        FramePtr frame(av_frame_alloc());
        int pass = 0;
        long framesThisPass = 0, framesInAll = 0;
        double lastTime = -frameStep;
        // Converts and queues every frame the decoder has ready; false when told to stop.
        auto drain = [&]() -> bool {
            while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
                const int64_t pts = frame->best_effort_timestamp;
                double time = pts != AV_NOPTS_VALUE ? double(pts - startPts) * timeBase : lastTime + frameStep;
                time += pass * length;
                lastTime = time;
                scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height,
                                                  AVPixelFormat(frame->format), width, height, AV_PIX_FMT_RGBA,
                                                  SWS_BILINEAR, nullptr, nullptr, nullptr));
                if (!scaler) throw FilmError("cannot convert the picture");
                FilmFrame out{time, std::vector<uint8_t>(std::size_t(width) * std::size_t(height) * 4)};
                // Our rows go up from the bottom: write the last row first with a negative stride.
                uint8_t* rows[1] = {out.rgba.data() + std::size_t(height - 1) * std::size_t(width) * 4};
                const int strides[1] = {-width * 4};
                sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, rows, strides);
                av_frame_unref(frame.get());
                ++framesThisPass;
                ++framesInAll;
                if (!Push(std::move(out))) return false;
            }
            return true;
        };
        while (!stop_) {
            const int read = av_read_frame(format.get(), packet.get());
            if (read < 0) {
                // The end, or a broken tail, which ends the film where it breaks.
                avcodec_send_packet(codec.get(), nullptr);
                if (!drain()) return;
                if (framesInAll == 0) throw FilmError(file_.filename().string() + ": no picture could be decoded");
                if (!loop_ || framesThisPass == 0 || length <= 0) break;
                if (avformat_seek_file(format.get(), index, INT64_MIN, startPts, startPts, 0) < 0) break;
                avcodec_flush_buffers(codec.get());
                ++pass;
                framesThisPass = 0;
                continue;
            }
            // A packet the decoder refuses (damaged data) is skipped; the film goes on with the next one.
            const bool ours = packet->stream_index == index;
            if (ours && avcodec_send_packet(codec.get(), packet.get()) == 0 && !drain()) return;
            av_packet_unref(packet.get());
        }
        std::lock_guard lock(mutex_);
        decodedAll_ = true;
        news_.notify_all();
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

}  // namespace engine::video
