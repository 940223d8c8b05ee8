/*
 * Forwards the listener volume to the current engine's AudioSystem, which holds the value; nothing
 * is stored here.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

namespace engine {

float AudioListener::volume() {
    return Engine::Current().Service<AudioSystem>().listenerVolume();
}

void AudioListener::SetVolume(float volume) {
    Engine::Current().Service<AudioSystem>().SetListenerVolume(volume);
}

}  // namespace engine
