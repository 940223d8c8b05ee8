#pragma once
// The fuzzing entry points. The libFuzzer programs (clang builds) and the corpus replay test (the
// normal build) call the same functions. Each takes any bytes and returns what it found wrong, or
// "" when the code under test behaved; a crash or a sanitizer report is a fault as well.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The bytes as a save file: the stream reader on its own, then a load through the save service.
std::string SaveStream(const std::uint8_t* data, std::size_t size);

// The first line names a data asset ("ItemsData.json"), the rest is its text; when the line names
// none, the first byte picks the asset and everything is its text.
std::string DataAssets(const std::uint8_t* data, std::size_t size);

// Text: a number, a count of digits and two format strings, separated by blanks
// ("1234.5 2 F2 F0"); missing parts are 0 and "".
std::string NumberTexts(const std::uint8_t* data, std::size_t size);

// The bytes as the preference store's database file in a data folder of its own, opened as the
// game opens it (recovering from a damaged file), then used.
std::string StoreFile(const std::uint8_t* data, std::size_t size);

// The bytes as a picture file, decoded as textures and sprites are.
std::string PngImage(const std::uint8_t* data, std::size_t size);

// The bytes as a WAV file, read as the game's sounds are.
std::string WavSound(const std::uint8_t* data, std::size_t size);

// The bytes as a TrueType font: loaded, and when it loads, measured and drawn into an atlas.
std::string TrueTypeFont(const std::uint8_t* data, std::size_t size);

// The text as a --script file.
std::string InputScriptText(const std::uint8_t* data, std::size_t size);

// The text as the program's arguments, one a line.
std::string CommandLine(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
