// The three heroes' skills on the map, stage by stage on one-shot callbacks while the frame timer
// stands still: the thunder (a fire column and lightning on every target), the plant (vines that
// seize every target) and the bot (a full-screen strike). Each ends in 3100 damage to every
// target and the common end.
#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "play/CGameControler.h"
#include "play/MonsterTables.h"
#include "play/SkillFigures.h"

namespace {

constexpr int kShakeFrames = 150;
const char* const kStartSound = "MS4/skillstart.mp3";
const char* const kContinueSound = "MS4/skillcontinue.mp3";
constexpr float kFrameDelay = 0.1f;
constexpr float kFastFrameDelay = 0.05f;
constexpr int kGroundZ = 3;
constexpr int kEffectZ = 4;
// Shared by the thunder and plant pictures of the hero, so that both stand on the same point of
// the map.
const eng::Vec2 kPoseAnchor(0.55f, 0.15f);

// Thunder.
const eng::Rect kColumnRect(0.f, 0.f, 319.f, 548.f);
const eng::Rect kThunderPoseRect(0.f, 0.f, 110.f, 128.f);
const eng::Rect kBoltRect(0.f, 0.f, 182.f, 480.f);
constexpr int kBoltFrames = 3;
constexpr int kHitTween = 10;

// Plant.
const eng::Rect kGroundRect(0.f, 0.f, 232.f, 266.f);
const eng::Rect kVinesRect(0.f, 0.f, 194.f, 480.f);
const eng::Rect kPlantPoseRect(0.f, 0.f, 101.f, 118.f);
const eng::Rect kVineEndRect(0.f, 0.f, 126.f, 206.f);
constexpr int kVineFrames = 9;
constexpr float kVineScale = 0.7f;
constexpr float kVineEndScale = 1.4f;
// Lifts a closing vine above the monster, whose z order it shared while growing.
constexpr int kVineEndLift = 2;

// Bot.
constexpr int kBotStrikeAnim = 20;  // armature index; as the hero's animation number, 21
constexpr int kBotStrikeFrames = 40;
const eng::Rect kStrikeRect(0.f, 0.f, 800.f, 480.f);
constexpr int kStrikeFrames = 10;

// heroType must be a valid index into kSkillFigures, as it is not checked here; the stages pass
// the fixed hero constants.
const SkillFigures& Figures(int heroType) {
    return kSkillFigures[heroType];
}

// The bosses whose pose the lightning leaves alone.
bool KeepsPoseUnderLightning(int kind) {
    return kind == kBoss1 || kind == kBoss2 || kind == kBoss3;
}

void PlayBotStrike(eng::Armature* hero) {
    hero->getAnimation()->playByIndex(kBotStrikeAnim, 0, kBotStrikeFrames, 0);
}

}  // namespace

// Puts a picture on the front tile map at the hero's map position of this moment; it does not
// follow him later. The caller keeps the returned sprite and has to remove it when its stage ends.
eng::Sprite* CGameControler::AddSkillPicture(const char* first, const eng::Vec2& anchor,
                                             int zOrder) {
    eng::Sprite* picture = common::SpriteOrBlank(first);
    picture->setAnchorPoint(anchor);
    picture->setPosition(m_fHeroX, m_fHeroY);
    m_pFront->GetTileMap()->addChild(picture, zOrder);
    return picture;
}

// Thunder (hero type 0).

void CGameControler::StartThunder() {
    // The thunder runs through four functions, each booking the next after its own entry of
    // stageDelay: start, second, third and over. SkillCheck starts it, and m_bSkillReleased stays
    // set until SkillEnd at the far end of the chain, so a break in the chain would leave the
    // skill unfinished.
    GameApp::AudioPlayEffect(kStartSound);
    m_pSkillEffect =
        AddSkillPicture("Animation/skill/1/huo/a1.png", eng::Vec2(0.45f, 0.1f), kEffectZ);
    common::RunNewAnimation(m_pSkillEffect, "Animation/skill/1/huo/a", 2, kColumnRect, false, false,
                            kFrameDelay, nullptr);
    scheduleOnce([this](float dt) { SkillThunderSecond(dt); }, Figures(kFirstHero).stageDelay[0],
                 "SkillThunderSecond");
}

void CGameControler::SkillThunderSecond(float /*dt*/) {
    m_iShakeFrames = kShakeFrames;
    GameApp::AudioPlayEffect(kContinueSound);
    // The opening frames are stopped first, or two animations would be changing the same sprite.
    m_pSkillEffect->stopAllActions();
    common::RunNewAnimation(m_pSkillEffect, "Animation/skill/1/huo/", 3, kColumnRect, true, false,
                            kFrameDelay, nullptr);
    m_pSkillPose = AddSkillPicture("Animation/skill/1/ren1.png", kPoseAnchor, kEffectZ);
    // Turns the drawn figure the way the hero is facing.
    m_pSkillPose->setScaleX(m_fFacing);
    common::RunNewAnimation(m_pSkillPose, "Animation/skill/1/ren", 4, kThunderPoseRect, false,
                            false, kFrameDelay, nullptr);
    // The release paused the action, so the monsters have to run again before ThunderStrikes gives
    // them their hit animations.
    GetHero()->ResumeMonster();
    // While this list exists SkillReleaseRefused also turns down a new release; SkillThunderOver
    // drops it.
    m_pLightnings = std::make_unique<std::vector<eng::Node*>>();
    // IsSkillTarget has already made sure of the armature, which ThunderStrikes uses without
    // asking again.
    for (MonsterInfomation* m : m_vecMonster)
        if (IsSkillTarget(m)) ThunderStrikes(m);
    scheduleOnce([this](float dt) { SkillThunderThird(dt); }, Figures(kFirstHero).stageDelay[1],
                 "SkillThunderThird");
}

// Gives one target its bolt and, where it has one, its hit pose. The damage comes later, for all
// targets together, in SkillThunderOver. A monster whose armature has no parent gets neither bolt
// nor pose here.
void CGameControler::ThunderStrikes(MonsterInfomation* m) {
    eng::Node* parent = m->pArmature->getParent();
    if (!parent) return;
    // Anchored at the middle of its lower edge, the bolt stands on the monster's position and
    // reaches 480 upwards.
    eng::Sprite* bolt = common::CreateAnimation(
        "Animation/skill/1/dian1.png", eng::Vec2(m->x, m->y), eng::Vec2(0.5f, 0.f),
        "Animation/skill/1/dian", kBoltFrames, kBoltRect, true, false, kFrameDelay, nullptr);
    parent->addChild(bolt, m->pArmature->getZOrder());
    // The list only points at the bolt, which belongs to the parent node; SkillThunderOver uses it
    // to take the bolts down.
    m_pLightnings->push_back(bolt);
    // The kind is checked before it serves as an index into kMonsterHitAnim below.
    if (!IsMonsterKind(m->type) || KeepsPoseUnderLightning(m->type)) return;
    int anim = m->enraged ? kEnragedHitAnim : kMonsterHitAnim[m->type];
    // An entry below 1 means there is no hit animation to play, and the monster keeps its present
    // pose under the bolt.
    if (anim < 1) return;
    // The monster's own record of its animation is kept in step with what the armature plays.
    m->anim = anim;
    m->pArmature->getAnimation()->playByIndex(anim, 0, kHitTween, 1);
}

void CGameControler::SkillThunderThird(float /*dt*/) {
    m_pSkillPose->stopAllActions();
    common::RunNewAnimation(m_pSkillPose, "Animation/skill/1/", 2, kThunderPoseRect, true, false,
                            kFrameDelay, nullptr);
    scheduleOnce([this](float dt) { SkillThunderOver(dt); }, Figures(kFirstHero).stageDelay[2],
                 "SkillThunderOver");
}

void CGameControler::SkillThunderOver(float /*dt*/) {
    // A local copy, because the member is cleared below while the column still plays its closing
    // frames. The callback then removes the sprite by this copy.
    eng::Sprite* column = m_pSkillEffect;
    column->stopAllActions();
    common::RunNewAnimation(column, "Animation/skill/1/huo/b", 3, kColumnRect, false, false,
                            kFrameDelay, [column] { column->removeFromParent(true); });
    m_pSkillEffect = nullptr;
    SkillRopeReset();
    eng::Node* pose = m_pSkillPose;
    common::RemoveNode(pose);
    m_pSkillPose = nullptr;
    // The bolts go and the list is dropped before the damage, since a kill may change the monsters
    // and what stands on the map.
    for (eng::Node* bolt : *m_pLightnings) bolt->removeFromParent(true);
    m_pLightnings.reset();
    SkillTargetsTakeDamage(Figures(kFirstHero).damageHow);
    // Last, because it clears the skill flags, resumes the hero and monsters and builds the new
    // gauge; the damage has to be done by then.
    SkillEnd();
}

// Plant (hero type 1).

void CGameControler::StartPlant() {
    // The plant has three stages and so two delays: the ground picture grows for 9 frames of 0.05
    // s, 0.45 s in all, the second stage seizes the targets, and the third deals the damage.
    GameApp::AudioPlayEffect(kStartSound);
    m_pSkillGround = AddSkillPicture("Animation/skill/2/b1.png", eng::Vec2(0.5f, 0.2f), kGroundZ);
    common::RunNewAnimation(m_pSkillGround, "Animation/skill/2/b", kVineFrames, kGroundRect, false,
                            false, kFastFrameDelay, nullptr);
    scheduleOnce([this](float dt) { SkillPlantSecond(dt); }, Figures(kSecondHero).stageDelay[0],
                 "SkillPlantSecond");
}

void CGameControler::SkillPlantSecond(float /*dt*/) {
    m_iShakeFrames = kShakeFrames;
    GameApp::AudioPlayEffect(kContinueSound);
    m_pSkillGround->stopAllActions();
    common::RunNewAnimation(m_pSkillGround, "Animation/skill/2/c", 5, kGroundRect, true, false,
                            kFrameDelay, nullptr);
    m_pSkillEffect = AddSkillPicture("Animation/skill/2/a1.png", eng::Vec2(0.5f, 0.05f), kEffectZ);
    common::RunNewAnimation(m_pSkillEffect, "Animation/skill/2/a", 3, kVinesRect, true, false,
                            kFrameDelay, nullptr);
    m_pSkillPose = AddSkillPicture("Animation/skill/2/ren1.png", kPoseAnchor, kEffectZ);
    m_pSkillPose->setScaleX(m_fFacing);
    common::RunNewAnimation(m_pSkillPose, "Animation/skill/2/ren", 2, kPlantPoseRect, false, true,
                            kFrameDelay, nullptr);
    for (MonsterInfomation* m : m_vecMonster)
        if (IsSkillTarget(m)) PlantSeizes(m);
    scheduleOnce([this](float dt) { SkillPlantThird(dt); }, Figures(kSecondHero).stageDelay[1],
                 "SkillPlantThird");
}

void CGameControler::PlantSeizes(MonsterInfomation* m) {
    // The monster is held in its present pose until SkillEnd resumes the action. This comes before
    // the parent check, so a target that can get no vine is still held.
    m->pArmature->getAnimation()->pause();
    eng::Node* parent = m->pArmature->getParent();
    if (!parent) return;
    eng::Sprite* vine = common::SpriteOrBlank("Animation/skill/2/b1.png");
    vine->setAnchorPoint(eng::Vec2(0.5f, 0.2f));
    vine->setPosition(m->x, m->y);
    vine->setScale(kVineScale);
    parent->addChild(vine, m->pArmature->getZOrder());
    // The vine grows for 9 frames of 0.1 s, 0.9 s, and then closes in SkillPlantCallback for 9 of
    // 0.05 s, 0.45 s. It is in no member or list: the two callbacks carry it along and the last
    // one removes it.
    common::RunNewAnimation(vine, "Animation/skill/2/b", kVineFrames, kGroundRect, false, false,
                            kFrameDelay, [this, vine] { SkillPlantCallback(vine); });
}

void CGameControler::SkillPlantCallback(eng::Node* node) {
    // The vine has grown (its growth was its only action): it closes round the monster.
    auto* vine = dynamic_cast<eng::Sprite*>(node);
    // The parameter is a plain node, while the animation below needs a sprite.
    if (!vine) return;
    vine->setScale(kVineEndScale);
    if (eng::Node* parent = vine->getParent())
        parent->reorderChild(vine, vine->getZOrder() + kVineEndLift);
    common::RunNewAnimation(vine, "Animation/skill/2/d", kVineFrames, kVineEndRect, false, false,
                            kFastFrameDelay, [vine] { vine->removeFromParent(true); });
}

void CGameControler::SkillPlantThird(float /*dt*/) {
    SkillRopeReset();
    // Walks over the addresses of the three members, so that each can be cleared as well as
    // removed and the next release starts with none left over. The vines on the monsters are not
    // among them, as they remove themselves.
    for (eng::Sprite** picture : {&m_pSkillGround, &m_pSkillEffect, &m_pSkillPose}) {
        eng::Node* node = *picture;
        common::RemoveNode(node);
        *picture = nullptr;
    }
    SkillTargetsTakeDamage(Figures(kSecondHero).damageHow);
    SkillEnd();
}

// Bot (hero type 2).

void CGameControler::StartBot() {
    // A paused armature would only show the strike's first pose.
    GetHero()->ResumeHero();
    // The bot has no drawn figure of its own on the map: the hero's armature plays the strike,
    // which is why ShillBotOver has one picture to remove and no pose.
    PlayBotStrike(GetHero()->GetArmature());
    scheduleOnce([this](float dt) { SkillBotSecond(dt); }, Figures(kBotHero).stageDelay[0],
                 "SkillBotSecond");
}

void CGameControler::SkillBotSecond(float /*dt*/) {
    m_iShakeFrames = kShakeFrames;
    // The hero counts his animations one higher than the armature, so index 20 is action 21. The
    // strike is played again after SetAction, from its beginning, with the strike's own frame
    // setting.
    GetHero()->SetAction(kBotStrikeAnim + 1);
    PlayBotStrike(GetHero()->GetArmature());
    m_pSkillGround = AddSkillPicture("Animation/skill/4/1.png", eng::Vec2(0.5f, 0.2f), kEffectZ);
    // AddSkillPicture places by the hero, but this picture fills the screen and has to be centred
    // on it. With a design width of 800, a hero at map x 2200 and screen x 600 gives 2200 - 600 +
    // 400 = 2000, the middle of the view.
    m_pSkillGround->setPositionX(m_fHeroX - m_fHeroScreenX + eng::kDesignWidth / 2);
    common::RunNewAnimation(m_pSkillGround, "Animation/skill/4/", kStrikeFrames, kStrikeRect, false,
                            false, kFrameDelay, nullptr);
    scheduleOnce([this](float dt) { ShillBotOver(dt); }, Figures(kBotHero).stageDelay[1],
                 "ShillBotOver");
}

// Ends the bot's skill in the same order as the other two: rope back, picture away, damage to the
// targets, then SkillEnd. The strike picture is kept in m_pSkillGround, the member the plant uses
// for its ground, so it must be cleared here.
void CGameControler::ShillBotOver(float /*dt*/) {
    SkillRopeReset();
    eng::Node* strike = m_pSkillGround;
    common::RemoveNode(strike);
    m_pSkillGround = nullptr;
    SkillTargetsTakeDamage(Figures(kBotHero).damageHow);
    SkillEnd();
}
