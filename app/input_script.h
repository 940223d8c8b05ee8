#pragma once
// Timed synthetic input for window runs and their tests, one action a line:
//
//   # comment
//   0.5 click 50% 60%     press and release the primary button there
//   1.0 down 270 480      press, release and move, in window points from the top-left
//   1.1 move 280 480      (a trailing % makes a share of the window's width or height)
//   1.2 up 280 480
//   1.5 key escape        press and release a key (escape is the one the game reads)
//   2.0 focus lost        the window loses or gains the focus
//   2.5 screenshot a.png  write the frame drawn at that moment
//   2.8 resize 720 1280   make the window this size (points), as a person dragging its edge
//   3.0 quit              close the window
//
// Times are seconds since the first frame and must not go backwards.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/result.h"

namespace app {

struct ScriptCoordinate {
    float value = 0;
    bool share = false;  // value is a fraction of the window's size
    float Resolve(int windowSize) const { return share ? value * windowSize : value; }
};

struct ScriptAction {
    enum class Kind {
        Click,
        Down,
        Up,
        Move,
        Key,
        FocusLost,
        FocusGained,
        Screenshot,
        Resize,
        Quit
    };
    double at = 0;
    Kind kind = Kind::Click;
    ScriptCoordinate x, y;
    std::string argument;  // key name or screenshot file
    int line = 0;
};

class InputScript {
public:
    // Errors read "<name>:<line>: <what is wrong>".
    static engine::Result<InputScript, std::string> Parse(std::string_view text,
                                                          std::string_view name);
    static engine::Result<InputScript, std::string> Load(const std::filesystem::path& file);

    const std::vector<ScriptAction>& actions() const { return actions_; }
    // The actions due at `seconds` that have not been handed out yet, in order.
    std::vector<ScriptAction> TakeDue(double seconds);
    bool finished() const { return next_ >= actions_.size(); }

private:
    std::vector<ScriptAction> actions_;
    size_t next_ = 0;
};

}  // namespace app
