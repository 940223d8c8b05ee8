/*
 * Polls the preferences store each update and switches the HUD mark only when the saving state
 * changes.
 */
#include "game/ui/save_mark.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/store_outcome.h"
#include "game/ui/store_notice_text.h"

void SaveMark::Start() {
    // Update returns early while changes are kept, so a mark authored visible has to be hidden
    // here.
    Show(false);
    Update();
}

void SaveMark::Update() {
    const bool notKept = !engine::Prefs::ChangesAreKept();
    if (notKept == shown_) return;
    shown_ = notKept;
    engine::Log::Info(notKept ? "progress is not being saved: the HUD says so"
                              : "progress is saved again");
    Show(notKept);
}

void SaveMark::Show(bool shown) {
    if (shown && _text) _text->SetText(NotSavedMark(engine::Prefs::Outcome().status));
    if (_mark) _mark->SetActive(shown);
}
