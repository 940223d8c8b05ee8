#pragma once
// Runs the built program as a player would start it, each run on its own: the assets it is
// given, its log under <root>/state and its default data folder under <root>/xdg, so no run
// touches the real ones. What it wrote to stderr, its exit status and its log come back.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/read_file.h"

namespace engine::testing {

struct ProgramRun {
    int status = -1;
    std::string errors;  // stderr
    std::string log;     // the log file of this run
    bool Logged(std::string_view part) const { return log.find(part) != std::string::npos; }
    bool Said(std::string_view part) const { return errors.find(part) != std::string::npos; }
    // One line and nothing else on stderr.
    bool OneLine() const { return !errors.empty() && errors.find('\n') == errors.size() - 1; }
};

class ProgramRunner {
public:
    explicit ProgramRunner(std::filesystem::path root,
                           std::filesystem::path assets = CLEAVE_SOURCE_DIR "/assets")
        : root_(std::move(root)), assets_(std::move(assets)) {}

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path State() const { return root_ / "state"; }
    // $XDG_DATA_HOME of the runs: the default data folder is <root>/xdg/cleave.
    std::filesystem::path Xdg() const { return root_ / "xdg"; }
    std::filesystem::path LogFile() const { return State() / "cleave" / "cleave.log"; }

    // `arguments` follow the program's name; `wrapper` goes before it (a command that runs it).
    ProgramRun Run(const std::string& arguments, const std::string& wrapper = "") const {
        std::error_code ignored;
        std::filesystem::remove(LogFile(), ignored);
        const std::filesystem::path out = root_ / "stderr.txt";
        const std::string command = wrapper + " " + runAs_ + "env CLEAVE_ASSETS='" +
                                    assets_.string() + "' XDG_STATE_HOME='" + State().string() +
                                    "' XDG_DATA_HOME='" + Xdg().string() +
                                    "' SDL_AUDIODRIVER=dummy timeout 120 '" + Program().string() +
                                    "' " + arguments + " >/dev/null 2>'" + out.string() + "'";
        ProgramRun run;
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.errors = Slurp(out);
        run.log = Slurp(LogFile());
        return run;
    }

    // Permissions do not stop the superuser, so a root run starts the program as the user
    // nobody, with the scratch folder open to it. False when that cannot be done here.
    bool RunWithoutPrivileges() {
        if (geteuid() != 0) return true;
        const std::string nobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        if (std::system((nobody + "test -x '" + Program().string() + "' 2>/dev/null").c_str()) != 0)
            return false;
        using std::filesystem::perms;
        std::filesystem::permissions(root_, perms::owner_all | perms::group_read |
                                                perms::group_exec | perms::others_read |
                                                perms::others_exec);
        std::filesystem::create_directories(State());
        std::filesystem::permissions(State(), perms::all);
        runAs_ = nobody;
        return true;
    }

    static std::filesystem::path Program() {
        return std::filesystem::path(CLEAVE_BINARY_DIR) / "cleave";
    }

    static std::string Slurp(const std::filesystem::path& file) {
        auto text = engine::ReadWholeFile(file);
        return text ? *text : std::string();
    }

private:
    std::filesystem::path root_;
    std::filesystem::path assets_;
    std::string runAs_;
};

}  // namespace engine::testing
