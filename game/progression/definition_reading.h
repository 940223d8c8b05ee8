#pragma once
// Pieces shared by the readers of the definition assets.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json_reader.h"
#include "game/progression/enum_names.h"
#include "game/progression/resource_type.h"

// Checks that a list holds exactly one record per enumerator of a table: each record's key
// field must name an enumerator, no two records may name the same one, and none may be missing.
template <class Table>
class EnumeratorCoverage {
public:
    using Enum = EnumOfTable<Table>;

    explicit EnumeratorCoverage(const Table& names) : names_(names) {}

    // Reads `key` of `record` as an enumerator name; a second record of it is an error there.
    Enum Read(engine::JsonReader& record, std::string_view key) {
        const Enum value = record.Enum(key, names_);
        if (!record.Ok()) return value;
        for (const Seen& seen : seen_) {
            if (seen.value == value) {
                record.Fail(key, "a second definition of " + std::string(NameIn(names_, value)) +
                                     " (the first is " + seen.path + ")");
                return value;
            }
        }
        seen_.push_back(Seen{value, record.Path()});
        return value;
    }

    // The same, giving the enumerator's name as written.
    std::string ReadName(engine::JsonReader& record, std::string_view key) {
        return std::string(NameIn(names_, Read(record, key)));
    }

    // Reports, at `listKey` of `owner`, the first enumerator that no record named.
    void ReportMissing(engine::JsonReader& owner, std::string_view listKey) {
        if (!owner.Ok()) return;
        for (const auto& row : names_) {
            bool found = false;
            for (const Seen& seen : seen_) found = found || seen.value == row.value;
            if (!found) {
                owner.Fail(listKey, "has no definition of " + std::string(row.name) +
                                        ", expected one for each of " + AllNames());
                return;
            }
        }
    }

private:
    struct Seen {
        Enum value;
        std::string path;
    };

    std::string AllNames() const {
        std::string text;
        for (const auto& row : names_) {
            if (!text.empty()) text += ", ";
            text += row.name;
        }
        return text;
    }

    const Table& names_;
    std::vector<Seen> seen_;
};

// {"resourceType": "XP", "resourceAmount": 5}
ResourceToReceive ReadResourceToReceive(engine::JsonReader& r);
