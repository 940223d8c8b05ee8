/*
 * Plays engine clips through SDL_mixer, with channel 0 kept for the looping music and the channels
 * above it for overlapping one-shots. Open must succeed before anything sounds; it reads back the
 * device's real format, and every clip is converted to that on first use at a given pitch and
 * cached. A one-shot goes from the cached chunk to a free channel, then to a volume, then to
 * playback. Each channel's own volume is remembered apart from the effects volume, so either can
 * change without losing the other. The mixer also reports the bytes it puts out, which drives the
 * output clock.
 */
#include "engine/backends/sdl_mixer/mixer_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
// At 44100 Hz a buffer of 1024 frames lasts about 23 ms, which bounds how finely a sound's start
// can be placed.
constexpr int kChunkFrames = 1024;
constexpr int kFirstChannels = 17;  // the music's and sixteen for effects
constexpr int kEffectsGroup = 1;
// Clips nobody else holds are let go every so many plays.
constexpr std::uint64_t kDropEveryPlays = 256;
// Pitches are played in whole percents, so a clip has at most a few hundred converted copies.
constexpr int kMinPitchPercent = 25;
constexpr int kMaxPitchPercent = 400;

// Maps 0…1 onto the mixer's 0…128, so 0.5 gives 64. The negated test also sends NaN to 0.
int MixerVolume(float volume) {
    if (!(volume > 0.f)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME));
}

// Zero, negative and NaN pitches play as recorded. Others are rounded and clamped: 1.5 gives 150,
// 0.1 gives 10 and is raised to 25.
int PitchPercent(float pitch) {
    if (!(pitch > 0.f)) return 100;
    const long percent = std::lround(pitch * 100.f);
    return static_cast<int>(std::clamp<long>(percent, kMinPitchPercent, kMaxPitchPercent));
}

// Starts the audio subsystem and the mixer on the driver SDL picks; the error when it cannot.
std::string TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        // Copied before the subsystem is shut down, as later SDL calls may overwrite the error
        // text.
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    return {};
}

}  // namespace

Result<std::unique_ptr<MixerAudioBackend>, std::string> MixerAudioBackend::Open() {
    std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
    // Counting from before the device starts: the mixer plays from the moment it opens, and the
    // clock must include the very first buffer to say where a sound lands in the output.
    Mix_SetPostMix(&MixerAudioBackend::CountMixed, b.get());
    std::string why = TryOpen();
    if (!why.empty()) {
        const char* asked = SDL_getenv("SDL_AUDIODRIVER");
        // Copied because SDL_setenv below may invalidate the string that asked points to.
        const std::string wanted = asked ? asked : "";
        const bool hadWish = asked != nullptr;
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string dummyWhy = TryOpen();
        // The wish is put back: it is the caller's, not ours.
        if (hadWish)
            SDL_setenv("SDL_AUDIODRIVER", wanted.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        if (!dummyWhy.empty()) {
            // The hook must go before b is destroyed: with opened_ still false, the destructor
            // returns early and would not remove it.
            Mix_SetPostMix(nullptr, nullptr);
            return "no sound: " + why + "; the dummy driver failed too: " + dummyWhy;
        }
        Log::Info("no sound device ({}); playing on the silent dummy driver", why);
    }
    b->opened_ = true;
    b->driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    // The device may open with another rate, format or channel count than was asked for, so
    // conversion and clock use what the mixer reports.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    b->frequency_ = frequency;
    b->format_ = format;
    b->deviceChannels_ = channels;
    // For 16-bit stereo this is 2 × 2 = 4 bytes.
    b->bytesPerFrame_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    b->GrowTo(kFirstChannels);
    // The mixer keeps its master volume from an earlier opening.
    Mix_MasterVolume(MIX_MAX_VOLUME);
    return b;
}

// The order matters: the hook goes first so the audio thread stops calling into this object, and
// channels halt before their chunks are freed. When opening failed, TryOpen has already undone its
// own part.
MixerAudioBackend::~MixerAudioBackend() {
    if (!opened_) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs on the audio thread, hence the atomic. Relaxed order is enough because the count guards no
// other data.
void MixerAudioBackend::CountMixed(void* self, Uint8*, int bytes) {
    static_cast<MixerAudioBackend*>(self)->mixedBytes_.fetch_add(static_cast<std::uint64_t>(bytes),
                                                                 std::memory_order_relaxed);
}

double MixerAudioBackend::outputSeconds() const {
    if (bytesPerFrame_ <= 0 || frequency_ <= 0) return 0;
    // Whole frames only: at 4 bytes a frame and 44100 Hz, 176400 bytes are 44100 frames, or one
    // second.
    const std::uint64_t frames =
        mixedBytes_.load(std::memory_order_relaxed) / static_cast<std::uint64_t>(bytesPerFrame_);
    return static_cast<double>(frames) / frequency_;
}

// Only the added channels join the effects group: growing from 17 to 34 groups 17 to 33.
void MixerAudioBackend::GrowTo(int channels) {
    const int before = channels_;
    channels_ = Mix_AllocateChannels(channels);
    channelVolume_.resize(static_cast<size_t>(std::max(channels_, 0)), 0.f);
    // The music's channel never gives way to an effect.
    if (channels_ > 1) Mix_GroupChannels(std::max(before, 1), channels_ - 1, kEffectsGroup);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip,
                                       int pitchPercent) {
    // The percent is at most 400 and fits the low 16 bits, so clip id and pitch never overlap in
    // the key.
    const std::uint64_t key =
        (std::uint64_t{clip->id()} << 16) | static_cast<std::uint64_t>(pitchPercent);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk;
    // Failures are not cached, so an unusable clip is tried again at its next play.
    if (clip->samples().empty() || clip->channels() < 1 || clip->sampleRate() < 1) return nullptr;
    // Read as if recorded faster, the clip comes out higher and shorter.
    const int sourceRate = static_cast<int>(
        std::lround(static_cast<double>(clip->sampleRate()) * pitchPercent / 100.0));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), sourceRate,
                          format_, static_cast<Uint8>(deviceChannels_), frequency_) < 0) {
        Log::Warning("sound {} cannot be converted for the device: {}", clip->name(),
                     SDL_GetError());
        return nullptr;
    }
    Converted c;
    c.clip = clip;
    const size_t bytes = clip->samples().size() * sizeof(std::int16_t);
    // SDL converts in place, so the buffer needs room for the largest intermediate size, not just
    // the source.
    c.bytes.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(c.bytes.data(), clip->samples().data(), bytes);
    cvt.buf = c.bytes.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("sound {} cannot be converted for the device: {}", clip->name(),
                     SDL_GetError());
        return nullptr;
    }
    c.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The chunk points into these bytes without copying them, so they must not be resized
    // afterwards and must outlive any playback.
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    if (!c.chunk) return nullptr;
    return chunks_.emplace(key, std::move(c)).first->second.chunk;
}

int MixerAudioBackend::FreeChannel() {
    for (int i = kMusicChannel + 1; i < channels_; ++i)
        if (!Mix_Playing(i)) return i;
    if (channels_ < kMaxChannels) {
        // The old count is the index of the first new channel, which is idle.
        const int first = channels_;
        GrowTo(std::min(channels_ * 2, kMaxChannels));
        if (channels_ > first) return first;
    }
    // Every channel busy: the sound that has played longest gives way.
    const int oldest = Mix_GroupOldest(kEffectsGroup);
    if (oldest > kMusicChannel) Mix_HaltChannel(oldest);
    return oldest > kMusicChannel ? oldest : -1;
}

void MixerAudioBackend::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume,
                                    float pitch) {
    if (!clip) return;
    Mix_Chunk* chunk = ChunkFor(clip, PitchPercent(pitch));
    if (!chunk) return;
    const int channel = FreeChannel();
    if (channel < 0) return;
    // The volume is set before the channel starts, so no sample sounds at the old one.
    channelVolume_[static_cast<size_t>(channel)] = volume;
    // Clamping applies to the product: volume 2 at effects volume 0.25 still gives 0.5, or 64 for
    // the mixer.
    Mix_Volume(channel, MixerVolume(volume * effectsVolume_));
    Mix_PlayChannel(channel, chunk, 0);
    // Sweeping after the start means the chunk just played is seen as sounding and kept.
    if (++plays_ % kDropEveryPlays == 0) DropSilentClips();
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    Mix_MasterVolume(MixerVolume(volume));
}

void MixerAudioBackend::SetEffectsVolume(float volume) {
    effectsVolume_ = volume;
    for (int i = kMusicChannel + 1; i < channels_; ++i)
        Mix_Volume(i, MixerVolume(channelVolume_[static_cast<size_t>(i)] * effectsVolume_));
}

void MixerAudioBackend::PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume) {
    // Halts even when the same clip is passed, so the music starts over. If conversion fails,
    // music_ stays null.
    Mix_HaltChannel(kMusicChannel);
    music_.reset();
    if (!clip) return;
    Mix_Chunk* chunk = ChunkFor(clip, 100);
    if (!chunk) return;
    music_ = clip;
    musicClipVolume_ = volume;
    Mix_Volume(kMusicChannel, MixerVolume(musicClipVolume_ * musicVolume_));
    // The loop count -1 repeats without end.
    Mix_PlayChannel(kMusicChannel, chunk, -1);
}

void MixerAudioBackend::StopMusic() {
    Mix_HaltChannel(kMusicChannel);
    music_.reset();
}

void MixerAudioBackend::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    Mix_Volume(kMusicChannel, MixerVolume(musicClipVolume_ * musicVolume_));
}

int MixerAudioBackend::playingCount() const {
    // Channel -1 asks for the number of playing channels; the music is taken off so only effects
    // count.
    return Mix_Playing(-1) - (Mix_Playing(kMusicChannel) ? 1 : 0);
}

bool MixerAudioBackend::musicPlaying() const {
    return Mix_Playing(kMusicChannel) != 0;
}

void MixerAudioBackend::DropSilentClips() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool sounding = false;
        // Starts at channel 0 so the music's chunk is protected too. Mix_Playing is tested first
        // because a finished channel still reports its last chunk.
        for (int i = 0; i < channels_ && !sounding; ++i)
            sounding = Mix_Playing(i) && Mix_GetChunk(i) == it->second.chunk;
        if (!sounding && it->second.clip.use_count() == 1) {
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
