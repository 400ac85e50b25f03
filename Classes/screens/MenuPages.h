// The pages and difficulties the menu scene is opened with. A page is a chapter whose level menu
// opens, the chapter view, or, from the result screen after a special level, a number past the
// chapters (level / 6 up to 10), which opens as chapter 0.
#pragma once

#include "app/LevelRanges.h"

constexpr int kMenuChapterView = -1;
constexpr int kLastMenuPage = LevelChapter(kLastLevel);

constexpr bool IsMenuPage(int page) {
    return page >= kMenuChapterView && page <= kLastMenuPage;
}
// A page that names one of the six chapters.
constexpr bool IsChapterPage(int page) {
    return page >= 0 && page < kChapterCount;
}
// The chapter a page puts in view when it names one; the others show chapter 0.
constexpr int PageChapter(int page) {
    return IsChapterPage(page) ? page : 0;
}

// -1 marks a shop visit from the title screen; the level menu plays 0 and 1.
constexpr int kTitleShopDifficulty = -1;
constexpr int kHighestDifficulty = 1;

// MainMenu's status: what the menu scene shows, read by its screens.
constexpr int kMenuStatusLoading = -1;
constexpr int kMenuStatusChapterView = 0;
constexpr int kMenuStatusLevelMenu = 2;
