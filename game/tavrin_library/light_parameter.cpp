/*
 * Runs the same blend for three light properties, each described by a Cycle that refers to its
 * fields. Start checks each list and sets up the first pair of values; Update then blends within
 * the pair and moves on to the next when the countdown runs out. A property whose list is too
 * short has its modify flag cleared, which is what keeps Update away from it.
 */
#include "game/tavrin_library/light_parameter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace TavrinLibrary::Tools::Lights {

// The Cycle holds references, so copies passed by value still write to this component. The order
// here must match the members of Cycle.
LightParameter::Cycle<engine::Color> LightParameter::ColorCycle() {
    return {modifyColor,
            colors,
            timeColor,
            countTimeColor,
            colorA,
            colorB,
            colorIndex,
            ") : Une seule couleur est sélectionnée",
            ") : Aucune couleur sélectionnée"};
}

LightParameter::Cycle<float> LightParameter::IntensityCycle() {
    return {modifyIntensity,
            intensities,
            timeIntensity,
            countTimeIntensity,
            intensityA,
            intensityB,
            intensityIndex,
            ") : Une seule intensité est sélectionnée",
            ") : Aucune intensité sélectionnée"};
}

LightParameter::Cycle<float> LightParameter::RangeCycle() {
    return {modifyRange,
            ranges,
            timeRange,
            countTimeRange,
            rangeA,
            rangeB,
            rangeIndex,
            ") : Une seule range est sélectionnée",
            ") : Aucune range sélectionnée"};
}

void LightParameter::Report(const char* what) const {
    // The messages begin with the bracket that closes the one opened here.
    engine::Log::Error("Lampe (" + gameObject().name() + what);
}

// Needs a list that isn't empty, for both the indexing and the remainder. With three values and
// index 2, a is the third value, b the first, and index becomes 0.
template <class T>
void LightParameter::Prepare(Cycle<T> c) {
    const int count = static_cast<int>(c.values.size());
    c.a = c.values[static_cast<size_t>(c.index)];
    const int next = (c.index + 1) % count;
    c.b = c.values[static_cast<size_t>(next)];
    c.index = next;
}

template <class T, class Set>
void LightParameter::Begin(Cycle<T> c, const T& current, Set&& set) {
    if (!c.modify) return;
    c.index = 0;
    c.count = c.time;
    if (selectedIsFirst) {
        if (c.values.empty()) {
            // With nothing to cycle to, the light's own value is the only one.
            Report(c.one);
            c.modify = false;
            return;
        }
        // The light's own value goes into the list itself, so one authored value is enough for a
        // cycle. The light already shows it and needs no set.
        c.values.insert(c.values.begin(), current);
        Prepare(c);
        return;
    }
    if (c.values.size() >= 2) {
        set(c.values.front());
        Prepare(c);
        return;
    }
    Report(c.values.size() == 1 ? c.one : c.none);
    c.modify = false;
}

template <class T>
T LightParameter::Step(Cycle<T> c, float dt) {
    // s is the share of time left, running from 1 down to 0. With time 2, count 0.5, a 10 and b
    // 20, s is 0.25 and the value 17.5.
    float s = c.time > 0.f ? c.count / c.time : 0.f;
    // NaN is caught first, since clamp can't be relied on to bring it into range.
    s = std::isnan(s) ? 0.f : std::clamp(s, 0.f, 1.f);
    const T value = c.b + s * (c.a - c.b);
    if (c.count > 0.f) {
        c.count -= dt;
    } else {
        // Reached only when the count was already at or below zero, so this frame still returns b
        // exactly. With a time of zero, each frame moves to the next value.
        Prepare(c);
        c.count = c.time;
    }
    return value;
}

void LightParameter::Start() {
    lightComponent_ = GetComponent<engine::Light>();
    engine::Light* light = lightComponent_.get();
    if (!light) {
        engine::Log::Error("LightParameter on " + gameObject().ToString() +
                           " has no Light: nothing will cycle");
        return;
    }
    Begin(ColorCycle(), light->color(), [light](const engine::Color& v) { light->SetColor(v); });
    Begin(IntensityCycle(), light->intensity(), [light](float v) { light->SetIntensity(v); });
    Begin(RangeCycle(), light->range(), [light](float v) { light->SetRange(v); });
}

void LightParameter::Update() {
    engine::Light* light = lightComponent_.get();
    if (!light) return;
    const float dt = engine::Time::deltaTime();
    if (modifyColor) light->SetColor(Step(ColorCycle(), dt));
    if (modifyIntensity) light->SetIntensity(Step(IntensityCycle(), dt));
    if (modifyRange) light->SetRange(Step(RangeCycle(), dt));
}

}  // namespace TavrinLibrary::Tools::Lights
