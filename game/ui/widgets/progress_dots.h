#pragma once
// A row of dots that fill one by one, copied from a template child named "DotInstanciate"
// (an object built from an object template, so that each copy is the whole dot).
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/image.h"

class ProgressDots : public engine::Component {
public:
    class Dot : public engine::Component {
    public:
        engine::Ref<engine::ui::Image> m_fillImage;
        bool isEnable = false;

        // Activates the dot and takes its first child's image as the fill, hidden.
        void Init();
        void SetColor(const glm::vec4& color);
        void EnableFillDot();
        void DisableFillDot();
    };

    engine::Event<> OnUpdate;
    engine::Event<> OnComplete;
    int numberDot = 3;
    glm::vec4 dotColor{1.f};
    engine::Ref<engine::GameObject> m_goDotInstanciate;
    std::vector<engine::Ref<Dot>> m_listDots;
    int m_iCurrentDot = 0;
    bool m_bIsCompleted = false;

    void InitDots();
    void Reset();
    void NextStep();
    void PreviousStep();
    void UpdateDots();

protected:
    void Start() override;
};
