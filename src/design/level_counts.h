#pragma once

namespace design {

// Number of shipped puzzle files per difficulty (data/levels/<Difficulty>/level_N.json).
inline constexpr int kTotalEasyLevel = 500;
inline constexpr int kTotalMediumLevel = 500;
inline constexpr int kTotalHardLevel = 500;
inline constexpr int kTotalExpertLevel = 500;

}  // namespace design
