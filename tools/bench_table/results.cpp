/*
 * Reads one results file and reduces it to a single set of figures per run. The text is first made
 * valid JSON, then parsed, and each entry of the benchmarks list is gathered under its run name,
 * so that repetitions and aggregates of one run meet in one Gathered. Finish then turns each
 * Gathered into a Run, which is only right once the whole list has been read. The first broken
 * entry rejects the whole file, with a message that names the entry.
 */
#include "tools/bench_table/results.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/io/json_file.h"
#include "engine/io/read_file.h"

namespace bench_table {
namespace {

using nlohmann::json;

// Numbers the library writes about a run that are not measurements of it.
constexpr std::array<std::string_view, 6> kBookkeeping{"family_index", "per_family_instance_index",
                                                       "repetitions",  "repetition_index",
                                                       "threads",      "iterations"};

bool IsBookkeeping(std::string_view key) {
    return std::find(kBookkeeping.begin(), kBookkeeping.end(), key) != kBookkeeping.end();
}

// The library writes NaN and Infinity bare, which JSON has no words for; they become null, so
// such a figure reads as absent.
std::string WithoutBareNonNumbers(std::string_view text) {
    // The signed words are needed: with "Infinity" alone, "-Infinity" would become "-null", which
    // is not JSON either.
    static constexpr std::array<std::string_view, 4> kWords{"-Infinity", "Infinity", "-NaN", "NaN"};
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // An escaped character is copied together with its backslash, so the quote in \" does
            // not end the string. Words inside strings stay untouched: a run named "NaN" keeps its
            // name.
            if (c == '\\' && i + 1 < text.size()) {
                out += c;
                out += text[++i];
                continue;
            }
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else {
            const auto word = std::find_if(kWords.begin(), kWords.end(), [&](std::string_view w) {
                return text.substr(i).starts_with(w);
            });
            if (word != kWords.end()) {
                out += "null";
                // The loop's own ++i steps over the last character of the word.
                i += word->size() - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// `values` must not be empty. It is taken by value because sorting reorders it: {3, 1, 2} gives 2,
// and {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Every run's entries as they are gathered, before the medians.
struct Gathered {
    Run run;
    std::map<std::string, std::vector<double>> samples;
    std::optional<std::map<std::string, double>> median;  // the library's median aggregate
};

std::string TextOr(const json& entry, const char* key, std::string fallback) {
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Reads one entry into `into`; returns what is wrong with it, or "".
std::string Gather(const json& entry, Gathered& into) {
    std::map<std::string, double> figures;
    // A null, once a NaN or Infinity, is not a number and so leaves no figure.
    for (const auto& [key, value] : entry.items())
        if (value.is_number() && !IsBookkeeping(key)) figures[key] = value.get<double>();
    const bool timed = figures.count("real_time") || figures.count("cpu_time");
    const std::string unit = TextOr(entry, "time_unit", "");
    if (timed && unit.empty()) return "has times but no time_unit";
    if (!unit.empty()) into.run.timeUnit = unit;
    // Checked before the run type, so a failed entry adds neither samples nor a repetition, only
    // its message.
    const auto failed = entry.find("error_occurred");
    if (failed != entry.end() && failed->is_boolean() && failed->get<bool>()) {
        into.run.error = TextOr(entry, "error_message", "failed without a message");
        return "";
    }
    const std::string type = TextOr(entry, "run_type", "iteration");
    if (type == "aggregate") {
        // Other aggregates, such as the mean, are dropped; they must not reach the samples, where
        // they would shift the median.
        if (TextOr(entry, "aggregate_name", "") == "median") into.median = figures;
        return "";
    }
    if (type != "iteration") return fmt::format("has an unknown run_type \"{}\"", type);
    ++into.run.repetitions;
    for (const auto& [key, value] : figures) into.samples[key].push_back(value);
    return "";
}

// Moves the contents out of `g`, so it may be called once for each. The library's median wins over
// one computed from the samples. A failed run with neither keeps an empty figure map.
Run Finish(Gathered& g) {
    Run run = std::move(g.run);
    if (g.median) {
        run.figures = *g.median;
    } else {
        for (auto& [key, values] : g.samples) run.figures[key] = Median(std::move(values));
    }
    return run;
}

}  // namespace

std::optional<double> Run::Figure(const std::string& figure) const {
    const auto it = figures.find(figure);
    if (it == figures.end()) return std::nullopt;
    return it->second;
}

const Run* ProgramResults::Find(std::string_view name) const {
    for (const Run& run : runs)
        if (run.name == name) return &run;
    return nullptr;
}

engine::Result<ProgramResults, engine::LoadError> ParseResults(std::string_view text,
                                                               std::string name) {
    engine::Result<engine::JsonFile, engine::LoadError> file =
        engine::JsonFile::Parse(WithoutBareNonNumbers(text), name);
    if (!file) return file.Error();
    const json& root = file->root;
    auto fail = [&](std::string what) {
        return engine::LoadError(fmt::format("{}: {}", name, what));
    };
    if (!root.is_object()) return fail("expected Google Benchmark's JSON output, an object");
    const auto context = root.find("context");
    const std::string executable =
        context != root.end() && context->is_object() ? TextOr(*context, "executable", "") : "";
    if (executable.empty())
        return fail("context.executable: missing, so the program that ran is unknown");
    const auto list = root.find("benchmarks");
    if (list == root.end() || !list->is_array())
        return fail("benchmarks: missing, expected the list of runs");

    // A vector with a linear search, rather than a map, keeps the runs in the order they first
    // appear.
    std::vector<Gathered> gathered;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        if (!entry.is_object()) return fail(fmt::format("benchmarks[{}]: expected an object", i));
        // The repetitions and aggregates of a run share its run_name, while the name of an
        // aggregate carries a suffix such as "_median". Grouping by name would split them.
        const std::string runName = TextOr(entry, "run_name", TextOr(entry, "name", ""));
        if (runName.empty()) return fail(fmt::format("benchmarks[{}]: has no name", i));
        auto at = std::find_if(gathered.begin(), gathered.end(),
                               [&](const Gathered& g) { return g.run.name == runName; });
        if (at == gathered.end()) {
            // The insertion may move the whole vector, so `at` is taken anew from emplace.
            at = gathered.emplace(gathered.end());
            at->run.name = runName;
        }
        const std::string problem = Gather(entry, *at);
        if (!problem.empty())
            return fail(fmt::format("benchmarks[{}] ({}): {}", i, runName, problem));
    }

    ProgramResults results;
    // Only the file name is kept, so "./build/my_bench" becomes "my_bench". BuildTable compares
    // this with the program of each goal entry.
    results.program = std::filesystem::path(executable).filename().string();
    for (Gathered& g : gathered) results.runs.push_back(Finish(g));
    return results;
}

engine::Result<ProgramResults, engine::LoadError> LoadResults(const std::filesystem::path& file) {
    engine::Result<std::string, engine::LoadError> text = engine::ReadWholeFile(file);
    if (!text) return text.Error();
    return ParseResults(*text, file.string());
}

}  // namespace bench_table
