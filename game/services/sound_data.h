#pragma once
// One entry of the sound table: the clip and the volume it plays at.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "game/foundation/serialized_dictionary.h"
#include "game/services/e_sounds.h"

struct SoundData {
    std::shared_ptr<const engine::AudioClip> AudioClip;
    float Volume = 0.5f;
};

class DictionarySounds : public SerializedDictionary<eSounds, SoundData> {};
