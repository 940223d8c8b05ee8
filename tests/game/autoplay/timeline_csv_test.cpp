/*
 * Checks the CSV timeline by reading it back. Parse pairs each field with its header name, so most
 * checks do not depend on where a column stands. Names supplies the words that replace the weapon
 * and block indices and that form the level columns. Quoting and the bare header are checked on
 * the raw text instead, because Split knows nothing of quotes.
 */
#include "game/autoplay/timeline_csv.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

using autoplay::ProgressSample;
using autoplay::ReportNames;

// Position is what counts: weapon 1 becomes Common, block 1 becomes Stone, and upgradeLevel[3]
// lands under level_Stamina.
ReportNames Names() {
    ReportNames n;
    n.weapons = {"Basic", "Common"};
    n.blocks = {"Dirt", "Stone"};
    n.upgrades = {"PichaxePower", "SuperPichaxePower", "SuperPichaxeProbability", "Stamina",
                  "StaminaRecovery"};
    return n;
}

// Cuts at every comma, quoted or not, and drops an empty field at the end of the line, so it suits
// only rows without either.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) out.push_back(field);
    return out;
}

// Each row as header name -> field.
std::vector<std::map<std::string, std::string>> Parse(const std::string& csv) {
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = Split(line);
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = Split(line);
        // A row of the wrong length fails here but is still read as far as both lists reach, so
        // the later checks can say more.
        EXPECT_EQ(fields.size(), header.size()) << line;
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < header.size() && i < fields.size(); ++i) row[header[i]] = fields[i];
        rows.push_back(row);
    }
    return rows;
}

TEST(TimelineCsv, EveryValueLandsUnderItsOwnColumn) {
    ProgressSample s;
    s.time = 61.25;
    // Bill, gems, xp and power, in that order. The values mostly differ from one another so that a
    // swapped column shows up.
    s.balance = {120, 3, 44, 7.5};
    s.credited = {300, 3, 44, 7.5};
    s.spent = {180, 0, 0, 0};
    s.playerLevel = 4;
    s.upgradeLevel = {2, 1, 1, 5, 3};
    s.weapon = 1;
    s.weaponLevel = 2;
    s.weaponCopies = 1;
    s.allCopies = 3;
    s.block = 1;
    s.unlockedBlocks = 2;
    s.chestFill = 0.4;
    s.stamina = 12;
    s.maxStamina = 50;
    s.powerMode = true;
    s.blocksDestroyed = 17;
    s.upgradesBought = 8;
    s.chestsOpened = 2;
    s.challengesWon = 1;
    s.remnantSeconds = 3.5;
    // The default sample comes first to show how index 0 and a false flag are written: Basic and
    // 0.
    const auto rows = Parse(autoplay::TimelineCsv({ProgressSample{}, s}, Names()));
    ASSERT_EQ(rows.size(), 2u);
    const auto& r = rows[1];
    const std::map<std::string, std::string> expected{
        {"time_s", "61.25"},
        {"bill", "120"},
        {"gems", "3"},
        {"xp", "44"},
        {"power", "7.5"},
        {"player_level", "4"},
        {"level_Stamina", "5"},
        {"level_PichaxePower", "2"},
        {"weapon", "Common"},
        {"weapon_level", "2"},
        {"all_copies", "3"},
        {"block", "Stone"},
        {"unlocked_blocks", "2"},
        {"chest_fill", "0.4"},
        {"max_stamina", "50"},
        {"power_mode", "1"},
        {"blocks_destroyed", "17"},
        {"challenges_won", "1"},
        {"remnant_s", "3.5"},
        {"credited_bill", "300"},
        {"spent_bill", "180"},
        {"overwritten_bill", "0"},
        {"credited_power", "7.5"},
    };
    for (const auto& [column, value] : expected) {
        // Stops at a missing column with its name, where at() would throw.
        ASSERT_TRUE(r.count(column)) << column;
        EXPECT_EQ(r.at(column), value) << column;
    }
    EXPECT_EQ(rows[0].at("weapon"), "Basic");
    EXPECT_EQ(rows[0].at("power_mode"), "0");
}

TEST(TimelineCsv, PacingColumnsCarryTheTiredShareAndTheWaitsSoFar) {
    ProgressSample s;
    s.tiredShare = 0.1875;
    s.waits = 3;
    s.longestWait = 4.25;
    const auto rows = Parse(autoplay::TimelineCsv({s}, Names()));
    ASSERT_EQ(rows.size(), 1u);
    // 0.1875 is rounded to three decimals.
    EXPECT_EQ(rows[0].at("tired_share"), "0.188");
    EXPECT_EQ(rows[0].at("waits"), "3");
    EXPECT_EQ(rows[0].at("longest_wait_s"), "4.25");
}

TEST(TimelineCsv, AnIndexWithoutANameIsWrittenAsItsNumberAndCommasAreQuoted) {
    ReportNames names = Names();
    names.blocks = {"Dirt, soft"};
    ProgressSample s;
    // Names lists only two weapons, so index 9 has to appear as a number. The block index stays at
    // its default and picks the name with the comma.
    s.weapon = 9;
    const std::string csv = autoplay::TimelineCsv({s}, names);
    EXPECT_NE(csv.find(",9,"), std::string::npos);
    EXPECT_NE(csv.find(",\"Dirt, soft\","), std::string::npos);
}

TEST(TimelineCsv, NoSamplesGiveTheHeaderAlone) {
    const std::string csv = autoplay::TimelineCsv({}, Names());
    // The first line break is also the last character, so there is exactly one line.
    EXPECT_EQ(csv.find('\n'), csv.size() - 1);
    EXPECT_EQ(csv.rfind("time_s,bill,gems,xp,power,", 0), 0u);
}

TEST(ReportNumber, ThreeDecimalsAtMostAndNoTrailingZeros) {
    // The edge cases are -0.0001, which rounds to zero and must lose its sign, 1e7, which must not
    // turn into exponent form, and 0.1f, whose float error lies beyond the third decimal.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},       {12, "12"},     {0.5, "0.5"},      {1.23456, "1.235"},
        {-0.0001, "0"}, {-2.5, "-2.5"}, {1e7, "10000000"}, {0.1f, "0.1"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(autoplay::ReportNumber(value), text) << value;
}

}  // namespace
