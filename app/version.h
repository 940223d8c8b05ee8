#pragma once
// The program's version as --version prints it.

namespace app {

// The project version, with the `git describe` of the sources it was built from when they were
// a git checkout, e.g. "0.1 (v0.1-12-g3f2a9c1-dirty)".
const char* BuildVersion();

}  // namespace app
