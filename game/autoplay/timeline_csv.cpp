/*
 * Turns the samples into one CSV string: a header line, then a line per sample in the order given.
 * Header and Row list the columns separately, so a column added, moved or dropped in one needs the
 * same change at the same place in the other, including the helper pairs for pacing and blocks.
 * Numbers pass through ReportNumber, weapon and block names through NameAt and Field.
 */
#include "game/autoplay/timeline_csv.h"

#include <cmath>

#include <fmt/format.h>

namespace autoplay {
namespace {

// Matched by position to balance, credited, spent and overwritten. If kResourceKinds grew without
// a name here, the added entries would be null pointers handed to fmt.
constexpr const char* kResourceColumns[kResourceKinds] = {"bill", "gems", "xp", "power"};

// An index outside the list, negative ones included, comes out as its number, so the cell still
// tells which one it was.
std::string NameAt(const std::vector<std::string>& names, int index) {
    if (index >= 0 && index < static_cast<int>(names.size())) return names[index];
    return std::to_string(index);
}

// Quoted when it holds a comma, a quote or a line break.
std::string Field(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        // A quote inside the text is doubled, so a "b" becomes "a ""b""".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// How much of the play so far the player spent tired, unable to throw.
void PacingHeader(std::string& out) {
    out += ",tired_share,waits,longest_wait_s";
}

void PacingFields(std::string& out, const ProgressSample& s) {
    out += ',' + ReportNumber(s.tiredShare);
    out += ',' + ReportNumber(s.waits);
    out += ',' + ReportNumber(s.longestWait);
}

// How the blocks stood: the seconds the block in place has had under 2 % of its voxels left.
void BlockColumns(std::string& out) {
    out += ",remnant_s";
}
void BlockValues(std::string& out, const ProgressSample& s) {
    out += ',' + ReportNumber(s.remnantSeconds);
}

void Header(std::string& out, const ReportNames& names) {
    out += "time_s";
    for (const char* r : kResourceColumns) out += fmt::format(",{}", r);
    out += ",player_level,xp_bar";
    for (int i = 0; i < kUpgradeKinds; ++i) {
        // An upgrade without a name gets its index, such as level_3, which keeps the headings
        // apart.
        const std::string& n = names.upgrades[i];
        out += ",level_" + (n.empty() ? std::to_string(i) : n);
    }
    out += ",weapon,weapon_level,weapon_copies,all_copies,block,unlocked_blocks,chest_fill";
    out += ",stamina,max_stamina,power_mode,power_meter,challenge_running";
    out += ",blocks_destroyed,upgrades_bought,chests_opened,challenges_won";
    BlockColumns(out);
    for (const char* kind : {"credited", "spent", "overwritten"})
        for (const char* r : kResourceColumns) out += fmt::format(",{}_{}", kind, r);
    out += ",resident_kb,pooled_objects";
    PacingHeader(out);
    out += '\n';
}

void Row(std::string& out, const ProgressSample& s, const ReportNames& names) {
    auto num = [&out](double v) { out += ',' + ReportNumber(v); };
    out += ReportNumber(s.time);
    for (double b : s.balance) num(b);
    num(s.playerLevel);
    num(s.xpBar);
    for (int level : s.upgradeLevel) num(level);
    out += ',' + Field(NameAt(names.weapons, s.weapon));
    num(s.weaponLevel);
    num(s.weaponCopies);
    num(s.allCopies);
    out += ',' + Field(NameAt(names.blocks, s.block));
    num(s.unlockedBlocks);
    num(s.chestFill);
    num(s.stamina);
    num(s.maxStamina);
    num(s.powerMode ? 1 : 0);
    num(s.powerMeter);
    num(s.challengeRunning ? 1 : 0);
    num(s.blocksDestroyed);
    num(s.upgradesBought);
    num(s.chestsOpened);
    num(s.challengesWon);
    BlockValues(out, s);
    for (double v : s.credited) num(v);
    for (double v : s.spent) num(v);
    for (double v : s.overwritten) num(v);
    num(std::round(s.residentKb));
    num(s.pooledObjects);
    PacingFields(out, s);
    out += '\n';
}

}  // namespace

std::string ReportNumber(double value) {
    if (!std::isfinite(value)) return "nan";
    std::string text = fmt::format("{:.3f}", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A tiny negative such as -0.0001 has been cut down to -0 by now.
    if (text == "-0") text = "0";
    return text;
}

std::string TimelineCsv(const std::vector<ProgressSample>& samples, const ReportNames& names) {
    std::string out;
    Header(out, names);
    for (const ProgressSample& s : samples) Row(out, s, names);
    return out;
}

}  // namespace autoplay
