/*
 * Turns finished rows into text for the terminal and the Markdown file. MarkdownTable first builds
 * all cells as strings, then finds the widest cell of each column, and only then lays out lines,
 * since the padding depends on every row. Summary makes its own pass over the rows and shares
 * VerdictText with the table, so a verdict reads alike in both.
 */
#include "tools/bench_table/markdown.h"

#include <fmt/format.h>

#include <array>
#include <map>

namespace bench_table {
namespace {

constexpr size_t kColumns = 6;
using Cells = std::array<std::string, kColumns>;

// Characters on screen, not bytes: "≤", "µ" and "×" take one column each.
size_t Width(std::string_view text) {
    size_t width = 0;
    // A UTF-8 continuation byte has the form 10xxxxxx and is not counted: the three bytes of "≤"
    // (E2 89 A4) add one.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    return width;
}

// A "|" inside a cell (as in a pattern "A|B") would end it.
std::string Escape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

std::string Line(const Cells& cells, const std::array<size_t, kColumns>& widths) {
    std::string line = "|";
    for (size_t i = 0; i < kColumns; ++i)
        line += " " + cells[i] + std::string(widths[i] - Width(cells[i]), ' ') + " |";
    return line + "\n";
}

}  // namespace

std::string_view VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Met:
            return "met";
        case Verdict::NotMet:
            return "NOT MET";
        case Verdict::Missing:
            return "missing";
        case Verdict::NotMeasured:
            return "not measured";
        case Verdict::Failed:
            return "FAILED";
        // The cell stays empty, as a figure without a goal has nothing to be judged by.
        case Verdict::NoGoal:
            break;
    }
    return "";
}

std::string MarkdownTable(const std::vector<Row>& rows) {
    std::vector<Cells> lines{{"program", "benchmark", "what", "figure", "goal", "result"}};
    for (const Row& r : rows)
        lines.push_back({Escape(r.program), Escape(r.benchmark), Escape(r.label), Escape(r.figure),
                         Escape(r.goal), std::string(VerdictText(r.verdict))});
    // The heading takes part too, so no cell is wider than its column. Line relies on that: its
    // subtraction is unsigned and would wrap round. It also gives the rule below at least four
    // dashes a column.
    std::array<size_t, kColumns> widths{};
    for (const Cells& cells : lines)
        for (size_t i = 0; i < kColumns; ++i) widths[i] = std::max(widths[i], Width(cells[i]));

    std::string table = Line(lines[0], widths);
    Cells rule;
    for (size_t i = 0; i < kColumns; ++i) rule[i] = std::string(widths[i], '-');
    table += Line(rule, widths);
    for (size_t i = 1; i < lines.size(); ++i) table += Line(lines[i], widths);
    return table;
}

std::string Summary(const std::vector<Row>& rows) {
    std::map<Verdict, int> goals;
    int total = 0, withoutGoal = 0, failedWithoutGoal = 0;
    for (const Row& r : rows) {
        if (r.HasGoal()) {
            ++total;
            ++goals[r.verdict];
        } else {
            ++withoutGoal;
            // Adds one for true. These failures stay out of the counts against goals, so the
            // summary names them separately.
            failedWithoutGoal += r.verdict == Verdict::Failed;
        }
    }
    std::string counts;
    for (Verdict v :
         {Verdict::Met, Verdict::NotMet, Verdict::Missing, Verdict::NotMeasured, Verdict::Failed}) {
        if (goals[v] == 0) continue;
        counts += fmt::format("{}{} {}", counts.empty() ? "" : ", ", goals[v], VerdictText(v));
    }
    std::string text = fmt::format("{} checks against a goal{}{}; {} figures without a goal", total,
                                   counts.empty() ? "" : ": ", counts, withoutGoal);
    if (failedWithoutGoal > 0) text += fmt::format(" ({} FAILED)", failedWithoutGoal);
    return text;
}

}  // namespace bench_table
