#pragma once
// The listener's volume over every sound of the current engine (0…1).
namespace engine {

class AudioListener {
public:
    static float volume();
    // Clamped to 0…1.
    static void SetVolume(float volume);
};

}  // namespace engine
