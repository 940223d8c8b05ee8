/*
 * Drives two displays the same way: SetFillValue() clamps and stores the value, then
 * UpdateProgressBar() either draws it and raises OnUpdate or, at the end, raises OnComplete.
 * m_bIsCompleted keeps the completion from repeating until InitProgressBar() clears it. The bar
 * judges the end by the stored value, the circle by the fill its image already shows.
 */
#include "game/ui/widgets/progress_bar.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "game/tavrin_library/transform_deep_child_extension.h"
#include "game/ui/number_format.h"

namespace {

template <class T>
T* FindInDescendant(engine::Transform& root, const char* name) {
    engine::Transform* found = TransformDeepChildExtension::FindDeepChildBreadth(&root, name);
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

// In percent mode 0.25 is formatted as 25 with a "%" after it; otherwise 0.25 itself is formatted
// with "F2".
std::string UnitsText(float value, bool percentMode) {
    return percentMode ? NumberFormat::Format(value * 100.f, "F0") + "%"
                       : NumberFormat::Format(value, "F2");
}

}  // namespace

void ProgressBar::Awake() {
    m_slider = gameObject().GetComponent<engine::ui::Slider>();
    m_iFillImage = FindInDescendant<engine::ui::Image>(transform(), "FillBackground");
    m_txtUnits = FindInDescendant<engine::ui::Text>(transform(), "Units");
    InitProgressBar();
}

void ProgressBar::SetFillValue(float value) {
    m_fFillValue = std::clamp(value, 0.f, 1.f);
    UpdateProgressBar();
}

void ProgressBar::InitProgressBar() {
    if (m_iFillImage) m_iFillImage->SetColor(mainColor);
    if (m_txtUnits) {
        m_txtUnits->SetColor(unitsColor);
        m_txtUnits->gameObject().SetActive(displayUnits);
    }
    // A reversed bar starts full and runs down to 0, so either start is short of its end and the
    // update below draws instead of completing.
    m_fFillValue = isReverse ? 1.f : 0.f;
    if (m_slider) m_slider->SetValue(m_fFillValue);
    UpdateProgressBar();
    m_bIsCompleted = false;
}

void ProgressBar::UpdateProgressBar() {
    const bool shortOfEnd = isReverse ? m_fFillValue > 0.f : m_fFillValue < 1.f;
    if (shortOfEnd) {
        if (m_slider) m_slider->SetValue(m_fFillValue);
        if (m_txtUnits) m_txtUnits->SetText(UnitsText(m_fFillValue, percentMode));
        OnUpdate.Raise();
    } else if (!m_bIsCompleted) {
        OnComplete.Raise();
        m_bIsCompleted = true;
    }
}

void ProgressCircle::Awake() {
    m_iFillImage = FindInDescendant<engine::ui::Image>(transform(), "FillBackground");
    m_txtUnits = FindInDescendant<engine::ui::Text>(transform(), "Units");
}

void ProgressCircle::SetFillValue(float value) {
    m_fFillValue = std::clamp(value, 0.f, 1.f);
    UpdateProgressBar();
}

void ProgressCircle::InitProgressBar() {
    if (m_iFillImage) m_iFillImage->SetColor(mainColor);
    if (m_txtUnits) {
        m_txtUnits->SetColor(unitsColor);
        m_txtUnits->gameObject().SetActive(displayUnits);
    }
    m_fFillValue = 0.f;
    // The fill must be emptied before the update, which reads it back: a dial still showing 1
    // would take the completion branch.
    if (m_iFillImage) m_iFillImage->SetFillAmount(0.f);
    UpdateProgressBar();
    m_bIsCompleted = false;
}

// The end is judged by the fill drawn before this update, so the update reaching 1 still draws.
void ProgressCircle::UpdateProgressBar() {
    const float shown = m_iFillImage ? m_iFillImage->fillAmount() : m_fFillValue;
    if (shown < 1.f) {
        if (m_iFillImage) m_iFillImage->SetFillAmount(m_fFillValue);
        if (m_txtUnits) m_txtUnits->SetText(UnitsText(m_fFillValue, percentMode));
        OnUpdate.Raise();
    } else if (!m_bIsCompleted) {
        OnComplete.Raise();
        m_bIsCompleted = true;
    }
}
