// The controls screen, opened with C from the options and shown in their box: the six
// actions of a game with their keys, and "Exit to Options". Up and Down move between the
// rows; Enter or Space on an action waits for its new key, which is refused when it is kept
// for its own use or another action has it (Escape keeps the old one); D puts every key back
// to its default. Closing writes the keys to their file when they changed.
#include "screens/controls.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/shell.h"
#include "app/state.h"
#include "audio/sound.h"
#include "gamemode/setup.h"
#include "gfx/gui.h"
#include "gfx/text.h"
#include "input/controls.h"
#include "platform/keys.h"
#include "screens/options.h"
#include "screens/screen_kit.h"

namespace {

enum { EXIT_ROW = CONTROL_COUNT + 1, KEYS_GAP = 24, FLASH_SHOWN = 2, FLASH_HIDDEN = 5 };

const char* const restingHint = "Enter: change   D: defaults";
const char* const listeningHint = "Escape: keep the old key";

// One action's row: its title and its keys.
struct ControlRow {
    Q2SL_label title;
    Q2SL_label keys;
};

ControlRow rows[CONTROL_COUNT];  // rows 1 to 6, in the order of the actions
Q2SL_label exitLabel;            // row 7
Q2SL_label hintLabel;            // the screen's keys, or why a key was refused
Q2SL_drawBuffer background;      // the menu picture behind the box
int selectedRow;                 // 1 to 7
int listening;                   // 1 while the selected action waits for its new key
int waitRelease;                 // 1 until every key is up again, so that one press acts once
int leaving;                     // back to the options once the key that asked is up, so
                                 // that it does not act on them too
int changed;                     // the keys changed: they are written when the screen closes

Q2SL_label& SelectedTitle()
{
    return selectedRow == EXIT_ROW ? exitLabel : rows[selectedRow - 1].title;
}

// The action's keys as the player knows them: "Space, Left Ctrl, Right Ctrl".
std::string KeysText(int action)
{
    std::string text;
    for (uint8_t key : controlKeys.keys[action])
        if (key)
            text += std::string(text.empty() ? "" : ", ") + I_KeyLabel(key);
    return text;
}

// Shows a text in the action's keys place, blinking while it waits for a key.
void ShowKeys(int action, const char* text, bool blink = false)
{
    Q2SL_label& keys = rows[action].keys;
    keys.Erase();
    keys.SetString(text);
    if (blink)
        keys.SetFlash(1, FLASH_HIDDEN, FLASH_SHOWN);
    else
        keys.NoFlash();
    keys.Draw();
}

void ShowHint(const char* text)
{
    hintLabel.Erase();
    PlaceBoxHint(hintLabel, text, exitLabel.y);
}

void PlaceLabel(Q2SL_label& label, int font, const char* text, int x, int y)
{
    label.SetFont(gameFonts[font]);
    label.SetString(text);
    label.SetBuffer(&screen);
    label.x = int16_t(x);
    label.y = int16_t(y);
}

void SetUp()
{
    selectedRow = 1;
    listening = 0;
    waitRelease = 1;
    leaving = 0;
    changed = 0;
    const OptionsBox box = OptionsBoxLayout();
    const int lh = gameFonts[FONT_NORMAL]->lineHeight;
    // The keys, in the narrower panel font, line up after the widest title.
    int keysX = 0;
    for (int action = 0; action < CONTROL_COUNT; action++)
        keysX = std::max(keysX, OPTIONS_TITLE_X + FindWidth(ControlTitle(action), gameFonts[FONT_NORMAL]) + KEYS_GAP);
    for (int action = 0; action < CONTROL_COUNT; action++) {
        const int y = box.top + (action + 2) * (lh + 4);
        PlaceLabel(rows[action].title, FONT_NORMAL, ControlTitle(action), OPTIONS_TITLE_X, y);
        rows[action].title.SetFlash(1, FLASH_HIDDEN, FLASH_SHOWN);
        PlaceLabel(rows[action].keys, FONT_PANEL, KeysText(action).c_str(), keysX, y + RowShift(FONT_PANEL));
    }
    PlaceLabel(exitLabel, FONT_EMPHASIS, "Exit to Options", OPTIONS_TITLE_X, box.top + 8 * (lh + 4));
    exitLabel.SetFlash(1, FLASH_HIDDEN, FLASH_SHOWN);
    // Opened from the options, whose box is still up.
    OpenOptionsBox(background, lastSubState != OVERLAY_OPTIONS);
    screen.Vsync();
    const char* heading = "Controls";
    PrintStr(gameFonts[FONT_EMPHASIS], &screen,
             (OPTIONS_BOX_LEFT + OPTIONS_BOX_RIGHT - FindWidth(heading, gameFonts[FONT_EMPHASIS])) / 2,
             box.mid - 4 * lh - 19, heading);
    for (ControlRow& r : rows) {
        r.title.Draw();
        r.keys.Draw();
    }
    exitLabel.Draw();
    PlaceBoxHint(hintLabel, restingHint, exitLabel.y);
}

// The lowest key code held, or 0.
int FirstKeyDown(const uint8_t keys[256])
{
    for (int code = 1; code < 256; code++)
        if (KeyDown(keys, code))
            return code;
    return 0;
}

void MoveSelection(int step)
{
    SelectedTitle().Erase();
    SelectedTitle().Draw();
    selectedRow = (selectedRow - 1 + step + EXIT_ROW) % EXIT_ROW + 1;
    soundGroups[SND_FUTURE_S].Play(0);
}

void StartListening()
{
    listening = 1;
    ShowKeys(selectedRow - 1, "Press a key", true);
    ShowHint(listeningHint);
    soundGroups[SND_33_1].Play(0);
}

// The key pressed while an action waits for its new one: Escape keeps the old one.
void TakeKey(int key)
{
    const int action = selectedRow - 1;
    listening = 0;
    int taken = -1;
    const BindResult result =
        key == DIK_ESCAPE ? BIND_OK : BindControl(controlKeys, action, uint8_t(key), &taken);
    ShowKeys(action, KeysText(action).c_str());
    if (result == BIND_OK) {
        ShowHint(restingHint);
        if (key != DIK_ESCAPE) {
            changed = 1;
            soundGroups[SND_33_1].Play(0);
        }
        return;
    }
    char taker[64];
    std::snprintf(taker, sizeof taker, "Taken by %s", taken >= 0 ? ControlTitle(taken) : "");
    ShowHint(result == BIND_TAKEN ? taker : "That key has its own use");
    soundGroups[SND_CLICK].Play(0);
}

void RestoreDefaults()
{
    controlKeys = defaultControls;
    changed = 1;
    for (int action = 0; action < CONTROL_COUNT; action++)
        ShowKeys(action, KeysText(action).c_str());
    ShowHint(restingHint);
    soundGroups[SND_33_1].Play(0);
}

void Frame()
{
    uint8_t keys[256];
    if (!StartRowsFrame(keys, SelectedTitle()))
        return;
    if (listening) {
        rows[selectedRow - 1].keys.Erase();
        rows[selectedRow - 1].keys.Flash();
    }
    const int key = FirstKeyDown(keys);
    if (waitRelease && key)
        return;
    waitRelease = 0;
    if (leaving) {
        SetSubState(OVERLAY_OPTIONS);
        return;
    }
    if (!key)
        return;
    waitRelease = 1;
    if (listening) {
        TakeKey(key);
        return;
    }
    switch (key) {
    case DIK_UP:
        MoveSelection(-1);
        break;
    case DIK_DOWN:
        MoveSelection(+1);
        break;
    case DIK_RETURN:
    case DIK_SPACE:
        if (selectedRow == EXIT_ROW)
            leaving = 1;
        else
            StartListening();
        break;
    case DIK_ESCAPE:
        leaving = 1;
        break;
    case DIK_D:
        RestoreDefaults();
        break;
    }
}

void TearDown()
{
    if (changed && !SaveControls())
        std::fprintf(stderr, "taltrix: the keys could not be written; they hold until the game ends\n");
    CloseOptionsBox(background, subState != OVERLAY_OPTIONS);
    for (ControlRow& r : rows) {
        r.title.Delete();
        r.keys.Delete();
    }
    exitLabel.Delete();
    hintLabel.Delete();
}

}  // namespace

void ControlsSub(int phase)
{
    RunOverlayPhase(phase, SetUp, Frame, TearDown);
}
