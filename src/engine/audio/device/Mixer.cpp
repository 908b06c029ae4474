/*
 * Plays clips as voices, each on an OpenAL source when one can be had and otherwise on a clock
 * that keeps its time silently. Start creates a voice and Attach gives it a source, fed by a whole
 * shared buffer or by a queue of pieces that Feed reads from the file. Update, once a frame,
 * renders loopback audio, refills the queues, copies source positions into the clocks and retires
 * finished voices. Release hands a source back to freeSources_ and has to run before its voice is
 * erased or the output is closed.
 */
#include "engine/audio/device/Mixer_al.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/device/Clip.h"
#include "platform/Log.h"

namespace engine::audio {
namespace {

// A longer step is cut short: the game never takes one (its frames are clamped far below), and rendering it
// would only stall.
constexpr float kMaxUpdateSeconds = 60.0f;
// About 85 ms at 48 kHz. Streams are refilled between chunks, so their queued pieces must outlast
// one chunk.
constexpr int kRenderChunkFrames = 4096;
// A step like 0.7f falls a hair short of its whole frame count; this much short still counts as the whole.
constexpr double kFrameSlack = 1e-3;

// The starting value matters: if the query fails, the source reads as stopped and its voice can be
// retired.
ALint SourceState(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// Plays a source that is paused or not yet started, and leaves a finished one alone (alSourcePlay would restart it).
void PlayIfHeld(ALuint source) {
    const ALint state = SourceState(source);
    if (state == AL_PAUSED || state == AL_INITIAL) alSourcePlay(source);
}

// Rounds because float times fall just short of a frame: 0.7f at 48000 Hz is 33599.9994, which
// truncation would turn into 33599.
ALint FrameAt(const Clip& clip, double seconds) { return ALint(std::lround(seconds * clip.SampleRate())); }

}  // namespace

Mixer::~Mixer() { Close(); }

bool Mixer::Open(DeviceMode mode) {
    Close();
    // Silence that was asked for is a success; false is kept for the fallback.
    if (mode == DeviceMode::Silent) return true;
    std::string error;
    output_ = mode == DeviceMode::Loopback ? AlOutput::OpenLoopback(kMaxVoices, &error)
                                           : AlOutput::OpenSystem(kMaxVoices, &error);
    if (!output_) {
        platform::Warning("audio: {}; playing on without sound", error);
        return false;
    }
    mode_ = mode;
    // The pool may be smaller than kMaxVoices. Voices that find it empty run on their clocks.
    freeSources_ = output_->Sources();
    return true;
}

void Mixer::Close() {
    // Sources must let go of their buffers while the context still exists, so this comes before
    // output_ is reset.
    for (auto& [id, voice] : voices_) Release(voice);
    voices_.clear();
    freeSources_.clear();
    output_.reset();
    mode_ = DeviceMode::Silent;
    capturing_ = false;
    capture_.clear();
    // No part of a frame carries over to the next device. The application pause, the observer and
    // the id counter do survive, so an old id does not match a later voice.
    pendingFrames_ = 0.0;
}

void Mixer::Update(float deltaSeconds) {
    const float step = deltaSeconds > 0.0f ? std::min(deltaSeconds, kMaxUpdateSeconds) : 0.0f;  // NaN too
    // Voices are stamped with this count, which is how Start spots duplicates and JustStarted
    // knows a new voice.
    ++updates_;
    // Done before any source is queried, so voices from a lost device already advance on their
    // clocks in this same update.
    if (output_ && !output_->IsConnected()) FallBackToSilent("the sound device was lost");
    if (output_ && output_->IsLoopback()) Render(step);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        bool finished = false;
        if (voice.source != 0) {
            // Feeding first takes the played pieces off the queue, so a stopped source with pieces
            // left has run dry rather than finished.
            if (voice.stream) Feed(voice);
            const ALint state = SourceState(voice.source);
            // A source still in AL_INITIAL, started during an application pause, matches neither
            // branch and keeps its clock.
            if (state == AL_STOPPED) {
                // A stream whose pieces ran out before the next came (a long stall) plays on from the next.
                if (voice.stream && !voice.stream->queued.empty())
                    alSourcePlay(voice.source);
                else
                    finished = true;
            } else if (state == AL_PLAYING || state == AL_PAUSED) {
                // Kept current so that the voice can go on from here if the device is lost.
                voice.clock = SourceTime(voice);
                // A loop turned off after the stream had read on from the start ends where the pass did.
                if (voice.stream && !voice.loop && PlaysPastLastPass(voice)) finished = true;
            }
        } else if (Sounding(voice)) {
            const double length = voice.clip->Length();
            // A step of 0.02 s at pitch 1.5 moves the clock by 0.03 s.
            voice.clock += double(step) * voice.pitch;
            if (voice.clock >= length) {
                if (voice.loop) {
                    // On a 2 s loop a clock of 2.05 becomes 0.05. The remainder also holds when
                    // one step spans several passes.
                    voice.clock = std::fmod(voice.clock, length);
                } else {
                    finished = true;
                }
            }
        }
        if (finished) {
            Release(voice);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    // Comes after the retirements above, which may have let go of a clip's last owner.
    if (output_) output_->ReleaseUnusedBuffers();
}

void Mixer::Render(float deltaSeconds) {
    pendingFrames_ += double(deltaSeconds) * AlOutput::kLoopbackRate;
    // For a step of 0.7f, 33599.9994 frames count as 33600, and the remainder of about -0.0006 is
    // carried on, so the error does not build up over many steps.
    const auto frames = std::int64_t(std::floor(pendingFrames_ + kFrameSlack));
    if (frames <= 0) return;
    pendingFrames_ -= double(frames);
    scratch_.resize(std::size_t(kRenderChunkFrames) * AlOutput::kLoopbackChannels);
    for (std::int64_t done = 0; done < frames;) {
        const int chunk = int(std::min<std::int64_t>(kRenderChunkFrames, frames - done));
        // Refills before every chunk, since a long step could otherwise play a stream's queue
        // empty.
        FeedStreams();
        output_->Render(scratch_.data(), chunk);
        if (capturing_) {
            capture_.insert(capture_.end(), scratch_.begin(),
                            scratch_.begin() + std::ptrdiff_t(chunk) * AlOutput::kLoopbackChannels);
        }
        done += chunk;
    }
}

void Mixer::StartCapture() {
    capturing_ = true;
    capture_.clear();
}

// Leaves an empty vector behind and capturing_ untouched.
std::vector<float> Mixer::TakeCapture() { return std::exchange(capture_, {}); }

void Mixer::SetAppPaused(bool paused) {
    if (paused == appPaused_) return;
    appPaused_ = paused;
    for (auto& [id, voice] : voices_) {
        // A voice paused by itself is skipped both ways, so resuming the application does not
        // start it.
        if (voice.source == 0 || voice.paused) continue;
        if (paused) {
            alSourcePause(voice.source);
        } else {
            PlayIfHeld(voice.source);
        }
    }
}

void Mixer::ReleaseIdleSounds() {
    if (!output_) return;
    std::vector<const Clip*> playing;
    for (const auto& [id, voice] : voices_)
        if (voice.source != 0) playing.push_back(voice.clip.get());
    output_->ReleaseBuffersExcept(playing);
}

// Returns 0 when no voice is made: for a null or empty clip, or for a repeat within one update.
VoiceId Mixer::Start(std::shared_ptr<const Clip> clip, const VoiceStart& start) {
    if (!clip || clip->IsEmpty()) return 0;
    // Ten plays of one clip in the same update give one voice, and the next update may start it
    // again. Looping voices neither block nor are blocked.
    if (!start.loop && std::any_of(voices_.begin(), voices_.end(), [&](const auto& entry) {
            const Voice& v = entry.second;
            return !v.loop && v.clip == clip && v.startUpdate == updates_;
        }))
        return 0;
    // Makes room before Attach, so the new voice can take the source just freed.
    if (voices_.size() >= std::size_t(kMaxVoices)) EndOldest();
    Voice voice;
    voice.clip = clip;
    voice.oneShot = start.oneShot;
    voice.loop = start.loop;
    voice.startUpdate = updates_;
    voice.pitch = start.pitch;
    // Limited to the start of the last frame, so the offset given to the source lies inside the
    // clip.
    voice.clock = std::clamp(double(start.time), 0.0, double(LastTime(*clip)));
    // Without a buffer the voice still keeps time on its clock, silently, like any other.
    if (output_ && !freeSources_.empty() && Attach(voice)) {
        alSourcef(voice.source, AL_GAIN, start.gain);
        alSourcef(voice.source, AL_PITCH, voice.pitch);
        // During an application pause the source stays in AL_INITIAL, and PlayIfHeld starts it on
        // resume.
        if (!appPaused_) alSourcePlay(voice.source);
    }
    const VoiceId id = nextId_++;
    voices_.emplace(id, std::move(voice));
    // Told even when the voice got no source, so silent runs report the same plays.
    if (observer_ && start.gain > 0.0f) observer_(*clip, start.gain);
    return id;
}

// True until the next Update raises the count, unless the voice is paused.
bool Mixer::JustStarted(VoiceId id) const {
    const auto it = voices_.find(id);
    return it != voices_.end() && it->second.startUpdate == updates_ && !it->second.paused;
}

// Takes the first one-shot in the order of voices_, or the first voice if there is none. The map
// must not be empty.
void Mixer::EndOldest() {
    auto victim = std::find_if(voices_.begin(), voices_.end(), [](const auto& entry) { return entry.second.oneShot; });
    if (victim == voices_.end()) victim = voices_.begin();
    Release(victim->second);
    voices_.erase(victim);
}

void Mixer::Release(Voice& voice) {
    // Makes a second call harmless, and covers voices that run on a clock.
    if (voice.source == 0) return;
    alSourceStop(voice.source);
    // OpenAL refuses to change the buffer of a playing source or to delete one still attached,
    // hence stop, detach, then delete. Detaching also empties a stream's queue.
    alSourcei(voice.source, AL_BUFFER, 0);
    if (voice.stream) {
        for (const auto& piece : voice.stream->queued) voice.stream->spare.push_back(piece.buffer);
        alDeleteBuffers(ALsizei(voice.stream->spare.size()), voice.stream->spare.data());
        voice.stream.reset();
    }
    freeSources_.push_back(voice.source);
    voice.source = 0;
}

// Needs an open output and a free source. On false the voice is unchanged and no source has been
// taken.
bool Mixer::Attach(Voice& voice) {
    const Clip& clip = *voice.clip;
    std::unique_ptr<ClipStream> reader;
    // If the file no longer opens, reader stays null and the clip is tried as a whole buffer.
    if (clip.HasFile() && clip.Length() > kStreamAboveSeconds) reader = ClipStream::Open(clip);
    std::vector<ALuint> buffers;
    if (reader) {
        buffers.resize(kStreamBuffers);
        // Clears any older error, so the check below speaks for alGenBuffers alone.
        alGetError();
        alGenBuffers(kStreamBuffers, buffers.data());
        if (alGetError() != AL_NO_ERROR) return false;
    }
    const ALuint buffer = reader ? 0 : output_->BufferFor(voice.clip);
    if (!reader && buffer == 0) return false;
    // Taken after the last step that can fail, so no failure has to give it back.
    voice.source = freeSources_.back();
    freeSources_.pop_back();
    alSourcei(voice.source, AL_BUFFER, ALint(buffer));
    // A stream loops by reading on from the start; a whole buffer loops on its source.
    alSourcei(voice.source, AL_LOOPING, voice.loop && !reader ? AL_TRUE : AL_FALSE);
    if (!reader) {
        // The offset applies to the attached buffer, so it is set after AL_BUFFER.
        alSourcei(voice.source, AL_SAMPLE_OFFSET, FrameAt(clip, voice.clock));
        return true;
    }
    voice.stream = std::make_unique<Stream>();
    voice.stream->reader = std::move(reader);
    voice.stream->spare = std::move(buffers);
    Restart(voice, std::size_t(FrameAt(clip, voice.clock)));
    return true;
}

// Leaves the source rewound with fresh pieces queued but not playing; the caller starts it.
void Mixer::Restart(Voice& voice, std::size_t frame) {
    Stream& stream = *voice.stream;
    // A rewound source is in AL_INITIAL, where its buffer may be changed.
    alSourceRewind(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);  // takes every piece off the queue
    for (const auto& piece : stream.queued) stream.spare.push_back(piece.buffer);
    stream.queued.clear();
    stream.reader->Seek(frame);
    stream.readAt = frame;
    stream.atEnd = false;
    // The pieces queued next belong to the current pass, so a voice that does not loop may play
    // them to the end.
    stream.lastPass = stream.pass;
    Feed(voice);
}

void Mixer::Feed(Voice& voice) {
    Stream& stream = *voice.stream;
    ALint played = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &played);
    // Pieces leave from the front, the order they were queued in, so queued keeps matching the
    // source's own queue.
    for (; played > 0 && !stream.queued.empty(); --played) {
        ALuint buffer = stream.queued.front().buffer;
        alSourceUnqueueBuffers(voice.source, 1, &buffer);
        stream.queued.pop_front();
        stream.spare.push_back(buffer);
    }
    if (stream.atEnd && voice.loop) stream.atEnd = false;  // looping was turned on at the end
    const Clip& clip = *voice.clip;
    const auto pieceFrames = std::size_t(kStreamBufferSeconds * float(clip.SampleRate()));
    const ALenum format = stream.reader->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    bool wrapped = false;  // at most once a fill, so a file that gives nothing cannot keep it turning
    while (!stream.spare.empty() && !stream.atEnd) {
        const std::size_t got = stream.reader->Read(pieceFrames, stream.samples);
        if (got == 0) {
            // With pieces of 48000 frames, a clip of 100000 is queued as 48000, 48000 and 4000;
            // the next read gives 0 and goes back to the start as a new pass. If readAt is 0, the
            // start itself gave nothing, and the stream ends.
            if (voice.loop && !wrapped && stream.readAt > 0) {
                stream.reader->Seek(0);
                stream.readAt = 0;
                ++stream.pass;
                wrapped = true;
                continue;
            }
            stream.atEnd = true;
            break;
        }
        ALuint buffer = stream.spare.back();
        stream.spare.pop_back();
        // OpenAL copies the data, so stream.samples can be reused for the next piece.
        alBufferData(buffer, format, stream.samples.data(), ALsizei(stream.samples.size() * sizeof(int16_t)),
                     clip.SampleRate());
        alSourceQueueBuffers(voice.source, 1, &buffer);
        // Records where the piece began, so readAt moves on afterwards.
        stream.queued.push_back({buffer, stream.readAt, got, stream.pass});
        stream.readAt += got;
    }
}

void Mixer::FeedStreams() {
    for (auto& [id, voice] : voices_)
        if (voice.stream && voice.source != 0) Feed(voice);
}

// The pointer is good until the queue next changes. Null means the offset lies past every queued
// piece, or that none is queued.
const Mixer::Stream::Piece* Mixer::PlayingPiece(const Voice& voice, std::size_t* into) const {
    ALint offset = 0;
    alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &offset);  // counted from the oldest piece still queued
    auto left = std::size_t(std::max<ALint>(offset, 0));
    for (const auto& piece : voice.stream->queued) {
        // With pieces of 1000, 1000 and 400 frames, an offset of 1500 lands 500 frames into the
        // second.
        if (left < piece.frames) {
            *into = left;
            return &piece;
        }
        left -= piece.frames;
    }
    return nullptr;
}

bool Mixer::PlaysPastLastPass(const Voice& voice) const {
    std::size_t into = 0;
    const Stream::Piece* playing = PlayingPiece(voice, &into);
    return playing && playing->pass > voice.stream->lastPass;
}

double Mixer::SourceTime(const Voice& voice) const {
    const double rate = voice.clip->SampleRate();
    if (!voice.stream) {
        ALint frame = 0;
        alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &frame);
        return double(frame) / rate;
    }
    std::size_t into = 0;
    // A piece from frame 96000 with 4800 played gives 2.1 s at 48000 Hz. With no piece playing,
    // the time is where reading stands.
    if (const Stream::Piece* piece = PlayingPiece(voice, &into)) return double(piece->from + into) / rate;
    return double(voice.stream->readAt) / rate;
}

void Mixer::FallBackToSilent(const std::string& reason) {
    platform::Warning("audio: {}; playing on without sound", reason);
    // The device has stopped every source already: the voices go on from where their clocks last stood.
    for (auto& [id, voice] : voices_) {
        // A stream owns its buffers, so they are deleted while the context is still there. The
        // sources this returns are cleared below.
        if (voice.stream) Release(voice);
        voice.source = 0;
    }
    freeSources_.clear();
    output_.reset();
    mode_ = DeviceMode::Silent;
}

bool Mixer::IsPaused(VoiceId id) const {
    auto found = voices_.find(id);
    return found != voices_.end() && found->second.paused;
}

// Ids of voices already retired are ignored, here and in the calls below.
void Mixer::Stop(VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    Release(found->second);
    voices_.erase(found);
}

void Mixer::Pause(VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end() || found->second.paused) return;
    found->second.paused = true;
    // During an application pause the sources are already held, so the flag alone is enough:
    // SetAppPaused passes over the voice on resume.
    if (found->second.source != 0 && !appPaused_) alSourcePause(found->second.source);
}

void Mixer::Resume(VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end() || !found->second.paused) return;
    found->second.paused = false;
    // During an application pause the voice waits with its flag cleared, and SetAppPaused starts
    // it later.
    if (found->second.source != 0 && !appPaused_) PlayIfHeld(found->second.source);
}

float Mixer::Time(VoiceId id) const {
    auto found = voices_.find(id);
    if (found == voices_.end()) return 0.0f;
    const Voice& voice = found->second;
    if (voice.source != 0) {
        const ALint state = SourceState(voice.source);
        // Finished on the device but not yet retired by an update.
        if (state == AL_STOPPED && !(voice.stream && !voice.stream->queued.empty())) return voice.clip->Length();
        // A source not yet started, or a stream that has run dry, falls through to the clock.
        if (state == AL_PLAYING || state == AL_PAUSED) return float(SourceTime(voice));
    }
    return float(voice.clock);
}

void Mixer::SetTime(VoiceId id, float seconds) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    Voice& voice = found->second;
    const float last = LastTime(*voice.clip);
    // Negative times and NaN both go to 0, as neither is greater than 0.
    voice.clock = seconds > 0.0f ? std::min(seconds, last) : 0.0f;
    // Queued pieces come from the old position, so a stream is emptied and read again, which also
    // stops its source.
    if (voice.source != 0 && voice.stream) {
        Restart(voice, std::size_t(FrameAt(*voice.clip, voice.clock)));
        if (Sounding(voice)) alSourcePlay(voice.source);
    } else if (voice.source != 0) {
        alSourcei(voice.source, AL_SAMPLE_OFFSET, FrameAt(*voice.clip, voice.clock));
    }
}

void Mixer::SetGain(VoiceId id, float gain) {
    auto found = voices_.find(id);
    // A voice without a source has nothing to apply the gain to, so the value is dropped.
    if (found != voices_.end() && found->second.source != 0) alSourcef(found->second.source, AL_GAIN, gain);
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    // Stored as well as applied, because Update moves the clock of a voice without a source by it.
    found->second.pitch = pitch;
    if (found->second.source != 0) alSourcef(found->second.source, AL_PITCH, pitch);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    Voice& voice = found->second;
    voice.loop = loop;
    if (voice.source == 0) return;
    if (!voice.stream) {
        alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        return;
    }
    // The stream may have read on into the next pass already: the voice ends with the pass it plays.
    std::size_t into = 0;
    const Stream::Piece* playing = PlayingPiece(voice, &into);
    // If pass 3 is playing while pieces of pass 4 are queued, lastPass becomes 3 and Update ends
    // the voice once a piece of pass 4 comes up.
    voice.stream->lastPass = playing ? playing->pass : voice.stream->pass;
}

// The start of the last frame: 47999 / 48000 s for 48000 frames at 48000 Hz. The test for zero
// keeps the unsigned subtraction from wrapping.
float Mixer::LastTime(const Clip& clip) {
    return clip.Frames() > 0 ? float(double(clip.Frames() - 1) / clip.SampleRate()) : 0.0f;
}

}  // namespace engine::audio
