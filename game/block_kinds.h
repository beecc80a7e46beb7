// Every kind of block: its name, how a text level writes it, what a hit does to it, what it
// is worth, and where the help pages show it. A block's kind is the animation its sprite
// shows in the block type of the game's sprite file, and the code a level file stores for
// its cell. The rules of the game, the data generator that draws the blocks and the help
// pages, and the tools all read the kinds from this one table.
#pragma once

#include <cstdint>

#include "audio/sound.h"
#include "gamemode/sprite_ids.h"

// The kinds the code names. Kinds come in runs: the first of a run is named, and the run's
// length is said beside it.
enum BlockKindCode {
    BLOCK_EMPTY = 0,
    BLOCK_HARD = 1,                  // indestructible
    BLOCK_TWO_STAGE = 2,
    BLOCK_PLAIN = 3,                 // ten colours, 3 to 12
    BLOCK_MULTI_HIT = 13,            // five hits: each steps one kind up, to 17
    BLOCK_LAST_STAGE = 17,           // one hit left
    BLOCK_GLASS = 18,                // counted as it is hit
    BLOCK_HARD_SHINING = 20,         // an indestructible block that was just hit
    BLOCK_STEEL_LAST_STAGE = 21,     // one hit left, in steel
    BLOCK_STEEL_VANISHING = 22,      // no hit makes it: only a level can hold it
    BLOCK_TWO_STAGE_VANISHING = 24,
    BLOCK_MULTI_BALL = 25,           // holds two captive balls
    BLOCK_AUTO_PAD = 26,             // the power-up blocks, 26 to 31 and 90 to 92
    BLOCK_FAST_BALL = 27,
    BLOCK_SLOW_BALL = 28,
    BLOCK_SUPER_PAD = 29,
    BLOCK_MINI_PAD = 30,
    BLOCK_TWIN_PADS = 31,
    BLOCK_PATTERNED = 32,            // 32 to 89, and 112
    BLOCK_TALTRIX = 90,
    BLOCK_VEXA_SHOTS = 91,
    BLOCK_STICKY_PAD = 92,
    BLOCK_ARROW_UP = 95,             // arrows: up, down, left, right
    BLOCK_ARROW_DOWN = 96,
    BLOCK_ARROW_LEFT = 97,
    BLOCK_ARROW_RIGHT = 98,
    BLOCK_EXPLOSION = 99,            // the overlay drawn over an exploding cell, never a block
    BLOCK_ATOM = 100,                // twelve atoms, 100 to 111: atom n hunts kind n - 99
    BLOCK_ATOM_LAST = 111,
    BLOCK_PATTERNED_LAST = 112,
    BLOCK_HIDDEN = 113,              // looks like an empty cell until it is hit
    BLOCK_GEM = 114,                 // four colours, 114 to 117
    BLOCK_WOOD = 118,
    BLOCK_CRACKED_WOOD = 119,
    NUM_BLOCK_KINDS = 144,
};

// Block flags (blockFlags): what an explosion or a fire ball makes of a kind.
enum { BLOCK_COUNTS = 1, BLOCK_STOPS_ARROWS = 2 };

// What a hit by a ball or a bullet does. A fire ball's hit (and a bullet's in the fire-ball
// mode) treats every kind from HIT_MULTI_BALL on by its own rule and all the others as
// HIT_BREAK.
enum BlockHit : uint8_t {
    HIT_TURN,        // turns into `becomes`, calls an enemy nearer, sounds
    HIT_TURN_QUIET,  // the same, silent while the fire-ball mode runs
    HIT_HARD,        // the same, but the hit does not bring an enemy nearer
    HIT_SHINING,     // nothing but undoing the hit's count towards an enemy
    HIT_COUNT,       // turns into `becomes`, counted off at once, silent in the fire-ball mode
    HIT_SOUND,       // only sounds (silent in the fire-ball mode): it is vanishing already
    HIT_MULTI_BALL,  // sets its captive balls free, then empty
    HIT_CAPSULE,     // lets its capsule fall, then empty
    HIT_ARROW,       // ignites its arrow
    HIT_ATOM,        // starts its atom, then empty and counted off
    HIT_HIDDEN,      // shows itself as `becomes` and counts from now on
    HIT_NOTHING,     // an empty cell
    HIT_BREAK,       // vanishes at once and is counted off
};

// How a kind's animation runs, one step a game frame.
enum BlockMotion : uint8_t {
    MOTION_STILL,   // not animated
    MOTION_SHINE,   // a one-shot shine, then back to BLOCK_HARD
    MOTION_VANISH,  // a one-shot break-up, then empty and counted off
    MOTION_LOOP,    // loops, one step every third frame
};

// The groups of kinds, in the order the help pages present them; a level editor's palette
// shows the same groups. GROUP_NONE holds the kinds only the game itself makes.
enum BlockGroup : uint8_t {
    GROUP_NONE,
    GROUP_PLAIN,
    GROUP_PATTERNED,
    GROUP_TWO_STAGE,
    GROUP_MULTI_HIT,
    GROUP_GLASS,
    GROUP_HARD,
    GROUP_GEM,
    GROUP_WOOD,
    GROUP_HIDDEN,
    GROUP_MULTI_BALL,
    GROUP_POWER_UP,
    GROUP_ARROW,
    GROUP_ATOM,
    NUM_BLOCK_GROUPS,
};

struct BlockKind {
    int16_t code;        // the kind's number
    const char* name;    // a short name for people
    char glyph[3];       // its two characters in a text level: unique, printable, never '#'
    int16_t becomes;     // the kind a ball's or a bullet's hit leaves in the cell
    int8_t sound;        // the sound group of that hit, SND_NONE for none
    int8_t points;       // points for every hit (blockPoints)
    int8_t flags;        // BLOCK_COUNTS, BLOCK_STOPS_ARROWS or 0 (blockFlags)
    bool counted;        // blocksLeft counts it when a level is set up
    BlockHit hit;
    BlockMotion motion;
    BlockGroup group;
    int8_t powerUp;      // the capsule a power-up block holds (PU_...), -1 for none
};

// Every kind, in code order.
inline constexpr BlockKind blockKinds[NUM_BLOCK_KINDS] = {
    // code, name, glyph, becomes, sound, points, flags, counted, hit, motion, group, powerUp
    {0,   "empty",                    "..", 0,   SND_NONE,         0,  BLOCK_STOPS_ARROWS, false, HIT_NOTHING,    MOTION_STILL,  GROUP_NONE,       -1},
    {1,   "indestructible",           "[]", 20,  SND_METALWOR,     0,  0,                  false, HIT_HARD,       MOTION_STILL,  GROUP_HARD,       -1},
    {2,   "two-stage",                "==", 24,  SND_PING_PON,     5,  BLOCK_COUNTS,       true,  HIT_TURN_QUIET, MOTION_STILL,  GROUP_TWO_STAGE,  -1},
    {3,   "plain red",                "p0", 120, SND_PING_PON,     5,  BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PLAIN,      -1},
    {4,   "plain orange",             "p1", 121, SND_PING_PON,     5,  BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PLAIN,      -1},
    {5,   "plain gold",               "p2", 122, SND_PING_PON,     5,  BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PLAIN,      -1},
    {6,   "plain lime",               "p3", 123, SND_PING_PON,     5,  BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PLAIN,      -1},
    {7,   "plain green",              "p4", 124, SND_PING_PON,     5,  BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PLAIN,      -1},
    {8,   "plain cyan",               "p5", 125, SND_PING_PON,     5,  BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PLAIN,      -1},
    {9,   "plain blue",               "p6", 126, SND_PING_PON,     5,  BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PLAIN,      -1},
    {10,  "plain purple",             "p7", 127, SND_PING_PON,     5,  BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PLAIN,      -1},
    {11,  "plain magenta",            "p8", 128, SND_PING_PON,     5,  BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PLAIN,      -1},
    {12,  "plain grey",               "p9", 129, SND_PING_PON,     5,  BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PLAIN,      -1},
    {13,  "multi-hit, 5 hits",        "m5", 14,  SND_IMPENDIN,     5,  BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_MULTI_HIT,  -1},
    {14,  "multi-hit, 4 hits",        "m4", 15,  SND_IMPENDIN,     5,  BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_MULTI_HIT,  -1},
    {15,  "multi-hit, 3 hits",        "m3", 16,  SND_IMPENDIN,     5,  BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_MULTI_HIT,  -1},
    {16,  "multi-hit, 2 hits",        "m2", 17,  SND_IMPENDIN,     5,  BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_MULTI_HIT,  -1},
    {17,  "multi-hit, 1 hit",         "m1", 23,  SND_IMPENDIN,     5,  BLOCK_COUNTS,       true,  HIT_TURN_QUIET, MOTION_STILL,  GROUP_MULTI_HIT,  -1},
    {18,  "glass",                    "gl", 19,  SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_COUNT,      MOTION_STILL,  GROUP_GLASS,      -1},
    {19,  "glass, vanishing",         "~l", 19,  SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, false, HIT_SOUND,      MOTION_VANISH, GROUP_NONE,       -1},
    {20,  "indestructible, shining",  "~]", 20,  SND_NONE,         0,  0,                  false, HIT_SHINING,    MOTION_SHINE,  GROUP_NONE,       -1},
    {21,  "steel, 1 hit",             "M1", 23,  SND_IMPENDIN,     5,  BLOCK_STOPS_ARROWS, true,  HIT_TURN_QUIET, MOTION_STILL,  GROUP_MULTI_HIT,  -1},
    {22,  "steel, vanishing",         "~M", 22,  SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, false, HIT_SOUND,      MOTION_VANISH, GROUP_NONE,       -1},
    {23,  "multi-hit, vanishing",     "~m", 23,  SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, false, HIT_SOUND,      MOTION_VANISH, GROUP_NONE,       -1},
    {24,  "two-stage, vanishing",     "~=", 24,  SND_PING_PON,     0,  0,                  true,  HIT_SOUND,      MOTION_VANISH, GROUP_NONE,       -1},
    {25,  "Multi-Ball",               "oo", 0,   SND_21_1,         15, 0,                  false, HIT_MULTI_BALL, MOTION_STILL,  GROUP_MULTI_BALL, -1},
    {26,  "Auto Pad",                 "+a", 0,   SND_21_1,         10, 0,                  false, HIT_CAPSULE,    MOTION_LOOP,   GROUP_POWER_UP,   PU_AUTO_PAD},
    {27,  "Fast Ball",                "+f", 0,   SND_21_1,         10, 0,                  false, HIT_CAPSULE,    MOTION_LOOP,   GROUP_POWER_UP,   PU_FAST_BALL},
    {28,  "Slow Ball",                "+s", 0,   SND_21_1,         10, 0,                  false, HIT_CAPSULE,    MOTION_LOOP,   GROUP_POWER_UP,   PU_SLOW_BALL},
    {29,  "Super Pad",                "+w", 0,   SND_21_1,         10, 0,                  false, HIT_CAPSULE,    MOTION_STILL,  GROUP_POWER_UP,   PU_SUPER_PAD},
    {30,  "Mini Pad",                 "+n", 0,   SND_21_1,         10, 0,                  false, HIT_CAPSULE,    MOTION_STILL,  GROUP_POWER_UP,   PU_MINI_PAD},
    {31,  "Twin Pads",                "+t", 0,   SND_21_1,         10, 0,                  false, HIT_CAPSULE,    MOTION_STILL,  GROUP_POWER_UP,   PU_TWIN_PADS},
    {32,  "patterned 32",             "s0", 0,   SND_PING_PON,     0,  0,                  true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {33,  "patterned 33",             "s1", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {34,  "patterned 34",             "s2", 94,  SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_TURN_QUIET, MOTION_STILL,  GROUP_PATTERNED,  -1},
    {35,  "patterned 35",             "s3", 130, SND_WOOD_DRO,     10, BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PATTERNED,  -1},
    {36,  "patterned 36",             "s4", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {37,  "patterned 37",             "s5", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {38,  "patterned 38",             "s6", 131, SND_23_5,         10, BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PATTERNED,  -1},
    {39,  "patterned 39",             "s7", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {40,  "patterned 40",             "s8", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {41,  "patterned 41",             "s9", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {42,  "patterned 42",             "sa", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {43,  "patterned 43",             "sb", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {44,  "patterned 44",             "sc", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {45,  "patterned 45",             "sd", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {46,  "patterned 46",             "se", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {47,  "patterned 47",             "sf", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {48,  "patterned 48",             "sg", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {49,  "patterned 49",             "sh", 93,  SND_WOOD_DRO,     10, BLOCK_COUNTS,       true,  HIT_TURN_QUIET, MOTION_STILL,  GROUP_PATTERNED,  -1},
    {50,  "patterned 50",             "si", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {51,  "patterned 51",             "sj", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {52,  "patterned 52",             "sk", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {53,  "patterned 53",             "sl", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {54,  "patterned 54",             "sm", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {55,  "patterned 55",             "sn", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {56,  "patterned 56",             "so", 132, SND_SOFT_MET,     10, BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PATTERNED,  -1},
    {57,  "patterned 57",             "sp", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {58,  "patterned 58",             "sq", 133, SND_23_5,         10, BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PATTERNED,  -1},
    {59,  "patterned 59",             "sr", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {60,  "patterned 60",             "ss", 134, SND_IMPENDIN,     10, BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PATTERNED,  -1},
    {61,  "patterned 61",             "st", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {62,  "patterned 62",             "su", 136, SND_23_5,         10, BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PATTERNED,  -1},
    {63,  "patterned 63",             "sv", 135, SND_WOOD_DRO,     10, BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PATTERNED,  -1},
    {64,  "patterned 64",             "sw", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {65,  "patterned 65",             "sx", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {66,  "patterned 66",             "sy", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {67,  "patterned 67",             "sz", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {68,  "patterned 68",             "sA", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {69,  "patterned 69",             "sB", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {70,  "patterned 70",             "sC", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {71,  "patterned 71",             "sD", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {72,  "patterned 72",             "sE", 137, SND_65_2F,        15, BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_PATTERNED,  -1},
    {73,  "patterned 73",             "sF", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {74,  "patterned 74",             "sG", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {75,  "patterned 75",             "sH", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {76,  "patterned 76",             "sI", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {77,  "patterned 77",             "sJ", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {78,  "patterned 78",             "sK", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {79,  "patterned 79",             "sL", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {80,  "patterned 80",             "sM", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {81,  "patterned 81",             "sN", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {82,  "patterned 82",             "sO", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {83,  "patterned 83",             "sP", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {84,  "patterned 84",             "sQ", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {85,  "patterned 85",             "sR", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {86,  "patterned 86",             "sS", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {87,  "patterned 87",             "sT", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {88,  "patterned 88",             "sU", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {89,  "patterned 89",             "sV", 0,   SND_PING_PON,     0,  BLOCK_COUNTS,       true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {90,  "Taltrix!",                 "+!", 0,   SND_21_1,         10, 0,                  false, HIT_CAPSULE,    MOTION_STILL,  GROUP_POWER_UP,   PU_TALTRIX},
    {91,  "Vexa Shots",               "+v", 0,   SND_21_1,         10, 0,                  false, HIT_CAPSULE,    MOTION_LOOP,   GROUP_POWER_UP,   PU_VEXA_SHOTS},
    {92,  "Sticky Pad",               "+k", 0,   SND_21_1,         10, 0,                  false, HIT_CAPSULE,    MOTION_STILL,  GROUP_POWER_UP,   PU_STICKY_PAD},
    {93,  "patterned 49, vanishing",  "%h", 93,  SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_SOUND,      MOTION_VANISH, GROUP_NONE,       -1},
    {94,  "patterned 34, vanishing",  "%2", 94,  SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_SOUND,      MOTION_VANISH, GROUP_NONE,       -1},
    {95,  "arrow up",                 "^^", 95,  SND_NONE,         25, BLOCK_COUNTS,       true,  HIT_ARROW,      MOTION_STILL,  GROUP_ARROW,      -1},
    {96,  "arrow down",               "vv", 96,  SND_NONE,         25, BLOCK_COUNTS,       true,  HIT_ARROW,      MOTION_STILL,  GROUP_ARROW,      -1},
    {97,  "arrow left",               "<<", 97,  SND_NONE,         25, BLOCK_COUNTS,       true,  HIT_ARROW,      MOTION_STILL,  GROUP_ARROW,      -1},
    {98,  "arrow right",              ">>", 98,  SND_NONE,         25, BLOCK_COUNTS,       true,  HIT_ARROW,      MOTION_STILL,  GROUP_ARROW,      -1},
    {99,  "explosion",                "**", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_STILL,  GROUP_NONE,       -1},
    {100, "atom, indestructible",     "@]", 0,   SND_PING_PON,     25, 0,                  true,  HIT_ATOM,       MOTION_STILL,  GROUP_ATOM,       -1},
    {101, "atom, two-stage",          "@=", 0,   SND_PING_PON,     25, 0,                  true,  HIT_ATOM,       MOTION_STILL,  GROUP_ATOM,       -1},
    {102, "atom, plain red",          "@0", 0,   SND_PING_PON,     25, 0,                  true,  HIT_ATOM,       MOTION_STILL,  GROUP_ATOM,       -1},
    {103, "atom, plain orange",       "@1", 0,   SND_PING_PON,     25, 0,                  true,  HIT_ATOM,       MOTION_STILL,  GROUP_ATOM,       -1},
    {104, "atom, plain gold",         "@2", 0,   SND_PING_PON,     25, 0,                  true,  HIT_ATOM,       MOTION_STILL,  GROUP_ATOM,       -1},
    {105, "atom, plain lime",         "@3", 0,   SND_PING_PON,     25, 0,                  true,  HIT_ATOM,       MOTION_STILL,  GROUP_ATOM,       -1},
    {106, "atom, plain green",        "@4", 0,   SND_PING_PON,     25, 0,                  true,  HIT_ATOM,       MOTION_STILL,  GROUP_ATOM,       -1},
    {107, "atom, plain cyan",         "@5", 0,   SND_PING_PON,     25, 0,                  true,  HIT_ATOM,       MOTION_STILL,  GROUP_ATOM,       -1},
    {108, "atom, plain blue",         "@6", 0,   SND_PING_PON,     25, 0,                  true,  HIT_ATOM,       MOTION_STILL,  GROUP_ATOM,       -1},
    {109, "atom, plain purple",       "@7", 0,   SND_PING_PON,     25, 0,                  true,  HIT_ATOM,       MOTION_STILL,  GROUP_ATOM,       -1},
    {110, "atom, plain magenta",      "@8", 0,   SND_PING_PON,     25, 0,                  true,  HIT_ATOM,       MOTION_STILL,  GROUP_ATOM,       -1},
    {111, "atom, plain grey",         "@9", 0,   SND_PING_PON,     25, 0,                  true,  HIT_ATOM,       MOTION_STILL,  GROUP_ATOM,       -1},
    {112, "patterned 112",            "sW", 0,   SND_PING_PON,     0,  0,                  true,  HIT_BREAK,      MOTION_STILL,  GROUP_PATTERNED,  -1},
    {113, "hidden",                   "??", 17,  SND_IMPENDIN,     30, 0,                  false, HIT_HIDDEN,     MOTION_STILL,  GROUP_HIDDEN,     -1},
    {114, "gem red",                  "$r", 140, SND_PING_PON_PAD, 20, BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_GEM,        -1},
    {115, "gem green",                "$g", 141, SND_PING_PON_PAD, 20, BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_GEM,        -1},
    {116, "gem blue",                 "$b", 142, SND_PING_PON_PAD, 20, BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_GEM,        -1},
    {117, "gem purple",               "$p", 143, SND_PING_PON_PAD, 20, BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_GEM,        -1},
    {118, "wood",                     "ww", 138, SND_23_5,         10, BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_WOOD,       -1},
    {119, "cracked wood",             "wc", 139, SND_23_5,         10, BLOCK_COUNTS,       true,  HIT_TURN,       MOTION_STILL,  GROUP_WOOD,       -1},
    {120, "plain red, vanishing",     "~0", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {121, "plain orange, vanishing",  "~1", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {122, "plain gold, vanishing",    "~2", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {123, "plain lime, vanishing",    "~3", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {124, "plain green, vanishing",   "~4", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {125, "plain cyan, vanishing",    "~5", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {126, "plain blue, vanishing",    "~6", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {127, "plain purple, vanishing",  "~7", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {128, "plain magenta, vanishing", "~8", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {129, "plain grey, vanishing",    "~9", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {130, "patterned 35, vanishing",  "%3", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {131, "patterned 38, vanishing",  "%6", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {132, "patterned 56, vanishing",  "%o", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {133, "patterned 58, vanishing",  "%q", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {134, "patterned 60, vanishing",  "%s", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {135, "patterned 63, vanishing",  "%v", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {136, "patterned 62, vanishing",  "%u", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {137, "patterned 72, vanishing",  "%E", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {138, "wood, vanishing",          "~w", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {139, "cracked wood, vanishing",  "~c", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {140, "gem red, vanishing",       "~r", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {141, "gem green, vanishing",     "~g", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {142, "gem blue, vanishing",      "~b", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
    {143, "gem purple, vanishing",    "~p", 0,   SND_PING_PON,     0,  BLOCK_STOPS_ARROWS, true,  HIT_BREAK,      MOTION_VANISH, GROUP_NONE,       -1},
};

struct BlockGroupInfo {
    const char* name;  // the group's name in a palette
    int16_t shown;     // the kind the help page pictures for the group
    const char* help;  // the help page's line about it
};

// The groups, by BlockGroup.
inline constexpr BlockGroupInfo blockGroups[NUM_BLOCK_GROUPS] = {
    {"Made by the game", BLOCK_EMPTY, ""},
    {"Plain", BLOCK_PLAIN, "One hit breaks it"},
    {"Patterned", 40, "Patterned: one hit, too"},
    {"Two-stage", BLOCK_TWO_STAGE, "Two hits"},
    {"Multi-hit", BLOCK_MULTI_HIT, "Five hits; it cracks as it goes"},
    {"Glass", BLOCK_GLASS, "Glass: shatters at the first hit"},
    {"Indestructible", BLOCK_HARD, "Indestructible: only fire breaks it"},
    {"Gems", BLOCK_GEM, "Gem: 20 points"},
    {"Wood", BLOCK_WOOD, "Wood: 10 points"},
    {"Hidden", BLOCK_HIDDEN, "Hidden: shows itself when hit"},
    {"Multi-Ball", BLOCK_MULTI_BALL, "Multi-Ball: sets two balls free"},
    {"Power-ups", BLOCK_AUTO_PAD, "Power-up: drops a capsule"},
    {"Arrows", BLOCK_ARROW_UP, "Arrow: a blast runs along its line"},
    {"Atoms", BLOCK_ATOM, "Atom: its Spectral Nuke hunts its colour"},
};

// The kind a level's code stands for, or null for a code no block has.
constexpr const BlockKind* FindBlockKind(int code)
{
    return code >= 0 && code < NUM_BLOCK_KINDS ? &blockKinds[code] : nullptr;
}

// The kind a text level's glyph stands for, or null.
constexpr const BlockKind* FindBlockGlyph(char first, char second)
{
    for (const BlockKind& k : blockKinds)
        if (k.glyph[0] == first && k.glyph[1] == second)
            return &k;
    return nullptr;
}

constexpr bool IsArrowKind(int kind)
{
    return kind >= BLOCK_ARROW_UP && kind <= BLOCK_ARROW_RIGHT;
}

constexpr bool IsAtomKind(int kind)
{
    return kind >= BLOCK_ATOM && kind <= BLOCK_ATOM_LAST;
}

// The kind an atom's Spectral Nuke hunts: atom 100 the indestructible blocks, 101 the
// two-stage ones, 102 to 111 the plain colours.
constexpr int AtomHunts(int atomKind)
{
    return atomKind - (BLOCK_ATOM - 1);
}

// Whether a hit rule acts the same whatever hits the block (see BlockHit).
constexpr bool BreaksOutright(BlockHit hit)
{
    return hit >= HIT_MULTI_BALL;
}

// The table keeps itself in order: each row in its place, every glyph two printable
// characters, none a comment sign, no two alike, every kind a hit leaves is a kind, the
// kinds only the game makes (the empty cell, the explosion, the passing looks) are in no
// group, and each group pictures one of its own.
constexpr bool BlockKindsInOrder()
{
    for (int k = 0; k < NUM_BLOCK_KINDS; k++) {
        const BlockKind& b = blockKinds[k];
        if (b.code != k || !FindBlockKind(b.becomes) || b.glyph[2] != 0)
            return false;
        for (char c : {b.glyph[0], b.glyph[1]})
            if (c <= ' ' || c > '~' || c == '#')
                return false;
        if (FindBlockGlyph(b.glyph[0], b.glyph[1]) != &b)
            return false;
        const bool passing = b.motion == MOTION_VANISH || b.motion == MOTION_SHINE;
        if ((b.group == GROUP_NONE) != (k == BLOCK_EMPTY || k == BLOCK_EXPLOSION || passing))
            return false;
    }
    for (int g = GROUP_PLAIN; g < NUM_BLOCK_GROUPS; g++)
        if (blockKinds[blockGroups[g].shown].group != g)
            return false;
    return true;
}
static_assert(BlockKindsInOrder());
