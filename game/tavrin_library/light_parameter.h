#pragma once
// Cycles a light's colour, intensity and range through authored lists, blending from each value
// to the next over a fixed time, for ever. A list too short to cycle is reported and only that
// property is left alone.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/render/light.h"

namespace TavrinLibrary::Tools::Lights {

class LightParameter : public engine::Component {
public:
    // The light's own value at start becomes the first of each list.
    bool selectedIsFirst = false;

    bool modifyColor = false;
    std::vector<engine::Color> colors;
    float timeColor = 1.f;
    float countTimeColor = 0.f;
    engine::Color colorA, colorB;
    int colorIndex = 0;

    bool modifyIntensity = false;
    std::vector<float> intensities;
    float timeIntensity = 1.f;
    float countTimeIntensity = 0.f;
    float intensityA = 0.f, intensityB = 0.f;
    int intensityIndex = 0;

    bool modifyRange = false;
    std::vector<float> ranges;
    float timeRange = 1.f;
    float countTimeRange = 0.f;
    float rangeA = 0.f, rangeB = 0.f;
    int rangeIndex = 0;

    engine::Light* lightComponent() const { return lightComponent_.get(); }

    void Start() override;
    void Update() override;

private:
    template <class T>
    struct Cycle {
        bool& modify;
        std::vector<T>& values;
        float& time;
        float& count;
        T& a;
        T& b;
        int& index;
        const char* one;   // the message for a single value
        const char* none;  // the message for no value
    };
    Cycle<engine::Color> ColorCycle();
    Cycle<float> IntensityCycle();
    Cycle<float> RangeCycle();

    // Checks the list and sets the light to the first value of the first segment.
    template <class T, class Set>
    void Begin(Cycle<T> c, const T& current, Set&& set);
    template <class T>
    static void Prepare(Cycle<T> c);
    // The value for this frame, then the countdown moves on.
    template <class T>
    static T Step(Cycle<T> c, float dt);
    void Report(const char* what) const;

    engine::Ref<engine::Light> lightComponent_;
};

}  // namespace TavrinLibrary::Tools::Lights
