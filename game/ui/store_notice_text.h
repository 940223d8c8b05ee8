#pragma once
// What the player is told when their progress could not be loaded as it was saved: a title and
// a few short lines naming the folder and what happened, and the word for the HUD's mark while
// play is not being kept.
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/store_outcome.h"

struct StoreNoticeText {
    std::string title;
    std::string body;  // lines broken with '\n', none longer than kNoticeLineLength (but for a
                       // stop or comma after a word that fills a line)
};

inline constexpr std::size_t kNoticeLineLength = 38;

// Nothing when the store opened as it was saved.
std::optional<StoreNoticeText> NoticeFor(const engine::PrefsOutcome& outcome);

// The HUD's mark for play that is not being kept, by why.
std::string NotSavedMark(engine::PrefsStoreStatus status);

// `text` broken into lines of at most `width` characters at spaces, or inside a word (after a
// '/' when it has one) that is longer than a line; a word one stop or comma too long is kept
// whole.
std::string WrapLines(std::string_view text, std::size_t width);
