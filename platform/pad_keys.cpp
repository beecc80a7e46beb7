// Game controllers as keys, from one table.
#include "platform/pad_keys.h"

#include <cstring>

#include "platform/backend.h"
#include "platform/keys.h"

namespace {

// What a button is in a game.
enum GameRole {
    NOT_IN_GAME,   // the player's own device: nothing the keyboard has
    GAME_PAUSE,    // the key that pauses the game
    GAME_ESCAPE,   // Escape: the question whether to leave
};

enum { CHAR_BACKSPACE = 8, CHAR_ENTER = 13, CHAR_ESCAPE = 27 };

struct PadKey {
    const char* name;    // as scripts name it
    uint8_t screenKey;   // the key it is on the screens outside a game, or 0
    GameRole game;
    int typed;           // what it types in the name entry, or 0
    bool repeats;        // held, it types again and again, as a held key does
};

// The one table, in the order of I_PadButton.
const PadKey padKeys[I_PAD_BUTTONS] = {
    {"a", DIK_RETURN, NOT_IN_GAME, I_CHAR_ACCEPT_LETTER, false},
    {"b", DIK_ESCAPE, NOT_IN_GAME, CHAR_BACKSPACE, false},
    {"x", 0, NOT_IN_GAME, 0, false},
    {"y", 0, NOT_IN_GAME, 0, false},
    {"back", DIK_ESCAPE, GAME_ESCAPE, CHAR_ESCAPE, false},
    {"guide", 0, NOT_IN_GAME, 0, false},
    {"start", DIK_RETURN, GAME_PAUSE, CHAR_ENTER, false},
    {"left-stick", 0, NOT_IN_GAME, 0, false},
    {"right-stick", 0, NOT_IN_GAME, 0, false},
    {"left-shoulder", 0, NOT_IN_GAME, 0, false},
    {"right-shoulder", 0, NOT_IN_GAME, 0, false},
    {"dpad-up", DIK_UP, NOT_IN_GAME, I_CHAR_NEXT_LETTER, true},
    {"dpad-down", DIK_DOWN, NOT_IN_GAME, I_CHAR_PREVIOUS_LETTER, true},
    {"dpad-left", DIK_LEFT, NOT_IN_GAME, CHAR_BACKSPACE, true},
    {"dpad-right", DIK_RIGHT, NOT_IN_GAME, I_CHAR_ACCEPT_LETTER, false},
};

// The left stick is a direction of the d-pad when pushed past half way along its longer
// axis, and stays one until it comes back inside a third of the way, so that a stick
// resting near the mark does not press again and again.
constexpr int stickPress = 16384, stickRelease = 10923;
// A held direction types again after this long, then this often (milliseconds).
constexpr uint32_t repeatDelayMs = 400, repeatEveryMs = 80;

constexpr uint32_t Bit(int button)
{
    return uint32_t(1) << button;
}

bool padKeysInGame;                  // a game runs: only Start and Back are keys
uint8_t gamePauseKey = DIK_P;        // the key Start stands for in a game
std::vector<uint32_t> stickHeld;     // each controller's stick directions last seen held
uint32_t typedHeld;                  // the buttons held at the last typing, all while unknown
uint32_t repeatAt[I_PAD_BUTTONS];    // when each held repeating button types again

// The directions a stick is held in.
uint32_t StickDirections(int x, int y, uint32_t before)
{
    const int ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
    const bool alongX = ax >= ay;
    const int along = alongX ? ax : ay;
    const uint32_t direction = alongX ? Bit(x < 0 ? I_PAD_LEFT : I_PAD_RIGHT) : Bit(y < 0 ? I_PAD_UP : I_PAD_DOWN);
    if (along > stickPress || (along > stickRelease && (before & direction)))
        return direction;
    return 0;
}

// Every attached controller's held buttons, the sticks' directions among them.
uint32_t HeldButtons()
{
    static std::vector<I_ControllerReading> pads;
    pads.clear();
    backend->input->ReadPads(pads);
    stickHeld.resize(pads.size());
    uint32_t held = 0;
    for (size_t i = 0; i < pads.size(); i++) {
        for (int b = 0; b < I_PAD_BUTTONS; b++)
            if (pads[i].buttons[b] & 0x80)
                held |= Bit(b);
        stickHeld[i] = StickDirections(pads[i].x, pads[i].y, stickHeld[i]);
        held |= stickHeld[i];
    }
    return held;
}

void Type(int button, uint32_t now, uint32_t wait)
{
    I_PostMessage(I_MSG_CHAR, padKeys[button].typed);
    repeatAt[button] = now + wait;
}

} // namespace

int I_PadButtonByName(const char* name)
{
    for (int b = 0; b < I_PAD_BUTTONS; b++)
        if (std::strcmp(padKeys[b].name, name) == 0)
            return b;
    return -1;
}

void I_SetControllerKeys(bool inGame, uint8_t pauseKey)
{
    padKeysInGame = inGame;
    gamePauseKey = pauseKey;
}

void I_AddPadKeys(uint8_t keys[256])
{
    const uint32_t held = HeldButtons();
    for (int b = 0; b < I_PAD_BUTTONS; b++) {
        if (!(held & Bit(b)))
            continue;
        const PadKey& k = padKeys[b];
        const uint8_t key = !padKeysInGame         ? k.screenKey
                            : k.game == GAME_PAUSE  ? gamePauseKey
                            : k.game == GAME_ESCAPE ? DIK_ESCAPE
                                                    : 0;
        if (key)
            keys[key] |= 0x80;
    }
}

void I_TypePadChars()
{
    const uint32_t held = HeldButtons();
    const uint32_t now = backend->timer->GetTicks();
    for (int b = 0; b < I_PAD_BUTTONS; b++) {
        if (!padKeys[b].typed || !(held & Bit(b)))
            continue;
        if (!(typedHeld & Bit(b)))
            Type(b, now, repeatDelayMs);
        else if (padKeys[b].repeats && int32_t(now - repeatAt[b]) >= 0)
            Type(b, now, repeatEveryMs);
    }
    typedHeld = held;
}

void I_ResetPadKeys()
{
    // What is held now was pressed before: it types nothing until pressed again.
    typedHeld = ~uint32_t(0);
    stickHeld.clear();
}
