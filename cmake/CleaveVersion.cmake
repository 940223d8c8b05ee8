# Writes OUT, the source of app::BuildVersion(): VERSION, and `git describe` of SOURCE_DIR when it
# is a git checkout. Run at every build (cmake -P); the file is only rewritten when the text
# changes, so a build without a new commit recompiles nothing.
set(text "${VERSION}")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} describe --tags --always --dirty
                  WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE described OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND described)
    set(text "${VERSION} (${described})")
  endif()
endif()
set(source "// Made by cmake/CleaveVersion.cmake at build time.\n#include \"app/version.h\"\n\nconst char* app::BuildVersion() {\n    return \"${text}\";\n}\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL source)
  file(WRITE ${OUT} "${source}")
endif()
