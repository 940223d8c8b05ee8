/*
 * Picks a notice by the store outcome's status and builds its body from short sentences with
 * paths, reasons and counts filled in. NoticeFor passes those sentences to Paragraphs, which has
 * WrapLines fill each one's lines word by word; WrapLines turns to Pieces for words that are
 * longer than a line, such as paths. Nothing is kept between calls, so the same outcome gives the
 * same text.
 */
#include "game/ui/store_notice_text.h"

#include <fmt/format.h>

#include <cctype>
#include <vector>

namespace {

using engine::PrefsStoreStatus;

// Splits a word longer than a line, preferring to cut after a '/'.
std::vector<std::string> Pieces(std::string_view word, std::size_t width) {
    // `width` must be at least 1, as a cut of zero would never shorten the word. With width 10,
    // "/home/player/save" becomes "/home/", "player/" and "save".
    std::vector<std::string> pieces;
    // A stop or comma left alone on the next line would look lost: it may run past the width.
    const auto lonePunctuation = [&] {
        // Tested again on what is left after each cut. The cast is needed because ispunct is
        // undefined for negative char values.
        return word.size() == width + 1 && std::ispunct(static_cast<unsigned char>(word.back()));
    };
    while (word.size() > width && !lonePunctuation()) {
        // Searching from width - 1 keeps the slash itself within the line. A slash at index 0 is
        // passed over, or the piece would be a bare "/".
        std::size_t cut = word.rfind('/', width - 1);
        cut = cut == std::string_view::npos || cut == 0 ? width : cut + 1;
        pieces.emplace_back(word.substr(0, cut));
        word.remove_prefix(cut);
    }
    pieces.emplace_back(word);
    return pieces;
}

std::string Paragraphs(std::initializer_list<std::string> paragraphs) {
    std::string body;
    for (const std::string& p : paragraphs) {
        // An empty paragraph is dropped here so that it leaves no blank line.
        if (p.empty()) continue;
        if (!body.empty()) body += '\n';
        body += WrapLines(p, kNoticeLineLength);
    }
    return body;
}

std::string Recovered(const engine::PrefsOutcome& o) {
    // The order matters: lostValues is printed only when something was lost and the loss could be
    // counted.
    if (o.nothingLost) return fmt::format("All {} saved values were recovered.", o.values);
    if (o.lostUncounted)
        return fmt::format(
            "{} saved values were recovered; the rest of the file could not be "
            "read.",
            o.values);
    return fmt::format("{} saved values were recovered; {} could not be read.", o.values,
                       o.lostValues);
}

}  // namespace

std::string WrapLines(std::string_view text, std::size_t width) {
    std::string out, line;
    // The break goes before a line, not after it, so the text never ends in '\n'.
    auto flush = [&] {
        if (!out.empty()) out += '\n';
        out += line;
        line.clear();
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t space = text.find(' ', at);
        const std::string_view word =
            text.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
        at = space == std::string_view::npos ? text.size() : space + 1;
        // Repeated, leading and trailing spaces give empty words; skipping them collapses the
        // spaces.
        if (word.empty()) continue;
        for (const std::string& piece : Pieces(word, width)) {
            // The 1 is the joining space: at width 38, a line of 30 takes a piece of 7 but not of
            // 8. Two neighbouring pieces of one word never fit on one line together, so no space
            // gets into a split path.
            if (!line.empty() && line.size() + 1 + piece.size() > width) flush();
            if (!line.empty()) line += ' ';
            line += piece;
        }
    }
    // The last line is still pending here; an empty text has none and gives an empty string.
    if (!line.empty()) flush();
    return out;
}

std::optional<StoreNoticeText> NoticeFor(const engine::PrefsOutcome& o) {
    const std::string folder = o.folder.string();
    const std::string aside = o.movedAsideTo.filename().string();
    switch (o.status) {
        case PrefsStoreStatus::Persistent:
        case PrefsStoreStatus::Refused:  // the game does not start on it
            return std::nullopt;
        case PrefsStoreStatus::Salvaged:
            return StoreNoticeText{
                "Progress repaired",
                Paragraphs({fmt::format("The saved progress in {} was damaged.", folder),
                            Recovered(o),
                            fmt::format("The damaged file is kept there as {}.", aside)})};
        case PrefsStoreStatus::Fresh:
            return StoreNoticeText{
                "Progress started anew",
                Paragraphs(
                    {fmt::format("{} holds no progress this game can read ({}).", o.file.string(),
                                 o.problem),
                     fmt::format("It is kept there as {}, and a new start was made.", aside)})};
        case PrefsStoreStatus::ReadOnly:
            return StoreNoticeText{
                "Progress is not being saved",
                Paragraphs({fmt::format("{} cannot be written ({}).", o.file.string(), o.problem),
                            "Your progress was loaded, but nothing from this game will be kept."})};
        case PrefsStoreStatus::DiskFull:
            return StoreNoticeText{
                "The disk is full",
                Paragraphs({fmt::format("There is no room left for progress in {}.", folder),
                            o.inMemory ? "Your progress was loaded, but nothing from this game "
                                         "will be kept."
                                       : "Your progress was loaded; new progress is held until "
                                         "there is room and lost if the game closes first."})};
        case PrefsStoreStatus::MemoryOnly:
            return StoreNoticeText{
                "Progress is not being saved",
                Paragraphs({fmt::format("Progress cannot be kept in {} ({}).", folder, o.problem),
                            "This game is kept in memory only and is lost when it closes."})};
    }
    // Reached only by a value outside the cases above. With no default in the switch, compilers
    // can warn when a new status is left out.
    return std::nullopt;
}

std::string NotSavedMark(PrefsStoreStatus status) {
    switch (status) {
        case PrefsStoreStatus::MemoryOnly:
            return "Not saved: memory only";
        case PrefsStoreStatus::ReadOnly:
            return "Not saved: read-only";
        case PrefsStoreStatus::DiskFull:
            return "Not saved: disk full";
        // Every other status lands here, even Persistent, so the caller decides whether a mark is
        // due.
        default:
            return "Not saved: cannot write";
    }
}
