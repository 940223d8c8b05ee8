// The built program's command line: each case's exit status and the one line it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/read_file.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;
    std::string out, errors;
};

// Runs the program through the shell from inside the scratch folder, so relative names in the
// arguments, such as `data` or `a-file`, land there.
class CommandLineTest : public ::testing::Test {
protected:
    // Runs the program with `args` (already quoted for the shell), headless runs in a data
    // folder of their own; a run that does not stop is killed after a minute.
    Ran Cleave(const std::string& args) {
        const fs::path out = dir.Path() / "out.txt", errors = dir.Path() / "errors.txt";
        const std::string command = "cd '" + dir.Path().string() + "' && env XDG_STATE_HOME='" +
                                    (dir.Path() / "state").string() +
                                    "' SDL_AUDIODRIVER=dummy timeout 60 '" +
                                    (fs::path(CLEAVE_BINARY_DIR) / "cleave").string() + "' " +
                                    args + " >'" + out.string() + "' 2>'" + errors.string() + "'";
        // std::system returns a wait status, not an exit code: it has to be unpacked, and only if
        // the shell ended normally. A run that `timeout` had to kill gives 124, which no case
        // expects.
        const int raw = std::system(command.c_str());
        Ran r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        // The redirections create both files even when the program prints nothing, so there is a
        // file to read after a silent run.
        r.out = engine::ReadWholeFile(out).Value();
        r.errors = engine::ReadWholeFile(errors).Value();
        return r;
    }
    engine::testing::ScratchDir dir;
};

TEST_F(CommandLineTest, EachCaseGivesItsStatusAndItsOneLine) {
    // A plain file where a folder is wanted: `--report a-file` finds something that is not a
    // folder, and `a-file/report` cannot be made beneath it.
    std::ofstream(dir.Path() / "a-file") << "x";
    struct Case {
        std::string args;
        int status;
        std::string errors;  // the whole of stderr; "*" for anything
    };
    const std::string headless = "--headless --data-dir data ";
    // These runs have a data folder to themselves. The accepted runs use `data`, so a store found
    // in `refused` could only come from a run that should have stopped earlier.
    const std::string refused = "--headless --data-dir refused ";
    const std::vector<Case> cases = {
        {"--seconds nan", 2, "cleave: --seconds must be a number greater than 0, not 'nan'\n"},
        {"--seconds inf", 2, "cleave: --seconds must be a number greater than 0, not 'inf'\n"},
        {"--seconds 0", 2, "cleave: --seconds must be a number greater than 0, not '0'\n"},
        {"--frames 0", 2, "cleave: --frames must be a whole number of at least 1, not '0'\n"},
        {"--frames 3x", 2, "cleave: --frames must be a whole number of at least 1, not '3x'\n"},
        {"--seed abc", 2,
         "cleave: --seed must be a whole number from 0 to 4294967295, not 'abc'\n"},
        {"--seed 4294967296", 2,
         "cleave: --seed must be a whole number from 0 to 4294967295, not '4294967296'\n"},
        {"--demo-block 0", 2,
         "cleave: --demo-block must be a whole number from 1 to 64, not '0'\n"},
        {"--bogus", 2, "cleave: The following argument was not expected: --bogus (see --help)\n"},
        {"--report out", 2, "cleave: --report describes an autoplay run; add --autoplay\n"},
        {refused + "--autoplay --frames 3 --report a-file", 2,
         "cleave: --report a-file: not a folder\n"},
        {refused + "--autoplay --frames 3 --report a-file/report", 2,
         "cleave: --report a-file/report: cannot make the folder (Not a directory)\n"},
        // The frame count of 1e18 s used to wrap round, and the run never stopped.
        {headless + "--seconds 1e18 --frames 3", 0, "*"},
        {headless + "--seconds 0.05", 0, "*"},
        {headless + "--autoplay --frames 3 --report new/report", 0, "*"},
        {"--version", 0, ""},
    };
    // The cases share one scratch folder and run in order, so what one leaves in `data` is there
    // for the next.
    for (const Case& c : cases) {
        const Ran r = Cleave(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.errors;
        // Runs that are expected to start may write to stderr; for them only the status counts.
        if (c.errors != "*") {
            EXPECT_EQ(r.errors, c.errors) << c.args;
        }
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "refused" / "prefs.sqlite"))
        << "a refused --report stops before the store is opened";
    // Neither `new` nor `new/report` existed, so the program must make both levels before it
    // writes the report.
    EXPECT_TRUE(fs::exists(dir.Path() / "new" / "report" / "timeline.csv"));
}

TEST_F(CommandLineTest, VersionPrintsTheBuildsVersionOnOneLine) {
    const Ran r = Cleave("--version");
    EXPECT_EQ(r.status, 0);
    // A match at position 0 only, which leaves the rest of the version free to change.
    EXPECT_EQ(r.out.rfind("cleave 0.", 0), 0u) << r.out;
    // On empty output both sides would be npos and agree; the check above is what catches that.
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
}

}  // namespace
