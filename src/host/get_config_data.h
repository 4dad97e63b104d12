#pragma once

// GetConfigData: the remote-configuration values, read once through the bridge when the
// component is created (the bridge must exist first). initialHit and watchHit are fixed.

#include <cstdint>

#include "platform/widget.h"

namespace sudoku {

class GetConfigData : public plat::Component {
 public:
  static inline GetConfigData* instance = nullptr;

  int32_t initialHit = 1;          // hints a new player starts with (GameManager.Hints default)
  int32_t watchHit = 1;            // hints added by a hint video watched to the end
  int32_t interal = 2;             // "interal"
  int32_t freeHit = 3;             // "freeHit": hints added by the free-hints offer
  int32_t startFiveStartGame = 3;  // "startFiveStartGame"
  int32_t startFiveDay = 2;        // "startFiveDay"
  int32_t startFiveInterval = 7;   // "startFiveInterval"
  int32_t startFive = 0;           // "startFive"

  // Registers in instance and reads the values (GetConfig).
  void Awake() override;
  void OnDestroy() override;
  ~GetConfigData() override { OnDestroy(); }
  // Fixed values, then the six remote values in order, each with its default; a value outside
  // the range the game can use falls back to the default, and is logged.
  void GetConfig();
};

}  // namespace sudoku
