/*
 * The libFuzzer entry point, which hands StoreFile's verdict on an input to AbortOn.
 */
#include "tests/fuzz/fuzz_entries.h"
#include "tests/fuzz/fuzz_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::AbortOn(fuzz::StoreFile(data, size));
}
