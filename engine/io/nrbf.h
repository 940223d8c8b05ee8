#pragma once
// The binary object-serialisation stream of the platform class library, for
// the one shape the save files use: a header record, one string record as the
// root object, and the end record.
//
//   00  RootId=1 HeaderId=-1 Major=1 Minor=0         (four little-endian int32)
//   06  ObjectId=1 LengthPrefixedString               (7-bit length, UTF-8 bytes)
//   0B
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/result.h"

namespace engine::nrbf {

std::vector<uint8_t> EncodeRootString(std::string_view text);

// The root string of a stream, or what is wrong with it (truncated, a foreign
// record, a bad length). Never reads past `bytes`.
Result<std::string, LoadError> DecodeRootString(const std::vector<uint8_t>& bytes);

}  // namespace engine::nrbf
