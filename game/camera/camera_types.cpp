/*
 * Names a focus by switch; a cast value such as 7 matches no case, drops past it and returns "7".
 */
#include "game/camera/camera_types.h"

#include <string>

std::string eCameraFocusName(eCameraFocus focus) {
    switch (focus) {
        case eCameraFocus::Normal:
            return "Normal";
        case eCameraFocus::Close:
            return "Close";
        case eCameraFocus::Far:
            return "Far";
    }
    return std::to_string(static_cast<int>(focus));
}
