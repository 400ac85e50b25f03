#include "app/AchieveAdd.h"

#include <algorithm>

#include "app/GameApp.h"

namespace {

// Needs and medal rewards by achievement, one line per group.
constexpr int kNeed[AchieveAdd::kCount] = {
    10,   100,   1000,  10000,          // knife kills
    50,   500,   5000,  50000,          // gun kills
    10,   50,    200,   500,            // grenades thrown
    5000, 20000, 50000, 200000,         // coins held
    1,    5,     10,    15,     25,     // perfect wins
    1,    5,     10,    15,     25,     // wins without firing
    10,   20,                           // wins with the second hero
    10,   20,                           // wins with the third hero
    10,   20,    40,    75,             // stars
    1,    1,     1,     1,      1,  1,  // chapters cleared
    1,    10,    50,    200,            // skills of the first hero
    1,    10,    50,    200,            // skills of the second hero
    1,    10,    50,    200,            // skills of the third hero
    1,    5,     10,                    // hidden treasures
    3,    10,    20,    50,             // best knife combo
};
constexpr int kMedal[AchieveAdd::kCount] = {
    5,  10, 15, 20,          // knife kills
    5,  10, 15, 20,          // gun kills
    5,  10, 15, 20,          // grenades thrown
    5,  10, 15, 30,          // coins held
    5,  10, 15, 20, 50,      // perfect wins
    5,  10, 15, 20, 50,      // wins without firing
    20, 40,                  // wins with the second hero
    30, 60,                  // wins with the third hero
    5,  10, 20, 30,          // stars
    5,  10, 15, 20, 25, 30,  // chapters cleared
    5,  10, 20, 30,          // skills of the first hero
    10, 15, 25, 40,          // skills of the second hero
    15, 25, 40, 60,          // skills of the third hero
    5,  10, 20,              // hidden treasures
    5,  10, 15, 20,          // best knife combo
};

// What a group's progress is.
enum class Source {
    kCounter,     // its own counters, raised by events
    kMoney,       // coins held, live
    kLevelMarks,  // levels marked in a per-level field, raised once per level
    kStars,       // stars of all levels, live
    kChapter,     // the chapter's last level won, live
    kCombo,       // best knife combo
};

struct Group {
    int first;
    int last;
    Source source;
    int* marks;  // the per-level field of kLevelMarks groups
};

const Group kGroups[] = {
    {0, 3, Source::kCounter, nullptr},
    {4, 7, Source::kCounter, nullptr},
    {8, 11, Source::kCounter, nullptr},
    {12, 15, Source::kMoney, nullptr},
    {16, 20, Source::kLevelMarks, GameApp::s_LevelPerfect},
    {21, 25, Source::kLevelMarks, GameApp::s_LevelUnfire},
    {26, 27, Source::kLevelMarks, GameApp::s_LevelHero2},
    {28, 29, Source::kLevelMarks, GameApp::s_LevelHero3},
    {30, 33, Source::kStars, nullptr},
    {34, 39, Source::kChapter, nullptr},
    {40, 43, Source::kCounter, nullptr},
    {44, 47, Source::kCounter, nullptr},
    {48, 51, Source::kCounter, nullptr},
    {52, 54, Source::kCounter, nullptr},
    {55, 58, Source::kCombo, nullptr},
};

constexpr int kFirstChapterAchievement = 34;

bool isAchievement(int index) {
    return index >= 0 && index < AchieveAdd::kCount;
}

const Group* groupOf(int index) {
    if (!isAchievement(index)) return nullptr;
    for (const Group& group : kGroups) {
        if (index >= group.first && index <= group.last) return &group;
    }
    return nullptr;
}

void addAll(const Group& group) {
    for (int i = group.first; i <= group.last; ++i) AchieveAdd::add(i);
}

// Only chapter levels have per-level marks; special levels count toward nothing here.
void markLevel(const Group& group, int level) {
    if (level < 0 || level >= GameApp::kLevelCount || group.marks[level] != 0) return;
    group.marks[level] = 1;
    addAll(group);
}

void raiseCombo(const Group& group, int combo) {
    if (GameApp::s_AchieveNum[group.last] >= combo) return;
    for (int i = group.first; i <= group.last; ++i) {
        GameApp::s_AchieveNum[i] = std::min(kNeed[i], combo);
    }
}

int markedLevels(const int* marks) {
    return static_cast<int>(
        std::count_if(marks, marks + GameApp::kLevelCount, [](int mark) { return mark != 0; }));
}

int starTotal() {
    int stars = 0;
    for (int star : GameApp::s_LevelStar) stars += star;
    return stars;
}

int chapterCleared(int index) {
    const int lastLevel = ChapterLastLevel(index - kFirstChapterAchievement);
    return GameApp::s_LevelOpen[lastLevel] == GameApp::kLevelCompleted ? 1 : 0;
}

int progress(const Group& group, int index) {
    switch (group.source) {
        case Source::kMoney:
            return GameApp::s_Money;
        case Source::kLevelMarks:
            return markedLevels(group.marks);
        case Source::kStars:
            return starTotal();
        case Source::kChapter:
            return chapterCleared(index);
        case Source::kCounter:
        case Source::kCombo:
            break;
    }
    return GameApp::s_AchieveNum[index];
}

}  // namespace

void AchieveAdd::Add(int code, int value, int level) {
    const Group* group = groupOf(code);
    if (!group) return;
    switch (group->source) {
        case Source::kCounter:
            addAll(*group);
            break;
        case Source::kLevelMarks:
            markLevel(*group, level);
            break;
        case Source::kCombo:
            raiseCombo(*group, value);
            break;
        case Source::kMoney:
        case Source::kStars:
        case Source::kChapter:
            break;  // live progress is read, never counted
    }
}

void AchieveAdd::add(int index) {
    if (!isAchievement(index)) return;
    if (GameApp::s_AchieveNum[index] < kNeed[index]) ++GameApp::s_AchieveNum[index];
}

int AchieveAdd::GetNumNow(int index) {
    const Group* group = groupOf(index);
    if (!group) return 0;
    if (GameApp::s_Achieve[index] != 0) return kNeed[index];
    return std::min(progress(*group, index), kNeed[index]);
}

int AchieveAdd::GetNumNeed(int index) {
    return isAchievement(index) ? kNeed[index] : 0;
}

int AchieveAdd::GetMedal(int index) {
    return isAchievement(index) ? kMedal[index] : 0;
}
