// Pictures of the nine control buttons of a level and their pressed forms, in button order:
// walk left, walk right, grenade, jump, weapon change, skill, skill when full, pause, skill gauge.
#pragma once

constexpr int kControlButtons = 9;

inline constexpr const char* kButtonPicture[kControlButtons] = {
    "tu4/zuo.png",       "tu4/you.png",     "tu4/gongji.png",    "tu4/tao.png", "tu4/huanqiang.png",
    "tu4/skillbtn1.png", "tu4/taodown.png", "tu4/zhanting1.png", "tu4/an.png"};
inline constexpr const char* kButtonPressedPicture[kControlButtons] = {
    "tu4/zuo2.png",     "tu4/you2.png",       "tu4/gongji2.png",
    "tu4/tao2.png",     "tu4/huanqiang2.png", "tu4/skillbtn2.png",
    "tu4/tao2down.png", "tu4/zhanting1.png",  "tu4/an.png"};
