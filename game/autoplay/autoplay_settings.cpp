/*
 * Keeps one shared settings object, created with its defaults on first use.
 */
#include "game/autoplay/autoplay_settings.h"

namespace autoplay {

AutoplaySettings& Settings() {
    static AutoplaySettings settings;
    return settings;
}

}  // namespace autoplay
