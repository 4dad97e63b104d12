#include "state/game_manager.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include "platform/clock.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/window_place.h"

namespace sudoku {

std::string GameModeName(int32_t mode) {
  switch (mode) {
    case 0:
      return "Easy";
    case 1:
      return "Medium";
    case 2:
      return "Hard";
    case 3:
      return "Expert";
    default:
      return std::to_string(mode);
  }
}

std::string DayStamp(int year, int month, int day) {
  return std::to_string(year) + "_" + std::to_string(month) + "_" + std::to_string(day);
}

std::string DayStamp() {
  plat::DateTime t = plat::Clock::Get().NowLocal();
  return DayStamp(t.year, t.month, t.day);
}

int32_t GameManager::InitialHints() { return plat::CallOr(links.InitialHit, 1); }

namespace {
template <class T, size_t N>
const T* Pick(const T* const (&props)[N], int mode) {
  return mode >= 0 && mode < static_cast<int>(N) ? props[mode] : nullptr;
}
}  // namespace

const IntProp* GameManager::LastLoadedOf(int m) {
  static const IntProp* const p[] = {&LastEasyLoaded, &LastMediumLoaded, &LastHardLoaded, &LastExpertLoaded};
  return Pick(p, m);
}
const BoardProp* GameManager::SavedGameOf(int m) {
  static const BoardProp* const p[] = {&SavedEasyGame, &SavedMediumGame, &SavedHardGame, &SavedExpertGame};
  return Pick(p, m);
}
const FloatProp* GameManager::TimeOf(int m) {
  static const FloatProp* const p[] = {&EasyTime, &MediumTime, &HardTiem, &ExpertTime};
  return Pick(p, m);
}
const IntProp* GameManager::WrongNumberOf(int m) {
  static const IntProp* const p[] = {&EasyWrongNumber, &MediumWrongNumber, &HardWrongNumber, &ExpertWrongNumber};
  return Pick(p, m);
}
const IntProp* GameManager::PassOf(int m) {
  static const IntProp* const p[] = {&EasyPass, &MediumPass, &HardPass, &ExpertPass};
  return Pick(p, m);
}
const FloatProp* GameManager::TotalTimeOf(int m) {
  static const FloatProp* const p[] = {&TotalEasyTime, &TotalMediumTime, &TotalHardTime, &TotalExpertTime};
  return Pick(p, m);
}
const FloatProp* GameManager::HighScoreTimeOf(int m) {
  static const FloatProp* const p[] = {&EasyHighScoreTime, &MediumHighScoreTime, &HardHighScoreTime,
                                       &ExpertHighScoreTime};
  return Pick(p, m);
}
const IntProp* GameManager::WinOf(int m) {
  static const IntProp* const p[] = {&EasyWin, &MediumWin, &HardWin, &ExpertWin};
  return Pick(p, m);
}
const IntProp* GameManager::LastWinOf(int m) {
  static const IntProp* const p[] = {&EasyLastWin, &MediumLastWin, &HardLastWin, &ExpertLastWin};
  return Pick(p, m);
}

const BoardProp* GameManager::PlaySavedGameOf(int m) { return InCustom() ? &SavedCustomGame : SavedGameOf(m); }
const FloatProp* GameManager::PlayTimeOf(int m) { return InCustom() ? &CustomTime : TimeOf(m); }
const IntProp* GameManager::PlayWrongNumberOf(int m) { return InCustom() ? &CustomWrongNumber : WrongNumberOf(m); }
const IntProp* GameManager::PlayPassOf(int m) { return InCustom() ? &CustomPass : PassOf(m); }
const FloatProp* GameManager::PlayTotalTimeOf(int m) { return InCustom() ? &TotalCustomTime : TotalTimeOf(m); }
const FloatProp* GameManager::PlayHighScoreTimeOf(int m) {
  return InCustom() ? &CustomHighScoreTime : HighScoreTimeOf(m);
}
const IntProp* GameManager::PlayWinOf(int m) { return InCustom() ? &CustomWin : WinOf(m); }
const IntProp* GameManager::PlayLastWinOf(int m) { return InCustom() ? &CustomLastWin : LastWinOf(m); }

void GameManager::PlaySound(const plat::AudioClip* clip) {
  if (!clip) plat::LogError("sound File not set");
  if (clip && IsSound && audioSource) audioSource->PlayOneShot(*clip);
}

namespace {
// At least two digits, the sign in front of the padding. `v` holds a whole number.
std::string Two(double v) {
  double a = std::fabs(v);
  char buf[64];
  if (!(a < 1e15)) {  // beyond what a long long holds exactly (the "no best time" marker)
    std::snprintf(buf, sizeof buf, v < 0 ? "-%02.0f" : "%02.0f", a);
    return buf;
  }
  // The clock shows a time every second: integer digits, without the far larger (and, in a
  // frame after a second asleep, cache-cold) floating-point printing code.
  char* p = buf;
  if (v < 0) *p++ = '-';
  auto whole = static_cast<long long>(a);
  if (whole < 10) *p++ = '0';
  p = std::to_chars(p, buf + sizeof buf, whole).ptr;
  return std::string(buf, p);
}
}  // namespace

std::string GameManager::MistakesText(int count) { return std::to_string(count) + (MistakesLimit ? "/3" : ""); }

std::string GameManager::GetTimeString(double t) {
  auto tf = static_cast<float>(t);  // times are single-precision seconds
  if (!std::isfinite(tf)) tf = 0;   // a damaged stored time shows as no time
  // Whole parts kept in floating point: a time beyond any integer type (the "no best time"
  // marker) still has well-defined parts. fmod keeps the sign of the dividend.
  double h = std::floor(tf / 3600.0f);
  double m = std::fmod(std::floor(tf / 60.0f), 60.0);
  double s = std::fmod(std::floor(tf), 60.0);
  std::string out;
  if (h > 0) out = Two(h) + " : ";
  return out + Two(m) + " : " + Two(s);
}

void GameManagerHost::Awake() {
  constexpr double kClockMayWait = 5.0;
  std::set<std::string> mayWait;
  for (int m = 0; m < 4; ++m) mayWait.insert(GameManager::TimeOf(m)->key.Build());
  mayWait.insert(GameManager::GameTime.key.Build());
  // The heartbeat timestamp is a clock too: a few seconds late on disk is as good.
  mayWait.insert(GameManager::LongTime.key.Build());
  mayWait.insert(GameManager::CustomTime.key.Build());
  // The window's place changes with every frame of a drag; where it opens next time can wait too.
  for (const char* key : {plat::kWindowXKey, plat::kWindowYKey, plat::kWindowWidthKey, plat::kWindowHeightKey})
    mayWait.insert(key);
  plat::PrefsStore::Get().SetMayWait(mayWait, kClockMayWait);
}

}  // namespace sudoku
