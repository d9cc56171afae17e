#pragma once
// For tests and benchmarks of the story: whether every scene is over and has settled.

#include "core/Loom.h"
#include "story/StoryDialogue.h"
#include "ui/BackGround.h"
#include "ui/TransitionDoor.h"
#include "ui/UIManager.h"

namespace storytest {

// No scene's thread (nor background fade) is left, nothing they handed to the main thread is pending,
// and the curtain is idle: once this holds it stays so, until something new starts.
inline bool storySettled() {
    auto* door = UIManager::Instance().FindWindow<TransitionDoor>();
    return StoryDialogue::scriptThreads() == 0 && BackGround::fadesRunning() == 0 &&
           Loom::pendingCount() == 0 && (!door || !door->busy());
}

}  // namespace storytest
