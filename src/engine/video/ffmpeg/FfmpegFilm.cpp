// The film module: films read and decoded with FFmpeg. Built apart from the engine and loaded only while a film
// plays; it uses nothing of the engine but the reader's declaration.

#include "engine/video/FilmReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace engine::video {
namespace {

// One thread: each more keeps a whole set of reference pictures of its own, and one decodes a small film well ahead
// of its frames.
constexpr int kDecoderThreads = 1;
// Sound beyond what the film says of its length (the encoder's priming and padding) that the decoded track is given
// room for up front, so that it never grows by copying.
constexpr double kSoundSlackSeconds = 0.25;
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

/// A failure to open or decode, with FFmpeg's reason; it never leaves the module.
struct FilmError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Reason(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

std::string Name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

int Interrupted(void* stop) { return static_cast<std::atomic<bool>*>(stop)->load() ? 1 : 0; }

FormatPtr OpenInput(const std::string& path, std::atomic<bool>& stop) {
    // FFmpeg's own lines would go to stderr from the worker; our errors carry its reasons instead.
    av_log_set_level(AV_LOG_QUIET);
    // Anything but a plain file (a pipe, a device) could block the worker where nothing can interrupt it.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw FilmError(Name(path) + ": no such film file");
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) throw FilmError("out of memory");
    raw->interrupt_callback = {&Interrupted, &stop};
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", kProtocols, 0);
    av_dict_set(&options, "format_whitelist", kFormats, 0);
    // The "file:" prefix keeps any other protocol name in the path from being taken as one.
    const std::string url = "file:" + path;
    const int rc = avformat_open_input(&raw, url.c_str(), nullptr, &options);  // frees raw on failure
    av_dict_free(&options);
    if (rc < 0) throw FilmError("cannot open " + Name(path) + ": " + Reason(rc));
    FormatPtr format(raw);
    if (const int info = avformat_find_stream_info(format.get(), nullptr); info < 0)
        throw FilmError("cannot read " + Name(path) + ": " + Reason(info));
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

class FfmpegReader final : public FilmReader {
public:
    FfmpegReader(const std::string& path, std::atomic<bool>& stop) : name_(Name(path)) {
        format_ = OpenInput(path, stop);
        codec_ = OpenStream(format_.get(), AVMEDIA_TYPE_VIDEO, &index_);
        if (!codec_) throw FilmError(name_ + " has no picture");
        const AVStream* stream = format_->streams[index_];
        width_ = codec_->width, height_ = codec_->height;
        if (width_ <= 0 || height_ <= 0 || width_ > kFilmMaxSide || height_ > kFilmMaxSide)
            throw FilmError(name_ + ": unsupported picture size");
        timeBase_ = av_q2d(stream->time_base);
        length_ = stream->duration > 0 ? double(stream->duration) * timeBase_ : 0.0;
        if (length_ <= 0 && format_->duration > 0) length_ = double(format_->duration) / AV_TIME_BASE;
        const AVRational rate = av_guess_frame_rate(format_.get(), const_cast<AVStream*>(stream), nullptr);
        frameStep_ = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 25;
        startPts_ = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
        lastTime_ = -frameStep_;
        packet_.reset(av_packet_alloc());
        frame_.reset(av_frame_alloc());
        if (!packet_ || !frame_) throw FilmError("out of memory");
    }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    double Length() const override { return length_; }
    const std::string& Error() const override { return error_; }

    Step Next(bool loop, double& time, std::vector<std::uint8_t>& rgba) override {
        try {
            return Decode(loop, time, rgba);
        } catch (const std::exception& e) {
            error_ = e.what();
            return Step::Failed;
        }
    }

private:
    Step Decode(bool loop, double& time, std::vector<std::uint8_t>& rgba) {
        for (;;) {
            const int got = avcodec_receive_frame(codec_.get(), frame_.get());
            if (got == 0) {
                Convert(time, rgba);
                return Step::Picture;
            }
            if (got == AVERROR_EOF) {
                // The end, or a broken tail, which ends the film where it breaks.
                if (framesInAll_ == 0) throw FilmError(name_ + ": no picture could be decoded");
                if (!loop || framesThisPass_ == 0 || length_ <= 0) return Step::End;
                if (avformat_seek_file(format_.get(), index_, INT64_MIN, startPts_, startPts_, 0) < 0) return Step::End;
                avcodec_flush_buffers(codec_.get());
                ++pass_;
                framesThisPass_ = 0;
                flushed_ = false;
                continue;
            }
            if (flushed_) return Step::End;  // nothing more will come
            const int read = av_read_frame(format_.get(), packet_.get());
            if (read == AVERROR_EXIT) return Step::Stopped;
            if (read < 0) {
                avcodec_send_packet(codec_.get(), nullptr);
                flushed_ = true;
                continue;
            }
            // A packet the decoder refuses (damaged data) is skipped; the film goes on with the next one.
            if (packet_->stream_index == index_) avcodec_send_packet(codec_.get(), packet_.get());
            av_packet_unref(packet_.get());
        }
    }

    void Convert(double& time, std::vector<std::uint8_t>& rgba) {
        const int64_t pts = frame_->best_effort_timestamp;
        time = pts != AV_NOPTS_VALUE ? double(pts - startPts_) * timeBase_ : lastTime_ + frameStep_;
        time += pass_ * length_;
        lastTime_ = time;
        scaler_.reset(sws_getCachedContext(scaler_.release(), frame_->width, frame_->height,
                                           AVPixelFormat(frame_->format), width_, height_, AV_PIX_FMT_RGBA,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler_) throw FilmError("cannot convert the picture");
        rgba.resize(std::size_t(width_) * std::size_t(height_) * 4);
        // Our rows go up from the bottom: write the last row first with a negative stride.
        uint8_t* rows[1] = {rgba.data() + std::size_t(height_ - 1) * std::size_t(width_) * 4};
        const int strides[1] = {-width_ * 4};
        sws_scale(scaler_.get(), frame_->data, frame_->linesize, 0, frame_->height, rows, strides);
        av_frame_unref(frame_.get());
        ++framesThisPass_;
        ++framesInAll_;
    }

    std::string name_;
    std::string error_;
    FormatPtr format_;
    CodecPtr codec_;
    std::unique_ptr<SwsContext, SwsFree> scaler_;
    PacketPtr packet_;
    FramePtr frame_;
    int index_ = -1;
    int width_ = 0, height_ = 0;
    double timeBase_ = 0, length_ = 0, frameStep_ = 0, lastTime_ = 0;
    int64_t startPts_ = 0;
    int pass_ = 0;
    long framesThisPass_ = 0, framesInAll_ = 0;
    bool flushed_ = false;
};

void DecodeSound(const std::string& path, std::atomic<bool>& stop, double maxSeconds, std::vector<float>& samples) {
    FormatPtr format = OpenInput(path, stop);
    int index = -1;
    CodecPtr codec = OpenStream(format.get(), AVMEDIA_TYPE_AUDIO, &index);
    if (!codec) return;
    if (codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&codec->ch_layout, std::max(1, codec->ch_layout.nb_channels));
    SwrContext* rawSwr = nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&rawSwr, &stereo, AV_SAMPLE_FMT_FLT, kFilmSoundRate, &codec->ch_layout, codec->sample_fmt,
                            codec->sample_rate, 0, nullptr) < 0)
        throw FilmError("cannot convert the sound");
    std::unique_ptr<SwrContext, SwrFree> swr(rawSwr);
    if (swr_init(swr.get()) < 0) throw FilmError("cannot convert the sound");

    const auto maxFrames = std::size_t(maxSeconds * kFilmSoundRate);
    const AVStream* stream = format->streams[index];
    double seconds = stream->duration > 0 ? double(stream->duration) * av_q2d(stream->time_base) : 0.0;
    if (seconds <= 0 && format->duration > 0) seconds = double(format->duration) / AV_TIME_BASE;
    if (seconds > 0)
        samples.reserve(std::min(maxFrames, std::size_t((seconds + kSoundSlackSeconds) * kFilmSoundRate)) *
                        kFilmSoundChannels);
    auto convert = [&](const AVFrame* frame) {
        const int room = swr_get_out_samples(swr.get(), frame ? frame->nb_samples : 0);
        if (room <= 0) return;
        const std::size_t at = samples.size();
        samples.resize(at + std::size_t(room) * kFilmSoundChannels);
        auto* out = reinterpret_cast<uint8_t*>(samples.data() + at);
        const int made =
            swr_convert(swr.get(), &out, room, frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr,
                        frame ? frame->nb_samples : 0);
        samples.resize(at + std::size_t(std::max(0, made)) * kFilmSoundChannels);
    };
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    if (!packet || !frame) throw FilmError("out of memory");
    auto drain = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            convert(frame.get());
            av_frame_unref(frame.get());
        }
    };
    while (!stop && samples.size() / kFilmSoundChannels < maxFrames && av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(codec.get(), packet.get()) == 0) drain();
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    convert(nullptr);
    if (samples.size() / kFilmSoundChannels > maxFrames) samples.resize(maxFrames * kFilmSoundChannels);
}

}  // namespace
}  // namespace engine::video

extern "C" {

__attribute__((visibility("default"))) engine::video::FilmReader* gilvo_open_film_reader(const char* path,
                                                                                         std::atomic<bool>* stop,
                                                                                         std::string* error) {
    try {
        return new engine::video::FfmpegReader(path, *stop);
    } catch (const std::exception& e) {
        *error = e.what();
        return nullptr;
    }
}

__attribute__((visibility("default"))) bool gilvo_decode_film_sound(const char* path, std::atomic<bool>* stop,
                                                                    double maxSeconds, std::vector<float>* samples,
                                                                    std::string* error) {
    try {
        engine::video::DecodeSound(path, *stop, maxSeconds, *samples);
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
        samples->clear();
        return false;
    }
}
}
