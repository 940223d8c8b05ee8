/*
 * Holds one process-wide set of screen values that the setters write and the getters read.
 */
#include "engine/core/screen.h"

#include <optional>

namespace engine {
namespace {

struct ScreenState {
    int width = 540;
    int height = 960;
    std::optional<Rect> safeArea;
    float dpi = 96;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool handheld = false;
};

ScreenState& S() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
void Screen::SetSize(int w, int h) {
    // Sizes below one become one, so SetSize(0, -5) gives 1 by 1 and dividing by either side stays
    // defined.
    S().width = w > 0 ? w : 1;
    S().height = h > 0 ? h : 1;
}
Rect Screen::safeArea() {
    const ScreenState& s = S();
    // Without an explicit area the whole screen is built on each call, so it follows size changes:
    // 540 by 960 gives {0, 0, 540, 960}.
    return s.safeArea ? *s.safeArea
                      : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void Screen::SetSafeArea(const Rect& area) {
    S().safeArea = area;
}
void Screen::ClearSafeArea() {
    S().safeArea.reset();
}
float Screen::dpi() {
    return S().dpi;
}
void Screen::SetDpi(float dpi) {
    S().dpi = dpi;
}
ScreenOrientation Screen::orientation() {
    return S().orientation;
}
void Screen::SetOrientation(ScreenOrientation o) {
    S().orientation = o;
}
bool Screen::isHandheld() {
    return S().handheld;
}
void Screen::SetHandheld(bool h) {
    S().handheld = h;
}

}  // namespace engine
