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
constexpr int kChunkFrames = 1024;
// Clips nobody else holds are let go every so many plays.
constexpr std::uint64_t kDropEveryPlays = 256;

int MixerVolume(float volume) {
    if (!(volume > 0.f)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME));
}

// Starts the audio subsystem and the mixer on the driver SDL picks; the error when it cannot.
std::string TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    return {};
}

}  // namespace

Result<std::unique_ptr<MixerAudioBackend>, std::string> MixerAudioBackend::Open() {
    std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
    std::string why = TryOpen();
    if (!why.empty()) {
        const char* asked = SDL_getenv("SDL_AUDIODRIVER");
        const std::string wanted = asked ? asked : "";
        const bool hadWish = asked != nullptr;
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string dummyWhy = TryOpen();
        // The wish is put back: it is the caller's, not ours.
        if (hadWish)
            SDL_setenv("SDL_AUDIODRIVER", wanted.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        if (!dummyWhy.empty())
            return "no sound: " + why + "; the dummy driver failed too: " + dummyWhy;
        Log::Info("no sound device ({}); playing on the silent dummy driver", why);
    }
    b->opened_ = true;
    b->driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    b->frequency_ = frequency;
    b->format_ = format;
    b->deviceChannels_ = channels;
    b->channels_ = Mix_AllocateChannels(b->channels_);
    return b;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!opened_) return;
    Mix_HaltChannel(-1);
    for (auto& [id, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = chunks_.find(clip->id()); it != chunks_.end()) return it->second.chunk;
    if (clip->samples().empty() || clip->channels() < 1 || clip->sampleRate() < 1) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()),
                          clip->sampleRate(), format_, static_cast<Uint8>(deviceChannels_),
                          frequency_) < 0) {
        Log::Warning("sound {} cannot be converted for the device: {}", clip->name(),
                     SDL_GetError());
        return nullptr;
    }
    Converted c;
    c.clip = clip;
    const size_t bytes = clip->samples().size() * sizeof(std::int16_t);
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
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    if (!c.chunk) return nullptr;
    return chunks_.emplace(clip->id(), std::move(c)).first->second.chunk;
}

int MixerAudioBackend::FreeChannel() {
    for (int i = 0; i < channels_; ++i)
        if (!Mix_Playing(i)) return i;
    if (channels_ < kMaxChannels) {
        const int first = channels_;
        channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
        if (channels_ > first) return first;
    }
    // Every channel busy: the sound that has played longest gives way.
    const int oldest = Mix_GroupOldest(-1);
    if (oldest >= 0) Mix_HaltChannel(oldest);
    return oldest;
}

void MixerAudioBackend::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (!clip) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    const int channel = FreeChannel();
    if (channel < 0) return;
    // The volume is set before the channel starts, so no sample sounds at the old one.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
    if (++plays_ % kDropEveryPlays == 0) DropSilentClips();
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    Mix_MasterVolume(MixerVolume(volume));
}

int MixerAudioBackend::playingCount() const {
    return Mix_Playing(-1);
}

void MixerAudioBackend::DropSilentClips() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool sounding = false;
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
