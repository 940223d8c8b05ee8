/*
 * Copies the face's text to each live copy, setting only those whose text differs.
 */
#include "game/ui/widgets/text_outline.h"

void TextOutline::Follow() {
    const engine::ui::Text* text = face.get();
    if (!text) return;
    for (const engine::Ref<engine::ui::Text>& ref : copies)
        if (engine::ui::Text* copy = ref.get(); copy && copy->text() != text->text())
            copy->SetText(text->text());
}
