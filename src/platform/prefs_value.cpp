/*
 * Turns preference values into the type text and value column of a SQLite row and back. Reading
 * copies the column into a StoredColumn first, so PrefValueOf alone decides what counts as a
 * value. Writing binds both parameters and leaves stepping to the caller.
 */
#include "platform/prefs_value.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>

namespace plat {

namespace {
// A float written as text: "NaN" (SQLite holds no NaN as a number), or a number in words left
// by an outside tool.
std::optional<float> FloatFromText(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  float f = std::strtof(begin, &end);
  // The whole text must be a number: "1.5x" stops at the x and is refused, and an empty text
  // leaves end at begin.
  if (end == begin || *end != '\0') return std::nullopt;
  return f;
}
}  // namespace

std::optional<PrefValue> PrefValueOf(std::string_view type, const StoredColumn& column) {
  if (type == "int") {
    // 2147483647 passes; 2147483648 fails the range test and ends as nullopt instead of wrapping.
    if (auto* n = std::get_if<int64_t>(&column); n && *n >= INT32_MIN && *n <= INT32_MAX) return static_cast<int32_t>(*n);
  } else if (type == "float") {
    if (auto* n = std::get_if<int64_t>(&column)) return static_cast<float>(*n);
    if (auto* d = std::get_if<double>(&column)) return static_cast<float>(*d);
    if (auto* t = std::get_if<std::string>(&column)) {
      if (auto f = FloatFromText(*t)) return *f;
    }
  } else if (type == "string") {
    if (auto* t = std::get_if<std::string>(&column)) return *t;
  }
  return std::nullopt;
}

std::optional<PrefValue> RowValue(sqlite3_stmt* st, int typeColumn, int valueColumn) {
  const unsigned char* typeText = sqlite3_column_text(st, typeColumn);
  StoredColumn column;
  // The type is asked before the value is read, because SQLite leaves it undefined after a
  // conversion. A NULL or a BLOB leaves the column at monostate, which no type accepts.
  switch (sqlite3_column_type(st, valueColumn)) {
    case SQLITE_INTEGER:
      column = static_cast<int64_t>(sqlite3_column_int64(st, valueColumn));
      break;
    case SQLITE_FLOAT:
      column = sqlite3_column_double(st, valueColumn);
      break;
    case SQLITE_TEXT:
      column = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, valueColumn)),
                           static_cast<size_t>(sqlite3_column_bytes(st, valueColumn)));
      break;
    default:
      break;
  }
  return PrefValueOf(typeText ? reinterpret_cast<const char*>(typeText) : "", column);
}

void BindValue(sqlite3_stmt* st, int typeParameter, int valueParameter, const PrefValue& value) {
  if (auto* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_text(st, typeParameter, "int", -1, SQLITE_STATIC);
    sqlite3_bind_int64(st, valueParameter, *i);
  } else if (auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_text(st, typeParameter, "float", -1, SQLITE_STATIC);
    if (std::isnan(*f))
      sqlite3_bind_text(st, valueParameter, "NaN", -1, SQLITE_STATIC);
    else
      sqlite3_bind_double(st, valueParameter, static_cast<double>(*f));
  } else {
    const auto& s = std::get<std::string>(value);
    sqlite3_bind_text(st, typeParameter, "string", -1, SQLITE_STATIC);
    // SQLite copies the string here, as the caller's value may be gone before the statement is
    // stepped; the literals need no copy.
    sqlite3_bind_text(st, valueParameter, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
}

}  // namespace plat
