#pragma once
// The question the start screen and the main menu ask on Escape: "你确定要退出游戏吗？" in the question
// box; confirming asks the engine to quit (the application's exit steps then run).

namespace menus {

inline constexpr const char* kQuitQuestion = "你确定要退出游戏吗？";

void AskToQuit();

}  // namespace menus
