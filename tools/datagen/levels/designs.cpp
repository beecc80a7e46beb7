// The thirty levels. New kinds of block come in a few at a time, in the order the help
// pages show them: plain and two-stage blocks, multi-hit, indestructible, power-ups,
// Multi-Ball, counted-at-hit, hidden, arrows, atoms, simple blocks, Taltrix!.
//
// Two rules keep every level clearable: every block that counts can be reached from the open
// rows above the pad without passing an indestructible block, and a level with arrow blocks
// or the Taltrix! power-up has no two-stage blocks (a two-stage block caught half-broken by
// an arrow's blast or a fire-ball would be removed without being counted off).
#include "tools/datagen/levels/designs.h"

#include "game/block_kinds.h"

// . empty             # indestructible      = two-stage
// a..j plain (10 colours)                   * + o multi-hit (5, 3 and 2 hits)
// k counted-at-hit    ? hidden              m Multi-Ball
// 1..9 power-ups: Auto Pad, Fast Ball, Slow Ball, Super Pad, Mini Pad, Twin Pads,
//      Taltrix!, Vexa Shots, Sticky Pad
// ^ v < > arrows      % & A..J atoms (of the indestructible, two-stage and plain a..j colours)
// s t u w simple blocks; p q r y z K L N O P Q R S U V W blocks with their own breaking look
int DesignCharKind(char c)
{
    // Letters are tested as ranges before the switch, so the ten plain colours take consecutive
    // kinds: 'a' gives BLOCK_PLAIN, 'c' gives BLOCK_PLAIN + 2 and 'j' gives BLOCK_PLAIN + 9. The
    // test is case sensitive, and lower-case letters past 'j' go on to the switch.
    if (c >= 'a' && c <= 'j')
        return BLOCK_PLAIN + (c - 'a');
    // The atoms of the plain colours start two kinds above BLOCK_ATOM because '%' and '&' hold
    // BLOCK_ATOM and BLOCK_ATOM + 1. So 'A' gives BLOCK_ATOM + 2 and 'J' gives BLOCK_ATOM + 11,
    // and the twelve atom characters fill one unbroken run of kinds.
    if (c >= 'A' && c <= 'J')
        return BLOCK_ATOM + 2 + (c - 'A');
    // The switch only sees characters outside 'a'..'j' and 'A'..'J', so the cases for 'k' and for
    // 'K' to 'W' cannot clash with the ranges above.
    switch (c) {
    case '.': return BLOCK_EMPTY;
    case '#': return BLOCK_HARD;
    case '=': return BLOCK_TWO_STAGE;
    // The multi-hit characters use offsets 0, 2 and 3 from BLOCK_MULTI_HIT, and no character gives
    // BLOCK_MULTI_HIT + 1.
    case '*': return BLOCK_MULTI_HIT;
    case '+': return BLOCK_MULTI_HIT + 2;
    case 'o': return BLOCK_MULTI_HIT + 3;
    case 'k': return BLOCK_GLASS;
    case '?': return BLOCK_HIDDEN;
    case 'm': return BLOCK_MULTI_BALL;
    // Each digit from '1' to '9' gives a kind of its own, while '0' has no case and falls to the
    // default.
    case '1': return BLOCK_AUTO_PAD;
    case '2': return BLOCK_FAST_BALL;
    case '3': return BLOCK_SLOW_BALL;
    case '4': return BLOCK_SUPER_PAD;
    case '5': return BLOCK_MINI_PAD;
    case '6': return BLOCK_TWIN_PADS;
    // '7' and the four arrows are the characters the header's rule sets against '='. The designs
    // that use any of them (Crossfire, Falling Fire, Fire Ball, Chain Reaction, Hot Potato and
    // Grand Finale) contain no '=' at all.
    case '7': return BLOCK_TALTRIX;
    case '8': return BLOCK_VEXA_SHOTS;
    case '9': return BLOCK_STICKY_PAD;
    case '^': return BLOCK_ARROW_UP;
    case 'v': return BLOCK_ARROW_DOWN;
    case '<': return BLOCK_ARROW_LEFT;
    case '>': return BLOCK_ARROW_RIGHT;
    case '%': return BLOCK_ATOM;
    case '&': return BLOCK_ATOM + 1;
    // 'K', 'L', 'N' and 'O' give four consecutive kinds from BLOCK_GEM, while 'M' has no case and
    // gives -1.
    case 'K': return BLOCK_GEM;
    case 'L': return BLOCK_GEM + 1;
    case 'N': return BLOCK_GEM + 2;
    case 'O': return BLOCK_GEM + 3;
    // 'P' and 'Q' map to kinds of their own rather than to offsets of BLOCK_PATTERNED, even though
    // the key lists them with the patterned letters.
    case 'P': return BLOCK_WOOD;
    case 'Q': return BLOCK_CRACKED_WOOD;
    // The simple and patterned letters share BLOCK_PATTERNED with scattered offsets: s 1, y 2, p
    // 3, t 4, u 5, q 6, w 8, z 17, r 24, R 26, S 28, U 30, V 31, W 40. No two cases share an
    // offset, the cases are not in offset order, and the offsets in between have no character.
    case 's': return BLOCK_PATTERNED + 1;
    case 't': return BLOCK_PATTERNED + 4;
    case 'u': return BLOCK_PATTERNED + 5;
    case 'w': return BLOCK_PATTERNED + 8;
    case 'y': return BLOCK_PATTERNED + 2;
    case 'p': return BLOCK_PATTERNED + 3;
    case 'q': return BLOCK_PATTERNED + 6;
    case 'z': return BLOCK_PATTERNED + 17;
    case 'r': return BLOCK_PATTERNED + 24;
    case 'R': return BLOCK_PATTERNED + 26;
    case 'S': return BLOCK_PATTERNED + 28;
    case 'U': return BLOCK_PATTERNED + 30;
    case 'V': return BLOCK_PATTERNED + 31;
    case 'W': return BLOCK_PATTERNED + 40;
    // Any character not handled above gives -1, for example 'l', 'n', 'x', 'M', 'T', 'X', '0' or a
    // space.
    default: return -1;
    }
}

// Each design is a name and its rows of block characters, with the top row written first. Every
// design starts with an empty row, and the heights differ, from seven rows in First Steps to
// thirteen in Grand Finale. The reachability rule shows in Treasure Vault: '#' closes the vault at
// the top and on both sides, and the gap in "####..####" below it is the only way in. In Walled
// Garden the '#' columns run down the edges, but the rows between them stay open underneath.
const LevelDesign levelDesigns[DESIGN_LEVELS] = {
    {"First Steps", {
        "............",
        "............",
        "aaaaaaaaaaaa",
        "bbbbbbbbbbbb",
        "cccccccccccc",
        "dddddddddddd",
        "eeeeeeeeeeee",
    }},
    {"Diamond", {
        "............",
        ".....ff.....",
        "....feef....",
        "...feddef...",
        "..fedccdef..",
        ".fedc==cdef.",
        "..fedccdef..",
        "...feddef...",
        "....feef....",
        ".....ff.....",
    }},
    {"Layers", {
        "............",
        "............",
        "============",
        "aaaaaaaaaaaa",
        "............",
        "bbbb====bbbb",
        "cccc....cccc",
        "............",
        "============",
        "dddddddddddd",
    }},
    {"Tough Core", {
        "............",
        "............",
        ".oooooooooo.",
        ".o........o.",
        ".o.gggggg.o.",
        ".o.g++++g.o.",
        ".o.gggggg.o.",
        ".o........o.",
        ".oooooooooo.",
        "............",
        "hhhhhhhhhhhh",
    }},
    {"Iron Bar", {
        "............",
        "............",
        "aaaaaaaaaaaa",
        "bbbbbbbbbbbb",
        "=====..=====",
        "............",
        "##..####..##",
        "............",
        "cccccccccccc",
        "dddddddddddd",
    }},
    {"Gifts", {
        "............",
        "............",
        ".iiiiiiiiii.",
        ".i4iiiiii3i.",
        ".iiiiiiiiii.",
        "............",
        ".jjjjjjjjjj.",
        ".jjj3jj4jjj.",
        ".jjjjjjjjjj.",
        "............",
        "oo..oooo..oo",
    }},
    {"Double Trouble", {
        "............",
        "............",
        "eeeeeeeeeeee",
        "eeeeeeeeeeee",
        "............",
        "..m......m..",
        "............",
        "ffffffffffff",
        "ff==ffff==ff",
        "............",
        "gggg.##.gggg",
    }},
    {"Helping Hand", {
        "............",
        "............",
        "**..****..**",
        "aaaaaaaaaaaa",
        "aa1aaaaaa1aa",
        "bbbbbbbbbbbb",
        "............",
        ".cccccccccc.",
        ".c++c++c++c.",
        ".cccccccccc.",
    }},
    {"Quick Count", {
        "............",
        "............",
        "kkkkkkkkkkkk",
        "k.k.k.k.k.k.",
        "hhhhhhhhhhhh",
        "h4hhhhhhhh3h",
        "hhhhhhhhhhhh",
        "............",
        ".kkkk..kkkk.",
        ".#........#.",
    }},
    {"Walled Garden", {
        "............",
        "............",
        "#..........#",
        "#.dddddddd.#",
        "#.d2dddd5d.#",
        "#.dddddddd.#",
        "#..........#",
        "#.eeeeeeee.#",
        "#.eeoooeee.#",
        "#.eeeeeeee.#",
        "#..........#",
    }},
    {"Hide and Seek", {
        "............",
        "............",
        "aaaaaaaaaaaa",
        "?a?a?a?a?a?a",
        "bbbbbbbbbbbb",
        "b?b?b?b?b?b?",
        "cccccccccccc",
        "............",
        "...??..??...",
        ".....m......",
        "ddd......ddd",
    }},
    {"Castle", {
        "............",
        ".##......##.",
        ".#ffffffff#.",
        ".#f6ffff9f#.",
        ".#ffffffff#.",
        ".##..++..##.",
        "............",
        "gggggggggggg",
        "g++g++g++g++",
        "gggggggggggg",
    }},
    {"Crossfire", {
        "............",
        "............",
        ">hhhhhhhhhh<",
        "hhhhhhhhhhhh",
        ">iiiiiiiiiii",
        "iiiiiiiiiii<",
        "............",
        "jjjjjjjjjjjj",
        "jj>jjjjjj<jj",
        "jjjjjjjjjjjj",
        "............",
        "+.+.+..+.+.+",
    }},
    {"Falling Fire", {
        "............",
        "............",
        "cvcccvvcccvc",
        "cccccccccccc",
        "cc8cccccc8cc",
        "cccccccccccc",
        "dddddddddddd",
        "d^dddddddd^d",
        "............",
        "..##....##..",
        "............",
        "oooooooooooo",
    }},
    {"Spectral", {
        "............",
        "............",
        "abcdeabcdeab",
        "bAdeabcdeaBc",
        "cdeabcdeabcd",
        "deabCdeaDcde",
        "eabcdeabcdEa",
        "............",
        "##...##...##",
    }},
    {"Curios", {
        "............",
        "............",
        "pqpqpqpqpqpq",
        "rrrrrrrrrrrr",
        "ssssttttuuuu",
        "w.w.w.w.w.w.",
        "yyyyyyyyyyyy",
        "z.z.z.z.z.z.",
        "............",
        "..1......4..",
    }},
    {"Fire Ball", {
        "............",
        "............",
        "++++++++++++",
        "ffffffffffff",
        "ff7ffffff7ff",
        "ffffffffffff",
        "************",
        "............",
        ".####..####.",
        "............",
        "kkkkkkkkkkkk",
    }},
    {"Iron Eater", {
        "............",
        "............",
        "#K#L#N#O#K#L",
        "KKLLNNOOKKLL",
        "............",
        "##%######%##",
        "............",
        "LLLLNNNNOOOO",
        "............",
        "#..........#",
    }},
    {"Shell Game", {
        "............",
        "............",
        "============",
        "=gggggggggg=",
        "=g&gggggg&g=",
        "=gggggggggg=",
        "============",
        "............",
        "hhhh?hh?hhhh",
        "............",
        "...m....m...",
    }},
    {"Fortress", {
        "............",
        "#..........#",
        "#.********.#",
        "#.*aaaaaa*.#",
        "#.*a1aa4a*.#",
        "#.*aaaaaa*.#",
        "#.********.#",
        "#..........#",
        "###..##..###",
        "............",
        "bbbbbbbbbbbb",
    }},
    {"Checkmate", {
        "............",
        "............",
        "cc#cc##cc#cc",
        "dddddddddddd",
        "e#eee##eee#e",
        "ffffffffffff",
        "gg#gg##gg#gg",
        "hh5hhhhhh6hh",
        "............",
        "k.k.k.k.k.k.",
    }},
    {"Chain Reaction", {
        "............",
        "............",
        "vssssvvssssv",
        "ssttssssttss",
        ">ttttttttttt",
        "tttttttttt<t",
        "uuuuuuuuuuuu",
        "^uuuuuu^uuuu",
        "............",
        "..+..++..+..",
        "............",
        "..8......9..",
    }},
    {"Night Sky", {
        "............",
        ".?...?...?..",
        "...?...?...?",
        "jjjjjjjjjjjj",
        "iiiiIiiiiiii",
        "jjjjjjjJjjjj",
        "iiiiiiiiiiii",
        "............",
        "?.?.?.?.?.?.",
        "............",
        "**..*..*..**",
    }},
    {"Twin Towers", {
        "............",
        ".++++..++++.",
        ".+aa+..+bb+.",
        ".+aa+..+bb+.",
        ".+aa+..+bb+.",
        ".+mm+..+mm+.",
        ".+aa+..+bb+.",
        ".++++..++++.",
        "............",
        "#...####...#",
        "............",
        "..3......2..",
    }},
    {"Spiral", {
        "............",
        "cccccccccccc",
        "c..........c",
        "c.dddddddd.c",
        "c.d......d.c",
        "c.d.eeee.d.c",
        "c.d.e**e.d.c",
        "c.d.e..e.d.c",
        "c.d......d.c",
        "c.ddddd..d.c",
        "c..........c",
        "ccccc..ccccc",
    }},
    {"Treasure Vault", {
        "............",
        "##########..",
        "#PPQQPPQQ#..",
        "#RSRSRSRS#..",
        "#UVUVUVUV#..",
        "#WWWWWWWW#..",
        "#........#..",
        "####..####..",
        "............",
        "kkkkkkkkkkkk",
    }},
    {"Hot Potato", {
        "............",
        "............",
        "*+*+*+*+*+*+",
        "+*+*+*+*+*+*",
        "ee7eeeeee7ee",
        "ffffffffffff",
        ">gggggggggg<",
        "hhhhhhhhhhhh",
        "............",
        ".##.##.##.##",
    }},
    {"Nuclear", {
        "............",
        "............",
        "aabbccddeeff",
        "aAbBcCdDeEfF",
        "aabbccddeeff",
        "............",
        "*##*##*##*##",
        "............",
        "%..........%",
        "............",
        "gggggggggggg",
    }},
    {"Gauntlet", {
        "............",
        "*..*..*..*..",
        "#*##*##*##*#",
        "kkkkkkkkkkkk",
        "#+##+##+##+#",
        "oooooooooooo",
        "#.##.##.##.#",
        "mmm......mmm",
        "............",
        "?..?..?..?..",
        "............",
        "..4......6..",
    }},
    {"Grand Finale", {
        "............",
        "v*K*L*N*O*Pv",
        "************",
        "QRSUVWQRSUVW",
        "+#+#+#+#+#+#",
        "bBdDfFhHjJb.",
        "..m..1..m...",
        "ssttuuwwppqq",
        ">yyzzrryyzz<",
        "............",
        "##.##..##.##",
        "............",
        "..7..8..9...",
    }},
};
