/*
 * Carries preference rows between SQLite statements and the in-memory store. ReadStoredRow copies
 * a result row without judging its kind, DecodeStoredRow turns it into a typed value or a reason
 * for refusal, and LoadStoredRows stores what decodes and logs the rest. InsertStoredRow goes the
 * other way and binds the fields undecoded, so a row need not be loadable to be written. Reading
 * and inserting rely on the same column order: key, kind, integer, real, text.
 */
#include "engine/prefs/stored_row.h"

#include <sqlite3.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/prefs/memory_preference_store.h"

namespace engine {

StoredRow ReadStoredRow(sqlite3_stmt* statement) {
    StoredRow row;
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The length is asked for after the text, so it counts the UTF-8 bytes just fetched, and a
    // zero byte inside the key does not cut it short.
    row.key.assign(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    row.kind = sqlite3_column_int64(statement, 1);
    // The type is checked first because SQLite would turn a null into 0, and an absent value must
    // stay distinct from a stored zero.
    if (sqlite3_column_type(statement, 2) == SQLITE_INTEGER)
        row.intValue = sqlite3_column_int64(statement, 2);
    const int realType = sqlite3_column_type(statement, 3);
    if (realType == SQLITE_FLOAT || realType == SQLITE_INTEGER)
        row.realValue = sqlite3_column_double(statement, 3);
    if (sqlite3_column_type(statement, 4) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 4));
        row.textValue.emplace(text ? text : "",
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, 4)));
    }
    return row;
}

std::optional<PrefValue> DecodeStoredRow(const StoredRow& row, std::string& whyNot) {
    switch (row.kind) {
        case static_cast<int>(PrefKind::Int):
            if (!row.intValue) {
                whyNot = "it holds no integer";
            } else if (*row.intValue < std::numeric_limits<std::int32_t>::min() ||
                       *row.intValue > std::numeric_limits<std::int32_t>::max()) {
                whyNot = "its integer does not fit in 32 bits";
            } else {
                return PrefValue(static_cast<std::int32_t>(*row.intValue));
            }
            return std::nullopt;
        case static_cast<int>(PrefKind::Float):
            // The exact bits come first; a row with only the readable number still loads.
            if (row.intValue) {
                // Checked before the cast, which would keep only the low 32 bits: 4294967296 would
                // load as 0.0.
                if (*row.intValue < 0 ||
                    *row.intValue > std::numeric_limits<std::uint32_t>::max()) {
                    whyNot = "its float bits do not fit in 32 bits";
                    return std::nullopt;
                }
                // The integer is the float's bit pattern, not its value: 1065353216 (0x3F800000)
                // gives 1.0.
                return PrefValue(std::bit_cast<float>(static_cast<std::uint32_t>(*row.intValue)));
            }
            if (!row.realValue) {
                // Only finite numbers can be too large, such as 1e39; an infinity or NaN has a
                // float form and passes.
                whyNot = "it holds no number";
            } else if (std::isfinite(*row.realValue) && std::fabs(*row.realValue) > FLT_MAX) {
                whyNot = "its number does not fit in a 32-bit float";
            } else {
                return PrefValue(static_cast<float>(*row.realValue));
            }
            return std::nullopt;
        case static_cast<int>(PrefKind::String):
            if (!row.textValue) {
                whyNot = "it holds no text";
                return std::nullopt;
            }
            return PrefValue(*row.textValue);
        default:
            whyNot = "its kind " + std::to_string(row.kind) + " is unknown";
            return std::nullopt;
    }
}

std::size_t LoadStoredRows(const std::vector<StoredRow>& rows, MemoryPreferenceStore& store,
                           const std::filesystem::path& file) {
    std::size_t loaded = 0;
    for (const StoredRow& row : rows) {
        std::string whyNot;
        std::optional<PrefValue> value = DecodeStoredRow(row, whyNot);
        // A row that does not decode is skipped alone, so the rest still load and the returned
        // count leaves it out.
        if (!value) {
            Log::Warning("prefs: skipped key '{}' in {}: {}", row.key, file.string(), whyNot);
            continue;
        }
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::int32_t>) store.SetInt(row.key, v);
                if constexpr (std::is_same_v<T, float>) store.SetFloat(row.key, v);
                if constexpr (std::is_same_v<T, std::string>) store.SetString(row.key, v);
            },
            *value);
        ++loaded;
    }
    return loaded;
}

int InsertStoredRow(sqlite3_stmt* insert, const StoredRow& row) {
    // SQLITE_STATIC means SQLite keeps the pointer without copying, so the row must stay alive and
    // unchanged until the step is done.
    sqlite3_bind_text64(insert, 1, row.key.c_str(), row.key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int64(insert, 2, row.kind);
    if (row.intValue) {
        sqlite3_bind_int64(insert, 3, *row.intValue);
    } else {
        // Absent fields are bound to null explicitly, since sqlite3_reset keeps old bindings and
        // the previous row's value would otherwise be written again.
        sqlite3_bind_null(insert, 3);
    }
    if (row.realValue) {
        sqlite3_bind_double(insert, 4, *row.realValue);
    } else {
        sqlite3_bind_null(insert, 4);
    }
    if (row.textValue) {
        sqlite3_bind_text64(insert, 5, row.textValue->c_str(), row.textValue->size(), SQLITE_STATIC,
                            SQLITE_UTF8);
    } else {
        sqlite3_bind_null(insert, 5);
    }
    const int rc = sqlite3_step(insert);
    sqlite3_reset(insert);
    return rc;
}

}  // namespace engine
