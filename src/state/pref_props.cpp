/*
 * Turns each typed property access into one or more calls on the preferences store, building the
 * key afresh each time. A suffixed key therefore follows the current day, mode, index or level,
 * and the same property can address another row from one access to the next.
 */
#include "state/pref_props.h"

#include "model/board_json.h"
#include "platform/error.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "state/game_manager.h"

namespace sudoku {

namespace {
plat::PrefsStore& Store() { return plat::PrefsStore::Get(); }
}  // namespace

std::string PrefKey::Build() const {
  switch (form) {
    case KeyForm::Fixed:
      return base;
    case KeyForm::PerDay:
      return std::string(base) + DayStamp();
    case KeyForm::DayFirst:
      return DayStamp() + base;
    case KeyForm::PerMode:
      // GameMode itself has a Fixed key, so this nested read ends there. A stored mode of 0 turns
      // "HighScore" into "HighScoreEasy".
      return std::string(base) + GameModeName(GameManager::GameMode);
    case KeyForm::PerIndex:
      return std::string(base) + std::to_string(GameManager::Index.Get());
    case KeyForm::PerLevel:
      return std::string(base) + std::to_string(plat::CallOr(GameManager::links.CurrentLevel, 0));
  }
  return base;
}

// defFn runs on every read, even when the key has a value, because the default is computed before
// the lookup.
int32_t IntProp::Get() const { return Store().GetInt(key.Build(), defFn ? defFn() : def); }
void IntProp::Set(int32_t v) const { Store().SetInt(key.Build(), v); }
// Two different defaults tell a real value from a fallback: a stored INT32_MIN passes the first
// comparison but fails the second, so it still counts as readable.
bool IntProp::Unreadable() const {
  std::string k = key.Build();
  // A row that does not read, or a value of another kind (which reads as the default, whatever
  // default is asked for).
  return Store().Unreadable(k) ||
         (Store().HasKey(k) && Store().GetInt(k, INT32_MIN) == INT32_MIN && Store().GetInt(k, INT32_MAX) == INT32_MAX);
}

bool BoolProp::Get() const { return Store().GetInt(key.Build(), 1) == 1; }
void BoolProp::Set(bool v) const { Store().SetInt(key.Build(), v ? 1 : 0); }

float FloatProp::Get() const { return Store().GetFloat(key.Build(), def); }
void FloatProp::Set(float v) const { Store().SetFloat(key.Build(), v); }

std::string StringProp::Get() const { return Store().GetString(key.Build(), def); }
void StringProp::Set(const std::string& v) const { Store().SetString(key.Build(), v); }

bool BoardProp::TryGet(DataGame& out, std::string* error) const {
  std::string k = key.Build();
  // The default is an empty board in its JSON form, so a missing key goes through the same parse
  // as a saved one.
  std::string text = Store().GetString(k, WriteBoardJson(DataGame{}));
  std::string why;
  if (ParseBoardJson(text, out, &why)) return true;
  plat::LogError("saved board under key " + k + " is not readable: " + why);
  return plat::Fail(error, "key " + k + ": " + why);
}

DataGame BoardProp::Get() const {
  DataGame g;
  // The result is dropped here; callers that must tell an unreadable board from an empty one use
  // TryGet.
  TryGet(g);
  return g;
}

void BoardProp::Set(const DataGame& g) const { Store().SetString(key.Build(), WriteBoardJson(g)); }

}  // namespace sudoku
