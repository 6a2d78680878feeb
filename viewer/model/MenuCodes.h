// What a button-menu action hands back to the menu loop that ran it. The
// model's drawing commands are such actions, so the codes live here, below
// the menus. Any other value an action returns is a choice that the one-shot
// run of a menu (Menu::Run) hands on to its caller.
#pragma once

constexpr int ACTION_STAY = 0;    // stay in the menu as it is shown
constexpr int ACTION_SHOW = 254;  // show the menu's labels again and stay
// Leave the menu ("Atrás"). Running a menu for one choice also gives this
// when the menu was left ("Atrás" or Esc) instead of an entry chosen.
constexpr int ACTION_LEAVE = 255;
