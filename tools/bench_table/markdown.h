#pragma once
// The report as a Markdown table, its columns padded so that it also reads in a terminal,
// and a one-line count of the verdicts beneath it.
#include <string>
#include <string_view>
#include <vector>

#include "tools/bench_table/table.h"

namespace bench_table {

std::string_view VerdictText(Verdict verdict);
std::string MarkdownTable(const std::vector<Row>& rows);
// "24 checks against a goal: 21 met, 3 NOT MET; 49 figures without a goal". A goal whose
// pattern matches several runs is checked once for each.
std::string Summary(const std::vector<Row>& rows);

}  // namespace bench_table
