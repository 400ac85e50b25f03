// Bringing monsters into the level: the escort waves, the pending spawns of the map as the hero
// comes near, the bosses' spawn-time set-up, and the monsters that bosses call in.
#include <stdlib.h>

#include <algorithm>
#include <cmath>

#include "app/CommonDraw.h"
#include "app/LevelTables.h"
#include "engine/base/Log.h"
#include "engine/scene/ProgressTimer.h"
#include "play/CGameControler.h"
#include "play/MapShapes.h"
#include "play/MonsterRules.h"
#include "play/MonsterTables.h"

namespace {

// Turns spawn requests into live monsters on the map. In escort levels MonsterFresh waits until
// the field and the pending list are empty, then lets AddEscortWave fill that list; in other
// levels the list is used as the level supplies it. SpawnPending walks the list, asks SpawnWaits
// whether an entry's moment has come, counts its delay down and hands it to SpawnFromEntry, which
// builds the monster and appends it to m_vecMonster. RunSummon takes a second route: it reads the
// request in m_iSummon and builds monsters directly, past the list and its limit on live monsters.
constexpr int kWaveRestFrames = 250;
constexpr int kWaveFirstDelay = 50;
constexpr int kWaveDelaySpread = 100;
// Waves announced per chapter (chapters 0-4); later chapters announce none.
constexpr int kChapterWaves[] = {3, 0, 3, 4, 3};
constexpr float kSpawnReachY = 300.f;
// A repeating spawn waits while this many monsters are alive, so that a hero who stands still
// is not buried under an endless stream; the map's one-off spawns are bounded by the map.
constexpr int kMaxLiveMonsters = 20;
constexpr float kScreenInset = 50.f;
constexpr float kEscortOffMap = 40.f;
constexpr int kRepeatUnit = 50;  // frames per unit of the repeat pauses
constexpr float kBossScreens = 1.4f;
constexpr float kRockSinkSpeed = -1.5f;
// Summons: value 5 drops rocks near the end of the map; any other value v calls kind v - 1.
constexpr int kSummonRocks = 5;
constexpr int kSummonRockBase = 3;
constexpr int kSummonRockSpread = 3;
constexpr float kSummonRockY = 480.f;
constexpr int kSummonRockXSpread = 400;
constexpr float kSummonRockInset = 600.f;
constexpr float kSummonCoverX = 185.f;
constexpr float kSummonCoverY = 370.f;
constexpr int kAircraftTimers[6] = {100, 400, 300, 0, 0, 50};
constexpr int kAircraftHoverSpread = 200;

const char* const kRockCoverFrames = "Animation/rock/c";
constexpr int kRockCoverFrameCount = 4;
constexpr float kFrameDelay = 0.1f;

const char* const kBoss2Parts[3] = {"jsboss2_du", "jsboss2_zhu", "jsboss2_hou"};
constexpr int kPartTween = 60;
constexpr float kShadowLift = 170.f;
constexpr float kShadowNearX = 20.f;
constexpr float kShadowFarX = -720.f;
constexpr uint8_t kShadowOpacity = 128;
constexpr float kShadowScale = 0.8f;

// Fills bossTimer from index 0 and leaves the entries after the list untouched. The list must not
// be longer than bossTimer, as nothing checks it.
void SetTimers(MonsterInfomation* m, std::initializer_list<int> values) {
    int i = 0;
    for (int v : values) m->bossTimer[i++] = v;
}

}  // namespace

bool CGameControler::AnyMonsterActive() const {
    return std::any_of(m_vecMonster.begin(), m_vecMonster.end(),
                       [](const MonsterInfomation* m) { return m->active; });
}

// Works as a small state machine. While m_iWave differs from m_iLastWave a wave is still to be
// added; once they are equal and the field is empty, that wave has been beaten. With wave 1
// beaten, m_iWave becomes 2 and the countdown 250; 250 calls count it down, and the next one adds
// wave 2 and sets m_iLastWave to 2.
void CGameControler::MonsterFresh() {
    if (m_iLevelKind != kKindEscort) return;
    // Monsters still pending count as well as live ones, so a wave whose last members are waiting
    // out their delay is not taken for beaten.
    if (!m_pFront->GetMonsterObjects().empty() || AnyMonsterActive()) return;
    if (m_iWaveCountdown > 0) {
        --m_iWaveCountdown;
        return;
    }
    if (m_iWave == m_iLastWave) {
        ++m_iWave;
        m_iWaveCountdown = kWaveRestFrames;
        return;
    }
    AddEscortWave();
    m_iLastWave = m_iWave;
    int chapter = LevelChapter(m_iLevel);
    // The size test comes first because chapters past the table have no entry to read. Chapter 2,
    // for example, announces waves up to 3, and wave 4 starts without a banner.
    bool announced = chapter < int(std::size(kChapterWaves)) && m_iWave <= kChapterWaves[chapter];
    if (announced) ShowWave(m_iWave);
}

// Puts the monsters of wave m_iWave on the pending list; SpawnPending brings them in later. A wave
// number without matching entries adds nothing, and MonsterFresh then moves on to the next number.
void CGameControler::AddEscortWave() {
    int delay = 0;
    for (const eng::Value& value : m_pFront->GetSpawnArray()) {
        const eng::ValueMap& p = value.asValueMap();
        if (MapInt(p, "wave") != m_iWave) continue;
        int kind = EscortKind(MapInt(p, "id"));
        if (!IsMonsterKind(kind)) {
            eng::log("escort wave %d: id %d gives no monster kind (%d); skipped", m_iWave,
                     MapInt(p, "id"), kind);
            continue;
        }
        for (int n = MapInt(p, "num"); n > 0; --n) {
            MonsterObject spawn;
            spawn.type = kind;
            spawn.y = MapFloat(p, "y");
            // In escort levels range carries the side of entry instead of a scatter width:
            // SpawnFromEntry reads nonzero as the right end of the map and 0 as the left.
            spawn.range = MapInt(p, "toward");
            // The delay is a running sum over the whole wave, because SpawnPending counts the
            // entries down side by side. Steps are 50 to 149 frames: with random parts 10 and 70
            // the first monster waits 60 frames and the second 180.
            delay += kWaveFirstDelay + int(lrand48() % kWaveDelaySpread);
            spawn.delay = delay;
            m_pFront->GetMonsterObjects().push_back(spawn);
        }
    }
}

// An entry passes three gates in order: its place and section, its delay, then the limits on
// spawning. The delay therefore stands still while SpawnWaits holds the entry back. An entry with
// delay 2 uses two calls to count down and can spawn on the third.
void CGameControler::SpawnPending() {
    std::vector<MonsterObject>& pending = m_pFront->GetMonsterObjects();
    bool spawned = false;  // one spawn per frame; the other entries still count down
    long alive = std::count_if(m_vecMonster.begin(), m_vecMonster.end(),
                               [](const MonsterInfomation* m) { return m->active; });
    bool crowded = alive >= kMaxLiveMonsters;
    for (size_t i = 0; i < pending.size(); ++i) {
        MonsterObject& entry = pending[i];
        if (SpawnWaits(entry)) continue;
        if (entry.delay >= 1) {
            --entry.delay;
            continue;
        }
        // An entry held back here keeps its delay of 0 and tries again on the next call. The limit
        // on live monsters applies to entries with a nonzero count; a count of 0 marks a last or
        // single spawn, which goes through even when crowded.
        if (spawned || (crowded && entry.count != 0)) continue;
        spawned = true;
        SpawnFromEntry(entry);
        // A positive count gives one spawn more than its number: count 2 spawns and drops to 1,
        // spawns and drops to 0, then spawns once more and is erased. A negative count is not
        // lowered, so that entry stays on the list.
        if (entry.count != 0) {
            NextSpawnOf(entry);
            continue;
        }
        pending.erase(pending.begin() + long(i));
        // Steps back so that the entry which moved into the gap is not skipped. At index 0 the
        // unsigned value wraps round, and the loop's increment brings it back to 0.
        --i;
    }
}

// Tells whether an entry must hold still for now. Escort levels skip the position test, since
// their monsters enter from beyond the map's ends and not at entry.x.
bool CGameControler::SpawnWaits(MonsterObject& entry) const {
    // The map x of the screen's left edge: a hero at 1500 on the map and 400 on the screen gives
    // 1100.
    float left = m_fHeroX - m_fHeroScreenX;
    if (m_iLevelKind != kKindEscort) {
        bool onScreen = entry.x >= left && entry.x <= left + eng::kDesignWidth;
        if (!onScreen || std::fabs(entry.y - m_fHeroY) > kSpawnReachY) return true;
    }
    if (IsBossKind(entry.type)) {
        // A boss waits until the right edge of the screen is within 0.4 screen of the map's end.
        // On a map of 10 screens the left edge must have reached 8.6 screens.
        if (left < (float(m_iMapScreens) - kBossScreens) * eng::kDesignWidth) return true;
        if (m_iLevel == kBoss6Level && entry.type == kBoss6) {
            eng::TileMap* map = m_pFront->GetTileMap();
            float top = map->getMapSize().height * map->getTileSize().height;
            // On this level the hero must also have climbed to within one screen height of the
            // map's top.
            if (m_fHeroY < top - eng::kDesignHeight) return true;
        }
    }
    return entry.section != m_iSpawnSection;
}

// Sets the pause before a repeating entry spawns again. In escort levels the delay stays at the 0
// it had reached, so a repeat may follow on the next call.
void CGameControler::NextSpawnOf(MonsterObject& entry) const {
    if (entry.count > 0) --entry.count;
    if (m_iLevelKind == kKindEscort) return;
    if (entry.respawnMax == 0) {
        // Taking equal or reversed limits as a fixed pause also keeps the modulo below from
        // dividing by zero.
        entry.delay = 0;
    } else if (entry.respawnMax <= entry.respawnMin) {
        entry.delay = entry.respawnMin * kRepeatUnit;
    } else {
        int spread = entry.respawnMax - entry.respawnMin;
        // The upper limit itself is not reached: with 2 and 5 the pause is 2, 3 or 4 units, thus
        // 100, 150 or 200 frames.
        entry.delay = (entry.respawnMin + int(lrand48() % spread)) * kRepeatUnit;
    }
}

// Builds one monster from an entry and leaves the entry itself unchanged; its count and delay are
// SpawnPending's business. The monster joins m_vecMonster last, fully set up.
void CGameControler::SpawnFromEntry(const MonsterObject& entry) {
    float x = entry.x;
    if (m_iLevelKind == kKindEscort) {
        x = entry.range != 0 ? float(m_iMapScreens) * eng::kDesignWidth + kEscortOffMap
                             : -kEscortOffMap;
    } else {
        // Scatters the monster around the entry's x: a range of 100 gives an offset from -50 to
        // 49.
        if (entry.range > 0) x += float(int(lrand48() % entry.range) - entry.range / 2);
        float left = m_fHeroX - m_fHeroScreenX;
        // The scatter could push a monster past the edge of the screen, so x is held at least 50
        // points inside it.
        x = std::clamp(x, left + kScreenInset, left + eng::kDesignWidth - kScreenInset);
    }
    MonsterInfomation* m = NewMonster(entry.type, x, entry.y);
    m->appearDelay = kMonsterAppearDelay[m->type];
    m->secondLife = kMonsterSecondLife[m->type];
    // The bar must exist before HideInRock runs, which hides it. Bosses get no bar overhead;
    // SetUpBoss adds the boss bar for them.
    if (!IsBossKind(m->type)) AddHealthBar(m);
    if (IsBossKind(m->type)) SetUpBoss(m);
    if (m->type == kRockAmbusher) {
        m->vy = kRockSinkSpeed;
        HideInRock(m, x - entry.dropHeight / 2, entry.y - entry.dropHeight);
    } else {
        ShowMonster(m, true);
    }
    m_vecMonster.push_back(m);
}

// The kind indexes the monster tables unchecked, so it must be a valid one; AddEscortWave and
// RunSummon test theirs first. The new monster is not yet in m_vecMonster, and the caller has to
// add it.
MonsterInfomation* CGameControler::NewMonster(int kind, float x, float y) {
    auto* m = new MonsterInfomation();
    m->type = kind;
    m->x = m->homeX = x;
    m->y = m->homeY = y;
    m->halfWidth = kMonsterHalfWidth[kind];
    m->height = kMonsterHeight[kind];
    m->hp = m->hpMax = kMonsterHp[kind];
    m->anim = kMonsterStartAnim[kind];
    m->attackTimer = 0;
    return m;
}

// Reads the monster's position and height, so both must be final before the call. A missing
// picture leaves the bar pointers unset and the monster comes in all the same.
void CGameControler::AddHealthBar(MonsterInfomation* m) {
    eng::Sprite* back = eng::Sprite::create("Monster/xue1.png");
    if (!back) return;
    back->setPosition(m->x, m->y + m->height + kBarLift);
    back->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pFront->GetTileMap()->addChild(back, kMonsterMapZ);
    m->pBarBack = back;
    eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::create("Monster/xue2.png"));
    if (!bar) return;
    bar->setAnchorPoint(eng::Vec2(0.f, 0.f));
    bar->setMidpoint(eng::Vec2(0.f, 0.5f));
    bar->setBarChangeRate(eng::Vec2(1.f, 0.f));
    bar->setPercentage(eng::ProgressTimer::kMaxPercentage);
    // The filling hangs on the back picture, so it moves and hides together with it.
    back->addChild(bar);
    m->pBar = bar;
}

// Stands in for ShowMonster at spawn time: the monster gets a rock picture and no armature yet,
// which is why finderNearstMonster passes over it.
void CGameControler::HideInRock(MonsterInfomation* m, float coverX, float coverY) {
    m->hidden = true;
    // Inside the rock there is no one to show a bar for; the bar's rule takes over on landing.
    if (m->pBarBack) m->pBarBack->setVisible(false);
    std::string first = std::string(kRockCoverFrames) + "1.png";
    eng::Sprite* cover = common::CreateAnimation(
        first.c_str(), eng::Vec2(coverX, coverY), eng::Vec2(0.5f, 0.5f), kRockCoverFrames,
        kRockCoverFrameCount, eng::Rect(0.f, 0.f, 121.f, 56.f), true, false, kFrameDelay, nullptr);
    m_pFront->GetTileMap()->addChild(cover, kRockMapZ);
    m->pRockCover = cover;
}

// Creates the armature and turns it towards the hero. On failure it returns before pArmature is
// touched, and the callers still add the monster to the level.
void CGameControler::ShowMonster(MonsterInfomation* m, bool startAnimation) {
    if (!m_pHeroHolder->CreateMonster(m)) {
        if (IsBossKind(m->type))
            eng::log("boss kind %d has no armature; it fights unseen", m->type);
        return;
    }
    if (startAnimation) PlayMonsterAnim(m, m->anim, kMonsterAnimFrames[m->type], true);
    // Changes dir only for a monster to the right of the hero; otherwise the value set earlier
    // stands, such as the -1 from RunSummon.
    if (m->x > m_fHeroX) m->dir = -1;
    m->pArmature->setScaleX(float(m->dir));
}

// Gives a boss its starting timers, parts and limits. It uses the position NewMonster stored, so
// it must run after x has been settled.
void CGameControler::SetUpBoss(MonsterInfomation* m) {
    AddBossBar();
    switch (m->type) {
        case 5:
            SetTimers(m, {200, 200, 1});
            break;
        case 8:
            m_fLimitX = m->x - 10.f;
            m->bossPhase = 0;
            SetTimers(m, {100, 110, 120, 510, 500, 490});
            AddBoss2Markers();
            // This boss's health lies in its parts, each starting with the full hpMax, while hp
            // itself is just 1. OutOfHealth looks at both.
            m->hp = 1;
            for (int i = 0; i < MonsterInfomation::kParts; ++i) {
                // Set before the armature is tried, so a part whose armature is missing still has
                // its health.
                m->partHp[i] = m->hpMax;
                eng::Armature* part = eng::Armature::create(kBoss2Parts[i]);
                if (!part) continue;
                part->setPosition(m->x, m->y);
                part->getAnimation()->playByIndex(0, eng::ArmatureAnimation::kAsAuthored,
                                                  kPartTween, 1);
                GetHero()->SetMonster(part);
                m->pPart[i] = part;
            }
            break;
        case 12:
            m->damageable = false;
            // Slot 3 starts at 3, 4 or 5, and slot 5 keeps the spawn height instead of a time.
            SetTimers(m, {5000, 200, 0, 3 + int(lrand48() % 3), 0, int(m->y)});
            break;
        case 13:
            SetTimers(m, {400, 270, 100, 100, 0, 0});
            break;
        case kBoss5:
            m_fLimitX = m->x - 195.f;
            SetTimers(m, {0, 400, 200, 0, 11000, 100});
            break;
        case kBoss6:
            SetTimers(m, {1000, 200, 800, 2500, 0, 0});
            for (int i = 0; i < 2; ++i) {
                eng::Armature* shadow = eng::Armature::create("jsboss6");
                if (!shadow) continue;
                shadow->setPosition(m->x + (i == 0 ? kShadowNearX : kShadowFarX),
                                    m->y + kShadowLift);
                shadow->setOpacity(kShadowOpacity);
                shadow->setScale(kShadowScale, kShadowScale);
                // Must follow setScale, which would overwrite the mirrored x scale.
                if (i == 1) shadow->setScaleX(-kShadowScale);
                shadow->setVisible(false);
                GetHero()->SetMonster(shadow);
                m->pPart[i] = shadow;
            }
            break;
        default:
            break;
    }
}

// Carries out one call for help. The request is cleared before anything else, so it runs once even
// if it turns out to name no kind.
void CGameControler::RunSummon() {
    int summon = m_iSummon;
    if (summon == 0) return;
    m_iSummon = 0;
    if (summon == kSummonRocks) {
        int rocks = kSummonRockBase + int(lrand48() % kSummonRockSpread);
        for (int i = 0; i < rocks; ++i) {
            // Places 3 to 5 rocks between 600 and 201 points before the map's right end.
            float x = float(lrand48() % kSummonRockXSpread) +
                      float(m_iMapScreens) * eng::kDesignWidth - kSummonRockInset;
            MonsterInfomation* m = NewMonster(kRockAmbusher, x, kSummonRockY);
            m->vy = kRockSinkSpeed;
            HideInRock(m, x - kSummonCoverX, kSummonRockY - kSummonCoverY);
            m_vecMonster.push_back(m);
        }
        return;
    }
    // A request of 1 calls kind 0. Since 5 means rocks, kind 4 cannot be called this way.
    int kind = summon - 1;
    if (!IsMonsterKind(kind)) {
        eng::log("summon %d names no monster kind; ignored", summon);
        return;
    }
    MonsterInfomation* m = NewMonster(kind, float(m_iSummonX), float(m_iSummonY));
    if (kind == kAircraft) {
        // Must be set before AddHealthBar, which places the bar by the height.
        m->height = 0.f;
        for (int i = 0; i < 6; ++i) m->bossTimer[i] = kAircraftTimers[i];
        m->bossTimer[6] = int(lrand48() % kAircraftHoverSpread);
    }
    m->dir = -1;  // facing left
    AddHealthBar(m);
    ShowMonster(m, kind != kAircraft);
    m_vecMonster.push_back(m);
}
