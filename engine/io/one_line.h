#pragma once
// Messages quote names and bytes from files; a line break or control character among them must
// not split or garble the one line a message is.
#include <string>
#include <string_view>

namespace engine {

// `text` with line breaks written as \n and \r and other control bytes as \xNN.
std::string OnOneLine(std::string_view text);

}  // namespace engine
