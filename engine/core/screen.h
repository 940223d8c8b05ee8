#pragma once
// The screen the game draws to, in pixels. The window backend (or a test)
// sets it; headless runs keep the portrait default.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // y grows upwards from the bottom edge
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

namespace Screen {
int width();
int height();
// Sets the size; the safe area follows it unless one was set explicitly.
void SetSize(int width, int height);
Rect safeArea();
void SetSafeArea(const Rect& area);
void ClearSafeArea();
float dpi();
void SetDpi(float dpi);
ScreenOrientation orientation();
void SetOrientation(ScreenOrientation o);
// Whether the game runs on a handheld device (phones report orientation and safe area changes).
bool isHandheld();
void SetHandheld(bool handheld);
}  // namespace Screen

}  // namespace engine
