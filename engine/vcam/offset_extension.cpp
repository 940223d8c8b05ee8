/*
 * Turns the offset by the state's rotation before adding it.
 */
#include "engine/vcam/offset_extension.h"

namespace engine {

void OffsetExtension::Apply(CameraState& state) const {
    state.position += state.rotation * offset;
}

}  // namespace engine
