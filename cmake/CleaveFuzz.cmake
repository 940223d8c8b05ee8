# Fuzzing builds (-DCLEAVE_FUZZ=ON, clang only; scripts/fuzz makes one in build/fuzz).
# Included before any target is made: every library is compiled with coverage and sanitizers,
# so the fuzzer sees inside the code it feeds and any undefined behaviour stops the run.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "CLEAVE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
# clang 14 cannot emit the function-type check for coroutines (llvm-project issue 54153), so
# that one check of the undefined-behaviour set is left out.
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
# Header-only libraries the fuzzing programs compile themselves, instrumented (see
# tests/fuzz/png_image_entry.cpp).
add_compile_definitions(CLEAVE_FUZZING)

# cleave_fuzz_programs(dir LINKS lib...): one libFuzzer program per <dir>/*_fuzz.cpp, each
# linked with the entry points in the other .cpp files of <dir> (tests excepted).
function(cleave_fuzz_programs dir)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB mains CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*_fuzz.cpp)
  file(GLOB entries CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(REMOVE_ITEM entries ${mains})
  list(FILTER entries EXCLUDE REGEX "_test\\.cpp$")
  add_library(cleave_fuzz_entries STATIC ${entries})
  # stb_image hands memcpy a null buffer with a length of 0 for an empty chunk, which copies
  # nothing but is undefined; that one check is left out where stb_image is compiled.
  set_source_files_properties(${CMAKE_SOURCE_DIR}/${dir}/png_image_entry.cpp
    PROPERTIES COMPILE_OPTIONS -fno-sanitize=nonnull-attribute)
  target_include_directories(cleave_fuzz_entries PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(cleave_fuzz_entries PUBLIC ${ARG_LINKS})
  target_compile_definitions(cleave_fuzz_entries PRIVATE CLEAVE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set(names)
  foreach(src ${mains})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE cleave_fuzz_entries)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    list(APPEND names ${name})
  endforeach()
  add_custom_target(fuzz_programs DEPENDS ${names})
endfunction()
