#pragma once
// The game's numbered scenes. The application opens the loading scene first.
namespace tf {

inline constexpr int kLoadingScene = 0;
inline constexpr int kNameEntryScene = 1;
inline constexpr int kMainGameScene = 2;

}  // namespace tf
