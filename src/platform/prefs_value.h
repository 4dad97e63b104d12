#pragma once

// One stored preference value, and how a row of the table (its type text and its value column)
// reads as one, whether it comes through SQLite or straight from a page of a damaged file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3_stmt;

namespace plat {

using PrefValue = std::variant<int32_t, float, std::string>;

// A value column as the file holds it.
using StoredColumn = std::variant<std::monostate, int64_t, double, std::string>;  // NULL, INTEGER, REAL, TEXT

// The value of a row of type `type` ("int", "float", "string") holding `column`; nullopt when
// the row makes no sense (a NULL, a value of the wrong kind, a whole number too large for the
// game's ints, a float in words).
std::optional<PrefValue> PrefValueOf(std::string_view type, const StoredColumn& column);

// The same for the row at `statement`'s current step, from its columns `typeColumn` and `valueColumn`.
std::optional<PrefValue> RowValue(sqlite3_stmt* statement, int typeColumn, int valueColumn);

// Binds `value` to the parameters `typeParameter` (its type text) and `valueParameter` of
// `statement`. SQLite turns a NaN into NULL, which the table refuses (every later commit would
// fail with it): a NaN is bound as the text "NaN", which reads back as a NaN.
void BindValue(sqlite3_stmt* statement, int typeParameter, int valueParameter, const PrefValue& value);

}  // namespace plat
