#pragma once
// Breaks a shipped data file in one place, writes the broken copy to a scratch folder and checks
// that loading it fails with a message naming the copy and the broken field.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/paths.h"
#include "engine/io/read_file.h"
#include "tests/support/scratch_dir.h"

struct Breakage {
    std::string what;
    std::string pointer;                  // JSON pointer of the member or element to change
    std::optional<nlohmann::json> value;  // its new value; none removes it
    std::vector<std::string> mentions;    // parts the message must hold besides the file name
};

// The shipped file, parsed.
inline nlohmann::json ShippedData(const std::string& name) {
    const std::string path = std::string(CLEAVE_SOURCE_DIR) + "/assets/data/" + name;
    auto text = engine::ReadWholeFile(path);
    EXPECT_TRUE(text.Ok()) << path;
    return text.Ok() ? nlohmann::json::parse(*text) : nlohmann::json{};
}

inline void Apply(nlohmann::json& doc, const Breakage& b) {
    const nlohmann::json::json_pointer pointer(b.pointer);
    if (b.value) {
        doc[pointer] = *b.value;
        return;
    }
    nlohmann::json& parent = doc[pointer.parent_pointer()];
    if (parent.is_array()) {
        parent.erase(static_cast<std::size_t>(std::stoul(pointer.back())));
    } else {
        parent.erase(pointer.back());
    }
}

// `load(path)` returns a Result whose error has a `message`.
template <class Load>
void ExpectBreakagesNamed(const std::string& name, const std::vector<Breakage>& breakages,
                          Load load) {
    engine::Paths::SetAssetRoot(std::string(CLEAVE_SOURCE_DIR) + "/assets");
    engine::testing::ScratchDir scratch;
    for (const Breakage& b : breakages) {
        nlohmann::json doc = ShippedData(name);
        Apply(doc, b);
        const std::string file = scratch.Write(name, doc.dump(2)).string();
        auto loaded = load(file);
        if (loaded.Ok()) {
            ADD_FAILURE() << b.what << ": the broken copy loaded";
            continue;
        }
        const std::string& message = loaded.Error().message;
        EXPECT_EQ(message.find(file), 0u) << b.what << ": " << message;
        for (const std::string& part : b.mentions) {
            EXPECT_NE(message.find(part), std::string::npos)
                << b.what << ": \"" << part << "\" not in: " << message;
        }
    }
    engine::Paths::ResetAssetRoot();
}
