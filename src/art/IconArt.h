#pragma once
// The interface's pictures: the icons beside the amounts and on the round buttons, and the looks
// of buttons and panels. Icons are bold, outlined and lit like the rest of the game's pictures so
// that they read at 22 to 48 units.
#include <cstdint>

#include "art/Canvas.h"

namespace tf::art {

enum class Icon : std::uint8_t {
    Gold,  // a coin
    Diamond,
    Attack,    // a sword and its spark
    Tap,       // a pointing hand over a coin: gold per tap
    Income,    // a stack of coins with an arrow up: gold per second
    Settings,  // a gear
    SoundOn,
    SoundOff,
    Rewards,  // a gift box
    Rebirth,  // a phoenix flame in a ring of arrows
    Advert,   // a play button on a screen
    Lock,
    Star,
    Close,
    Back,
    Check,
    Shop,   // a pouch of diamonds
    Stats,  // bars of a chart
    BookOfLife,
    FireGodPill,
    ScrollOfSins,
    HavensWrit,
    GoldMine,   // a pickaxe over a gold nugget
    Boss,       // a crowned skull
    Crown,      // the fifth pip of the monster row
    Pip,        // the other four
    Hand,       // the tutorial's pointer
    Objective,  // a banner on a pole
    Offline,    // an hourglass
    CoinBurst,  // the coins of a kill, flying out
    Count,
};

Pixels PaintIcon(Icon icon, int size);
// The game's own icon, size x size pixels: the picture a desktop's menu and a phone's home screen
// show for it, a tile with a transparent margin of 4 in 100.
Pixels PaintAppIcon(int size);

// A button's face in `color`, width x height pixels, `radius` of its corners in pixels: a raised,
// glossy plate with a darker lip. Bright, so that the game's grey tint dims it.
Pixels PaintButton(Color color, int width, int height, float radius);
// A panel's face: deep slate, lit from the top, with a fine light rim.
Pixels PaintPanel(Color color, int width, int height, float radius);

}  // namespace tf::art
