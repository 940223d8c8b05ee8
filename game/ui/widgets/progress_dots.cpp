/*
 * Builds a row by copying a template child, then shows progress by switching each copy's fill on
 * or off. Start() finds the template and InitDots() uses it up; afterwards the step methods move
 * m_iCurrentDot and UpdateDots() redraws the row from it. The counter stays between 0 and the
 * number of dots made.
 */
#include "game/ui/widgets/progress_dots.h"

#include "engine/core/object_template.h"
#include "engine/core/scene.h"

void ProgressDots::Dot::Init() {
    gameObject().SetActive(true);
    engine::Transform* first = transform().firstChild();
    m_fillImage = first ? first->gameObject().GetComponent<engine::ui::Image>() : nullptr;
    DisableFillDot();
}

void ProgressDots::Dot::SetColor(const glm::vec4& color) {
    if (m_fillImage) m_fillImage->SetColor(color);
}

void ProgressDots::Dot::EnableFillDot() {
    isEnable = true;
    if (m_fillImage) m_fillImage->gameObject().SetActive(true);
}

void ProgressDots::Dot::DisableFillDot() {
    isEnable = false;
    if (m_fillImage) m_fillImage->gameObject().SetActive(false);
}

void ProgressDots::Start() {
    engine::Transform* found = transform().Find("DotInstanciate");
    m_goDotInstanciate = found ? &found->gameObject() : nullptr;
    m_listDots.clear();
    m_iCurrentDot = 0;
    m_bIsCompleted = false;
    InitDots();
}

void ProgressDots::InitDots() {
    // Also ends a second call, since the template reference is cleared once the copies are made.
    if (!m_goDotInstanciate) return;
    engine::GameObject& source = *m_goDotInstanciate;
    for (int i = 0; i < numberDot; ++i) {
        engine::GameObject* copy = engine::Instantiate(source, &transform());
        if (!copy) break;  // the error names the template
        copy->SetName("dot_" + std::to_string(i));
        Dot* dot = copy->AddComponent<Dot>();
        dot->Init();
        dot->SetColor(dotColor);
        m_listDots.push_back(dot);
    }
    // Destroyed only after the loop, as each copy is made from it.
    engine::Destroy(&source);
    m_goDotInstanciate = nullptr;
}

void ProgressDots::NextStep() {
    const int count = static_cast<int>(m_listDots.size());
    if (m_iCurrentDot < count) {
        ++m_iCurrentDot;
        // With three dots the third step raises OnComplete, before the last dot is drawn; further
        // steps only redraw and raise OnUpdate. An empty row never completes.
        if (m_iCurrentDot == count && !m_bIsCompleted) {
            OnComplete.Raise();
            m_bIsCompleted = true;
        }
    }
    UpdateDots();
}

void ProgressDots::PreviousStep() {
    // Stepping back leaves m_bIsCompleted set, so reaching the end again raises nothing until
    // Reset().
    if (m_iCurrentDot > 0) --m_iCurrentDot;
    UpdateDots();
}

void ProgressDots::UpdateDots() {
    for (size_t k = 0; k < m_listDots.size(); ++k) {
        if (!m_listDots[k]) continue;
        // m_iCurrentDot is a count, not an index: at 2, dots 0 and 1 are filled.
        if (static_cast<int>(k) + 1 <= m_iCurrentDot) {
            m_listDots[k]->EnableFillDot();
        } else {
            m_listDots[k]->DisableFillDot();
        }
    }
    OnUpdate.Raise();
}

void ProgressDots::Reset() {
    m_iCurrentDot = 0;
    m_bIsCompleted = false;
    for (const engine::Ref<Dot>& dot : m_listDots) {
        if (dot) dot->DisableFillDot();
    }
}
