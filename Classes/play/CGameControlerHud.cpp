// The HUD the overlays draw: the control menu of "6.ccbi" with the health bar, the skill cut-in
// of "19.ccbi", and the band portraits in the HUD's socket.
#include <algorithm>
#include <string>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "overlays/ccbControlMenu.h"
#include "overlays/ccbSkillLayer.h"
#include "play/CGameControler.h"

namespace {

// Builds the HUD pieces first and reveals them later. AddControlMenu, AddSkillLayer and
// AddPortraits attach them to the controller under tags, with the skill layer, the portraits and
// their ring hidden. ShowControlMenu must come after them: it finds the portraits and the ring by
// tag, shows them and brings up the menu. An overlay that fails to load leaves its pointer null,
// which ShowControlMenu allows for.
const eng::Vec2 kPortraitPosition(71.f, 415.f);
const char* const kPortraitFolders[] = {"Animation/head/", "Animation/head2/", "Animation/head3/"};
const char* const kRingPrefix = "Animation/head/di";
constexpr int kRingFrames = 4;
constexpr float kRingFrameTime = 0.1f;
constexpr unsigned kRingRounds = 3;
constexpr float kRingPause = 5.f;

// The ring's light runs round three times, then rests, forever.
void RunRingLight(eng::Sprite* ring) {
    // The animation frames are cut to the size of the picture the ring already shows.
    eng::Size size = ring->getContentSize();
    eng::Animation* light = common::CreateAnimationFrame(
        kRingPrefix, kRingFrames, eng::Rect(0.f, 0.f, size.width, size.height), kRingFrameTime,
        false);
    // One round is 3 * 4 * 0.1 = 1.2 s of light and then 5 s of rest.
    auto* round =
        eng::Sequence::create({eng::Repeat::create(eng::Animate::create(light), kRingRounds),
                               eng::DelayTime::create(kRingPause)});
    ring->runAction(eng::RepeatForever::create(round));
}

}  // namespace

void CGameControler::AddControlMenu() {
    eng::TimelinePlayer* player = nullptr;
    m_pControlMenu = ccbControlMenu::ReadFromFile(&player);
    if (!m_pControlMenu) return;
    m_pControlMenu->setPosition(0.f, 0.f);
    m_pControlMenu->setAnimationManager(player, m_iLevel);
    addChild(m_pControlMenu, kControlMenuZ, kControlMenuTag);
}

void CGameControler::AddSkillLayer() {
    eng::TimelinePlayer* player = nullptr;
    m_pSkillLayer = ccbSkillLayer::ReadFromFile(&player);
    if (!m_pSkillLayer) return;
    m_pSkillLayer->setVisible(false);
    m_pSkillLayer->setPosition(0.f, 0.f);
    m_pSkillLayer->setAnimationManager(player, this);
    addChild(m_pSkillLayer, kSkillLayerZ, kSkillLayerTag);
}

void CGameControler::AddPortraits() {
    // A hero type outside 0 to 2 takes the nearest folder, so 5 uses the third. A new folder needs
    // the upper bound raised as well.
    std::string folder = kPortraitFolders[std::clamp(GameApp::s_HeroType, 0, 2)];
    for (int band = 0; band < kPortraitBands; ++band) {
        eng::Sprite* portrait = common::SpriteOrBlank(folder + std::to_string(band) + ".png");
        portrait->setPosition(kPortraitPosition);
        // Hidden until play starts: the socket they sit in slides in with the HUD.
        portrait->setVisible(false);
        // ShowBandPortrait finds the portraits by this tag, so the number in the file name has to
        // be the band that HealthBand returns.
        addChild(portrait, kPortraitZ, kPortraitTag + band);
    }
    eng::Sprite* ring = common::SpriteOrBlank(std::string(kRingPrefix) + "1.png");
    ring->setPosition(kPortraitPosition);
    ring->setVisible(false);
    RunRingLight(ring);
    addChild(ring, kPortraitZ + 1, kPortraitRingTag);
}

void CGameControler::ShowControlMenu() {
    // Full health: the first band's portrait, until the health check takes over.
    for (int band = 0; band < kPortraitBands; ++band) {
        if (eng::Node* portrait = getChildByTag(kPortraitTag + band))
            portrait->setVisible(band == 0);
    }
    if (eng::Node* ring = getChildByTag(kPortraitRingTag)) ring->setVisible(true);
    // The portraits and the ring do not depend on the menu, so they are shown even when it did not
    // load.
    if (!m_pControlMenu) return;
    m_pControlMenu->Appear();
    if (m_iLevelKind == kKindTutorial) m_pControlMenu->SetType(ccbControlMenu::kTypeKnife);
}

// Two choices pick one of four layouts: the level kind decides between the limit pair and the
// plain pair, and the weapon in hand decides within the pair.
int CGameControler::ControlMenuType(int levelKind, bool gunInHand) {
    if (IsLimitKind(levelKind))
        return gunInHand ? ccbControlMenu::kTypeGunLimit : ccbControlMenu::kTypeKnifeLimit;
    return gunInHand ? ccbControlMenu::kTypeGun : ccbControlMenu::kTypeKnife;
}
