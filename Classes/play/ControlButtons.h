// The nine control buttons of a level, in button order: walk left, walk right, grenade, jump,
// weapon change, skill (off screen), skill or bomb, pause, and the skill gauge. Their touch areas
// (centre ± half-size, design coordinates) come from the gameplay number block; their pictures
// and how they show are here.
#pragma once

#include <iterator>

#include "app/GameNumbers.h"
#include "engine/base/Types.h"

constexpr int kControlButtons = 9;
constexpr int kButtonLeft = 0;
constexpr int kButtonRight = 1;
constexpr int kButtonGrenade = 2;
constexpr int kButtonJump = 3;
constexpr int kButtonChange = 4;  // the weapon-change sound
constexpr int kButtonSkill = 5;
constexpr int kButtonBombOrSkill = 6;
constexpr int kButtonPause = 7;
constexpr int kButtonGauge = 8;  // carries the skill gauge; touching it does nothing
// A placed button's normal picture is the controller's child with tag 20 + index, its pressed
// picture 40 + index; button 8's picture carries the gauge with tag 888.
constexpr int kButtonTag = 20;
constexpr int kButtonPressedTag = 40;
constexpr int kSkillGaugeTag = 888;
inline const eng::Vec2 kSkillGaugeAt(35.f, 33.f);  // the gauge's centre on button 8

struct ControlButtonLook {
    const char* picture;
    const char* pressed;
    // False: the picture is transparent and only takes the place of the HUD's artwork.
    bool shown;
};
inline constexpr ControlButtonLook kControlButtonLook[] = {
    {"tu4/zuo.png", "tu4/zuo2.png", false},
    {"tu4/you.png", "tu4/you2.png", false},
    {"tu4/gongji.png", "tu4/gongji2.png", false},
    {"tu4/tao.png", "tu4/tao2.png", false},
    {"tu4/huanqiang.png", "tu4/huanqiang2.png", true},
    {"tu4/skillbtn1.png", "tu4/skillbtn2.png", false},
    {"tu4/taodown.png", "tu4/tao2down.png", true},
    {"tu4/zhanting1.png", "tu4/zhanting1.png", false},
    {"tu4/an.png", "tu4/an.png", true},
};
static_assert(std::size(kControlButtonLook) == kControlButtons);

// The weapon-change button is not placed on the level: the weapon icons show the slot instead.
constexpr bool IsButtonPlaced(int button) {
    return button != kButtonChange;
}

inline eng::Vec2 ButtonCentre(int button) {
    return {GameNumberFloat(kNumButtonX + button), GameNumberFloat(kNumButtonY + button)};
}
inline eng::Size ButtonHalfSize(int button) {
    return {GameNumberFloat(kNumButtonHalfWidth + button),
            GameNumberFloat(kNumButtonHalfHeight + button)};
}
