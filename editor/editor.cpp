// The level editor's screen: its set-up, one frame (the player's keys and pointer, then
// the picture) and its tear-down.
#include "editor/editor.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <vector>

#include "app/settings.h"
#include "app/shell.h"
#include "app/state.h"
#include "audio/music.h"
#include "editor/document.h"
#include "editor/editor_kit.h"
#include "editor/palette.h"
#include "game/block_kinds.h"
#include "game/blocks.h"
#include "game/world.h"
#include "gamemode/level_checks.h"
#include "gamemode/level_set.h"
#include "gamemode/levels.h"
#include "gamemode/setup.h"
#include "gamemode/stats.h"
#include "gfx/gui.h"
#include "gfx/pcx.h"
#include "gfx/text.h"
#include "input/input.h"
#include "platform/json.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "screens/difficulty.h"
#include "screens/screen_kit.h"

std::string editorStartFile;
int32_t editorDifficulty = 3;
int32_t editorAction = ACTION_NONE;
int32_t fileDialogKind = FILE_OPEN;
int32_t askKind = ASK_SAVE_CHANGES;
std::string askFile;
std::string editorFolder;
std::string proofText;
EditorColours editorColours;

namespace {

// The palette's first row of swatches sits at this y, and its page field sits 18 above it.
constexpr int SWATCH_Y = 66;          // the palette's top row
constexpr int KIND_NAME_Y = 228;      // the name of the kind pointed at or chosen
constexpr int CHOICES_Y = 246;        // background, song and difficulty: a label and a field each
// Each choice's title is printed at CHOICES_Y plus its index times this step, and its field 14
// pixels below that title.
constexpr int CHOICE_STEP = 32;
constexpr int BUTTONS_Y = 344;
constexpr int BUTTON_W = 59;
constexpr int BUTTON_H = 17;
constexpr int MESSAGE_FRAMES = 180;   // three seconds
// With these two values a held key acts when its held count is 0, 12, 15, 18 and so on: at once,
// then every third frame after a twelve-frame wait.
constexpr int REPEAT_DELAY = 12;      // frames a held key waits before it repeats
constexpr int REPEAT_EVERY = 3;
// Each slide takes this many frames, and MoveRow and StepChoice ignore moves while one is running.
constexpr int SCROLL_STEPS = 6;       // frames a choice field slides

// The commands of the panel's buttons, two a row.
enum Command {
    // The order of these commands sets their buttons: command c sits in row c / 2, column c % 2,
    // so the thirteenth button, CMD_QUIT, stands alone in the last row.
    CMD_GRID, CMD_MIRROR, CMD_FILL, CMD_CLEAR, CMD_UNDO, CMD_REDO, CMD_NEW, CMD_OPEN,
    CMD_SAVE, CMD_SAVE_AS, CMD_TRY, CMD_PROVE, CMD_QUIT, CMD_COUNT,
};
// These are the button captions, indexed by Command, so they must keep the enum's order.
const char* const commandNames[CMD_COUNT] = {
    "Grid G", "Mirror M", "Fill F", "Clear C", "Undo ^Z", "Redo ^Y", "New ^N",
    "Open ^O", "Save ^S", "Save as", "Try F5", "Prove F6", "Quit Esc",
};

// The three choices the panel offers, each a field over a chain of labels.
enum Choice { CHOICE_BACKGROUND, CHOICE_SONG, CHOICE_DIFFICULTY, CHOICE_COUNT };
const char* const choiceTitles[CHOICE_COUNT] = {"Background", "Song", "Try and prove at"};
// The labels are kept in a deque because each label holds pointers to its neighbours, and
// emplace_back on a deque leaves the earlier elements where they are.
struct ChoiceRow {
    std::vector<std::string> values;  // what each choice stands for
    std::deque<Q2SL_label> labels;
    Q2SL_field field;
    // The index into labels and values of the choice the field shows, or is sliding to.
    int current = 0;
};
ChoiceRow choices[CHOICE_COUNT];
ChoiceRow pageRow;              // the palette's pages

// It is changed only through ChooseKind, which refuses kinds not found in the palette.
int32_t chosenKind = BLOCK_PLAIN;   // the kind painted
int32_t cursorCell = 0;             // the keyboard's cell
// The anchor is set by the first Shift-move and cleared when Shift is let go, when a key paints,
// or when the pointer starts a stroke.
int32_t anchorCell = -1;            // the other corner of the keyboard's rectangle, -1 for none
int32_t gridOn = 1;
bool firstStart = true;             // the command line's file is opened once
// The message is drawn over the bottom of the playfield while messageFrames is above zero, and it
// is also reported in EditorStatsJson.
std::string message;
int messageFrames = 0;

Q2SL_sprite swatch;                 // draws the palette's kinds
Q2SL_pcx backgroundPicture;
Q2SL_drawBuffer backgroundView;     // the level's background, as the game draws it
std::string shownBackground;        // the name of the picture in backgroundView
std::string playingSong;

uint8_t keys[256], lastKeys[256];
// A key's count is 0 on the frame it goes down and rises by one each frame it stays down;
// EditorFrame sets these counts before the keys are handled.
int heldFrames[256];
// When set, the next frame copies keys into lastKeys, so no key that is already down counts as
// pressed.
bool firstKeys = true;              // keys held as the editor comes up act only once let go
PointerState pointer, lastPointer;
bool pointerNamed = true;           // the panel names what the pointer is on, until the
                                    // keyboard moves the cursor and its cell is named
// A stroke of the pointer: its first cell, the button that paints it, whether it paints a
// rectangle rather than a line.
int strokeStart = -1;
// For a left press this is the chosen kind, and for a right press it is BLOCK_EMPTY.
int strokeKind = 0;
bool strokeRectangle = false;
// Cells painted this way make no step of their own, so the whole held stroke is undone at once
// with the step its press began.
bool keyStroke = false;             // Space or Delete held: each cell the cursor enters is painted

bool Down(int key)
{
    // A key counts as down when the high bit of its state byte is set.
    return (keys[key] & 0x80) != 0;
}

bool Pressed(int key)
{
    // A press lasts a single frame: the key is down now and was not down in lastKeys.
    return Down(key) && !(lastKeys[key] & 0x80);
}

// Pressed now, or held long enough to repeat in this frame.
bool Repeated(int key)
{
    if (!Down(key))
        return false;
    const int held = heldFrames[key];
    return held == 0 || (held >= REPEAT_DELAY && (held - REPEAT_DELAY) % REPEAT_EVERY == 0);
}

bool ShiftDown()
{
    return Down(DIK_LSHIFT) || Down(DIK_RSHIFT);
}

bool ControlDown()
{
    return Down(DIK_LCONTROL) || Down(DIK_RCONTROL);
}

// This returns the palette index whose red, green and blue lie closest by squared distance; index
// 0 is never chosen, and on a tie the lower index wins.
uint8_t NearestColour(int r, int g, int b)
{
    const Q2SL_palette& pal = GamePalette();
    int best = 0, bestDistance = 1 << 30;
    for (int i = 1; i < Q2SL_PALETTE_SIZE; i++) {
        const Q2SL_color& c = pal.colors[i];
        const int d = (c.red - r) * (c.red - r) + (c.green - g) * (c.green - g) + (c.blue - b) * (c.blue - b);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return uint8_t(best);
}

void FindColours()
{
    // These six targets fill editorColours in the order of its members, so they depend on the
    // current game palette and must be recomputed whenever that palette may change.
    editorColours = {NearestColour(63, 63, 63), NearestColour(63, 58, 10), NearestColour(36, 36, 40),
                     NearestColour(14, 14, 18), NearestColour(0, 0, 0), NearestColour(60, 12, 10)};
}

// ---- The panel's choices ------------------------------------------------------------

void BuildRow(ChoiceRow& row, const std::vector<std::string>& shown, int current, int y)
{
    // The field points into the labels, so it lets go of them before they are cleared and rebuilt.
    row.field.current = nullptr;
    row.field.Delete();
    row.labels.clear();
    // Each new label links back to the previous one, and the previous one links forward to it,
    // forming the chain the field's arrows walk.
    for (size_t i = 0; i < shown.size(); i++) {
        Q2SL_label& label = row.labels.emplace_back();
        label.SetFont(gameFonts[FONT_PANEL]);
        label.SetString(shown[i].c_str());
        label.leftChoice = i ? &row.labels[i - 1] : nullptr;
        if (i)
            row.labels[i - 1].rightChoice = &label;
    }
    // The shown list must hold at least one name; a current index out of range is pulled to the
    // nearest end.
    row.current = std::clamp(current, 0, int(shown.size()) - 1);
    row.field.SetString(&row.labels[size_t(row.current)]);
    row.field.SetFont(gameFonts[FONT_PANEL]);
    row.field.SetBuffer(&dBuffer);
    row.field.ArrowsOn(2);
    // As wide as the panel: the margin takes what the widest choice leaves.
    row.field.Refresh(0);
    // For example, if the panel is 120 pixels wide and the widest choice measures 80 at margin 0,
    // each side gets a margin of 20.
    row.field.Refresh(std::max(0, (PANEL_RIGHT - PANEL_LEFT + 1 - int(row.field.width)) / 2));
    row.field.x = PANEL_LEFT;
    row.field.y = int16_t(y);
    row.field.SetString(row.field.current);
}

// Slides a row's field to another of its choices.
void MoveRow(ChoiceRow& row, int to)
{
    if (to < 0 || to >= int(row.labels.size()) || to == row.current || row.field.IsScrolling())
        return;
    // A move to a later label slides with direction -1, and a move to an earlier one slides with
    // +1.
    const int direction = to > row.current ? -1 : 1;
    row.current = to;
    row.field.StartScroll(&row.labels[size_t(to)], direction, SCROLL_STEPS);
}

// The names of a data folder's files of one kind, with the level's own name kept first
// when the folder lacks it.
std::vector<std::string> DataNames(const char* folder, const char* ending, const std::string& current)
{
    std::vector<std::string> names;
    for (const std::string& name : I_ListDataFolder(folder)) {
        // Matching ignores case, and a name must be longer than its ending, so a file named only
        // ".pcx" is skipped.
        const size_t n = std::strlen(ending);
        if (name.size() > n && strcasecmp(name.c_str() + name.size() - n, ending) == 0)
            names.push_back(name);
    }
    const bool known = std::any_of(names.begin(), names.end(),
                                   [&](const std::string& n) { return strcasecmp(n.c_str(), current.c_str()) == 0; });
    // The level's current name is always offered, even when the file isn't in the folder, so the
    // row can show what the level holds.
    if (!known)
        names.insert(names.begin(), current);
    return names;
}

int IndexOf(const std::vector<std::string>& names, const std::string& name)
{
    // Names are compared without regard to case, and an unknown name maps to the first entry.
    for (size_t i = 0; i < names.size(); i++)
        if (strcasecmp(names[i].c_str(), name.c_str()) == 0)
            return int(i);
    return 0;
}

void BuildChoices()
{
    const std::string background = editLevel.background, song = editLevel.song;
    ChoiceRow& backs = choices[CHOICE_BACKGROUND];
    backs.values = DataNames("Backs", ".pcx", background);
    ChoiceRow& songs = choices[CHOICE_SONG];
    songs.values = DataNames("Midi", ".mid", song);
    // An empty song therefore appears exactly once, at the front: when the level has no song,
    // DataNames has already put "" first and this insert is skipped.
    if (!song.empty())
        songs.values.insert(songs.values.begin(), "");  // no song: the level is played in silence
    ChoiceRow& difficulties = choices[CHOICE_DIFFICULTY];
    // The row's index is the difficulty minus one; editorDifficulty runs from 1 to 5 and
    // StepChoice writes it back as index + 1.
    difficulties.values.assign(difficultyNames, difficultyNames + 5);
    // Only the labels show "(none)"; the values keep "" so the choice can be set on the level as
    // it stands.
    std::vector<std::string> songNames = songs.values;
    for (std::string& name : songNames)
        if (name.empty())
            name = "(none)";
    BuildRow(backs, backs.values, IndexOf(backs.values, background), CHOICES_Y + 14);
    BuildRow(songs, songNames, IndexOf(songs.values, song), CHOICES_Y + CHOICE_STEP + 14);
    BuildRow(difficulties, difficulties.values, editorDifficulty - 1, CHOICES_Y + 2 * CHOICE_STEP + 14);
    std::vector<std::string> pages;
    for (const PalettePage& page : PalettePages())
        pages.push_back(page.name);
    // If the chosen kind is not in the palette, page stays 0 and the first page is shown.
    int page = 0, place = 0;
    FindInPalette(chosenKind, page, place);
    BuildRow(pageRow, pages, page, SWATCH_Y - 18);
}

// ---- The level's background and song ----------------------------------------------

void ShowBackground()
{
    // The picture is reloaded only when the name has changed or no view exists; clearing
    // shownBackground forces a reload.
    if (shownBackground == editLevel.background && backgroundView.surface)
        return;
    shownBackground = editLevel.background;
    backgroundView.ReleaseSurface();
    backgroundView.surface = nullptr;
    backgroundPicture.Delete();
    const std::string name = editLevel.background;
    bool loaded = false;
    // The picture is looked for first in Backs, then in Backs\User, which TakeEditorLevel mounts
    // on the level's own Backs folder. An empty name or one that fails IsPlainFileName is never
    // loaded.
    for (const char* folder : {"Backs\\", "Backs\\User\\"})
        if (!loaded && !name.empty() && IsPlainFileName(name.c_str(), BACKGROUND_PATH_BYTES))
            loaded = backgroundPicture.Load((folder + name).c_str());
    // On failure the view has no surface, which is what BackgroundReady checks before a try-out or
    // proof.
    if (!loaded || !CopyBackground(backgroundPicture, backgroundView))
        ShowEditorMessage("No background " + name + " in Backs");
    backgroundPicture.Delete();
}

void PlaySong()
{
    // EditorStart sets playingSong to "-", so on its first frame this test fails for an ordinary
    // song name or for none.
    if (playingSong == editLevel.song)
        return;
    playingSong = editLevel.song;
    MIDI_Stop();
    if (!playingSong.empty())
        MIDI_PlayFile(("Midi\\" + playingSong).c_str());
}

// ---- Where the pointer is ----------------------------------------------------------

// The playfield's cell under a screen point, or -1.
int CellAt(int x, int y)
{
    const int fx = x - EDIT_FIELD_X, fy = y - EDIT_FIELD_Y;
    if (fx < 0 || fy < 0 || fx >= FIELD_WIDTH || fy >= GRID_ROWS * CELL_HEIGHT)
        return -1;
    // For example, a point one and a half cells right of and two and a half cells below the
    // field's corner is row 2, column 1, so it gives cell 2 * GRID_COLUMNS + 1.
    return fy / CELL_HEIGHT * GRID_COLUMNS + fx / CELL_WIDTH;
}

const PalettePage& ShownPage()
{
    return PalettePages()[size_t(pageRow.current)];
}

// The palette's kind under a screen point, or -1.
int SwatchAt(int x, int y)
{
    const int px = x - PANEL_LEFT, py = y - SWATCH_Y;
    if (px < 0 || py < 0 || px >= PALETTE_COLUMNS * CELL_WIDTH || py >= PALETTE_ROWS * CELL_HEIGHT)
        return -1;
    const size_t place = size_t(py / CELL_HEIGHT * PALETTE_COLUMNS + px / CELL_WIDTH);
    // Places past the end of the page's kinds, such as on a short last row, give -1.
    return place < ShownPage().kinds.size() ? ShownPage().kinds[place] : -1;
}

int ButtonAt(int x, int y)
{
    const int px = x - PANEL_LEFT, py = y - BUTTONS_Y;
    if (px < 0 || py < 0 || px >= 2 * BUTTON_W + 2 || py >= ((CMD_COUNT + 1) / 2) * BUTTON_H)
        return -1;
    // Because px runs from 0 and the gap between columns is 2 pixels, px up to BUTTON_W counts as
    // the left button and anything past it as the right. On the last row, the right half gives 13,
    // which equals CMD_COUNT and yields -1.
    const int command = py / BUTTON_H * 2 + (px > BUTTON_W ? 1 : 0);
    return command < CMD_COUNT ? command : -1;
}

// A field of the panel under a screen point, and which end: -1 the left, +1 the right.
ChoiceRow* FieldAt(int x, int y, int& side)
{
    for (ChoiceRow* row : {&pageRow, &choices[0], &choices[1], &choices[2]}) {
        const Q2SL_field& f = row->field;
        // Two extra rows below the field's height still count as inside it, and the click's side
        // is taken from the field's midpoint.
        if (y >= f.y && y < f.y + f.height + 2 && x >= f.x && x < f.x + f.width) {
            side = x < f.x + f.width / 2 ? -1 : 1;
            return row;
        }
    }
    return nullptr;
}

// ---- Acting on the level ------------------------------------------------------------

void ChooseKind(int kind)
{
    // A kind that is not in the palette is ignored; otherwise the page row slides to that kind's
    // page.
    int page = 0, place = 0;
    if (!FindInPalette(kind, page, place))
        return;
    chosenKind = kind;
    MoveRow(pageRow, page);
}

// The next or previous kind of the palette, across its pages.
void StepKind(int step)
{
    std::vector<int> all;
    for (const PalettePage& page : PalettePages())
        all.insert(all.end(), page.kinds.begin(), page.kinds.end());
    const auto at = std::find(all.begin(), all.end(), chosenKind);
    // If the chosen kind is not found, stepping starts from the first kind. The modulo wraps at
    // both ends, so from the last kind a step of +1 picks the first.
    const int i = at == all.end() ? 0 : int(at - all.begin());
    ChooseKind(all[size_t((i + step + int(all.size())) % int(all.size()))]);
}

void StepPage(int step)
{
    const int pages = int(PalettePages().size());
    // This wraps across pages and picks the first kind of the new page, so that page must hold at
    // least one kind.
    const int page = (pageRow.current + step + pages) % pages;
    ChooseKind(PalettePages()[size_t(page)].kinds.front());
}

void StepChoice(int choice, int step)
{
    ChoiceRow& row = choices[choice];
    const int to = row.current + step;
    // Values beyond either end don't wrap, and a step taken while the field is still sliding is
    // dropped.
    if (to < 0 || to >= int(row.values.size()) || row.field.IsScrolling())
        return;
    MoveRow(row, to);
    const std::string& value = row.values[size_t(to)];
    // The difficulty belongs to the editor rather than the level, so changing it makes no undo
    // step.
    if (choice == CHOICE_DIFFICULTY) {
        editorDifficulty = to + 1;
        return;
    }
    // Each background or song change is its own undo step, made before the level's name changes.
    BeginEditStep();
    if (choice == CHOICE_BACKGROUND)
        SetEditBackground(value.c_str());
    else
        SetEditSong(value.c_str());
}

void ClickChoice(ChoiceRow* row, int side)
{
    // The click's side, -1 or +1, is used directly as the step.
    if (row == &pageRow)
        StepPage(side);
    for (int c = 0; c < CHOICE_COUNT; c++)
        if (row == &choices[c])
            StepChoice(c, side);
}

// The field's choices follow the level when an undo or a redo changes its names.
void FollowLevelNames()
{
    for (int c : {CHOICE_BACKGROUND, CHOICE_SONG}) {
        ChoiceRow& row = choices[c];
        const std::string name = c == CHOICE_BACKGROUND ? editLevel.background : editLevel.song;
        // This compares exactly, unlike IndexOf, and waits while the field is sliding.
        if (row.values.empty() || row.values[size_t(row.current)] == name || row.field.IsScrolling())
            continue;
        const auto at = std::find(row.values.begin(), row.values.end(), name);
        if (at != row.values.end())
            MoveRow(row, int(at - row.values.begin()));
        else
            BuildChoices();
    }
}

void Undo()
{
    if (!UndoEdit())
        ShowEditorMessage("Nothing to undo");
}

void Redo()
{
    if (!RedoEdit())
        ShowEditorMessage("Nothing to redo");
}

// A level can be tried out and proved once its background is there to show.
bool BackgroundReady()
{
    if (backgroundView.surface)
        return true;
    ShowEditorMessage(std::string("Choose a background first: ") + editLevel.background + " is missing");
    return false;
}

void TryOut()
{
    if (!BackgroundReady())
        return;
    // A level whose check counts nothing to clear cannot be tried.
    if (CheckLevel(editLevel).counted == 0) {
        ShowEditorMessage("There are no blocks to clear");
        return;
    }
    // This hands the level to the game and starts it at the editor's difficulty; when the editor
    // comes back up, EditorStart sees TryingOutLevel and returns to the game's own levels.
    TryOutLevel(editLevel);
    ChooseNewGame(1, editorDifficulty, 0);
    SetProgramState(MODE_GAME);
}

void Prove()
{
    if (BackgroundReady())
        SetSubState(OVERLAY_EDITOR_PROOF);
}

void RunCommand(int command)
{
    // Only the commands that change cells (mirror, fill and clear) begin an undo step here;
    // background and song changes make theirs in StepChoice.
    switch (command) {
    case CMD_GRID:
        gridOn = !gridOn;
        break;
    case CMD_MIRROR:
        BeginEditStep();
        MirrorLevel();
        break;
    case CMD_FILL:
        BeginEditStep();
        // Fill starts from the keyboard cursor's cell, which a pointer press or stroke also moves.
        FillCells(cursorCell, chosenKind);
        break;
    case CMD_CLEAR:
        BeginEditStep();
        ClearLevel();
        break;
    case CMD_UNDO:
        Undo();
        break;
    case CMD_REDO:
        Redo();
        break;
    case CMD_NEW:
        RequestEditorAction(ACTION_NEW);
        break;
    case CMD_OPEN:
        RequestEditorAction(ACTION_OPEN);
        break;
    case CMD_SAVE:
        SaveEditorLevel();
        break;
    case CMD_SAVE_AS:
        fileDialogKind = FILE_SAVE_AS;
        SetSubState(OVERLAY_EDITOR_FILE);
        break;
    case CMD_TRY:
        TryOut();
        break;
    case CMD_PROVE:
        Prove();
        break;
    case CMD_QUIT:
        RequestEditorAction(ACTION_QUIT);
        break;
    }
}

// The keyboard's rectangle, when Shift has stretched one from the cursor.
bool KeyRectangle()
{
    // An anchor on the cursor's own cell counts as no rectangle, so only a single cell is painted.
    return anchorCell >= 0 && anchorCell != cursorCell;
}

void PaintAtCursor(int kind)
{
    if (KeyRectangle())
        PaintRectangle(anchorCell, cursorCell, kind);
    else
        PaintCell(cursorCell, kind);
}

void MoveCursor(int dx, int dy)
{
    const int row = std::clamp(cursorCell / GRID_COLUMNS + dy, 0, GRID_ROWS - 1);
    const int column = std::clamp(cursorCell % GRID_COLUMNS + dx, 0, GRID_COLUMNS - 1);
    // The anchor is taken from the cursor before it moves, so the rectangle's corner is the cell
    // where the Shift-move began.
    if (ShiftDown() && anchorCell < 0)
        anchorCell = cursorCell;
    if (!ShiftDown())
        anchorCell = -1;
    cursorCell = row * GRID_COLUMNS + column;
    pointerNamed = false;
    // If both Space and Delete are held, Space wins and the chosen kind is painted.
    if (keyStroke)
        PaintCell(cursorCell, Down(DIK_SPACE) ? chosenKind : BLOCK_EMPTY);
}

// The keys of one frame, each acting once on its press (the cursor keys repeat).
void KeyboardFrame()
{
    const struct {
        int key, dx, dy;
    } moves[] = {{DIK_LEFT, -1, 0}, {DIK_RIGHT, 1, 0}, {DIK_UP, 0, -1}, {DIK_DOWN, 0, 1}};
    for (const auto& m : moves)
        if (Repeated(m.key))
            MoveCursor(m.dx, m.dy);
    for (int key : {DIK_SPACE, DIK_DELETE}) {
        if (!Pressed(key))
            continue;
        // Each press begins a step, then paints either the Shift rectangle or the cursor's cell. A
        // held key goes on painting single cells only when no rectangle was painted, and the
        // rectangle is used up by clearing the anchor.
        BeginEditStep();
        PaintAtCursor(key == DIK_SPACE ? chosenKind : BLOCK_EMPTY);
        keyStroke = !KeyRectangle();
        anchorCell = -1;
    }
    if (!Down(DIK_SPACE) && !Down(DIK_DELETE))
        keyStroke = false;
    if (Repeated(DIK_TAB))
        StepKind(ShiftDown() ? -1 : 1);
    // If Page Up and Page Down are pressed in the same frame, Page Up wins.
    if (Pressed(DIK_PRIOR) || Pressed(DIK_NEXT))
        StepPage(Pressed(DIK_PRIOR) ? -1 : 1);
    // With Shift, the B, S and D keys step backwards through their rows.
    const int step = ShiftDown() ? -1 : 1;
    // While Control is down, the plain letter commands, the choice keys and Enter are skipped, so
    // Control+S saves rather than changing the song.
    if (ControlDown()) {
        const struct {
            int key, command;
        } controls[] = {{DIK_Z, CMD_UNDO}, {DIK_Y, CMD_REDO}, {DIK_N, CMD_NEW}, {DIK_O, CMD_OPEN}, {DIK_S, CMD_SAVE}};
        for (const auto& c : controls)
            if (c.key == DIK_Z || c.key == DIK_Y ? Repeated(c.key) : Pressed(c.key))
                RunCommand(c.key == DIK_Z && ShiftDown() ? CMD_REDO
                                                          : c.key == DIK_S && ShiftDown() ? CMD_SAVE_AS : c.command);
        return;
    }
    const struct {
        int key, command;
    } plain[] = {{DIK_G, CMD_GRID}, {DIK_M, CMD_MIRROR}, {DIK_F, CMD_FILL}, {DIK_C, CMD_CLEAR},
                 {DIK_F5, CMD_TRY}, {DIK_F6, CMD_PROVE}, {DIK_ESCAPE, CMD_QUIT}};
    for (const auto& p : plain)
        if (Pressed(p.key))
            RunCommand(p.command);
    if (Pressed(DIK_B))
        StepChoice(CHOICE_BACKGROUND, step);
    if (Pressed(DIK_S))
        StepChoice(CHOICE_SONG, step);
    if (Pressed(DIK_D))
        StepChoice(CHOICE_DIFFICULTY, step);
    // Enter takes up the cursor cell's kind as the chosen one, but only when the cell holds a
    // known kind.
    if (Pressed(DIK_RETURN) && FindBlockKind(editLevel.codes[cursorCell]))
        ChooseKind(editLevel.codes[cursorCell]);
}

// The pointer's presses: left paints and chooses, right erases; a drag paints a line, or
// with Shift a rectangle, redrawn from where it started as the pointer moves.
void PointerFrame()
{
    const bool left = pointer.buttons[0] & 0x80, right = pointer.buttons[1] & 0x80;
    const bool wasLeft = lastPointer.buttons[0] & 0x80, wasRight = lastPointer.buttons[1] & 0x80;
    const int cell = pointer.inside ? CellAt(pointer.x, pointer.y) : -1;
    // While a stroke is in progress, each frame puts the level back to the stroke's start and
    // redraws the whole line or rectangle to the current cell. Off the field the last drawing
    // stays, and the panel takes no clicks until both buttons are let go.
    if (strokeStart >= 0) {
        if (!left && !right) {
            strokeStart = -1;
        } else if (cell >= 0) {
            RestartEditStep();
            if (strokeRectangle)
                PaintRectangle(strokeStart, cell, strokeKind);
            else
                PaintLine(strokeStart, cell, strokeKind);
            cursorCell = cell;
        }
        return;
    }
    const bool pressedLeft = left && !wasLeft, pressedRight = right && !wasRight;
    if (!pointer.inside || (!pressedLeft && !pressedRight))
        return;
    if (cell >= 0) {
        // A stroke is a single undo step: it starts here, and RestartEditStep reuses it on every
        // later frame.
        BeginEditStep();
        strokeStart = cursorCell = cell;
        anchorCell = -1;
        strokeKind = pressedLeft ? chosenKind : BLOCK_EMPTY;
        strokeRectangle = ShiftDown();
        PaintCell(cell, strokeKind);
        return;
    }
    // Right presses do nothing on the panel.
    if (!pressedLeft)
        return;
    int side = 0;
    // A swatch is checked first, then a button, then a choice field.
    if (const int kind = SwatchAt(pointer.x, pointer.y); kind >= 0)
        ChooseKind(kind);
    else if (const int command = ButtonAt(pointer.x, pointer.y); command >= 0)
        RunCommand(command);
    else if (ChoiceRow* row = FieldAt(pointer.x, pointer.y, side))
        ClickChoice(row, side);
}

// ---- The picture --------------------------------------------------------------------

void DrawFrameBox(Q2SL_buffer* dest, int x1, int y1, int x2, int y2, uint8_t colour)
{
    DrawHLine(dest, y1, x1, x2, colour);
    DrawHLine(dest, y2, x1, x2, colour);
    DrawVLine(dest, x1, y1, y2, colour);
    DrawVLine(dest, x2, y1, y2, colour);
}

// The cell's rectangle in the playfield's view.
void CellBox(Q2SL_buffer* dest, int cell, int inset, uint8_t colour)
{
    // The box is placed in the playfield's own coordinates, not the screen's.
    const int x = cell % GRID_COLUMNS * CELL_WIDTH, y = cell / GRID_COLUMNS * CELL_HEIGHT;
    DrawFrameBox(dest, x + inset, y + inset, x + CELL_WIDTH - 1 - inset, y + CELL_HEIGHT - 1 - inset, colour);
}

void DrawPlayfield()
{
    if (backgroundView.surface)
        backgroundView.Draw(&playfieldBuffer);
    else
        DrawFilledRect(&playfieldBuffer, 0, 0, FIELD_WIDTH - 1, FIELD_HEIGHT - 1, editorColours.black);
    // The blocks as the game draws them: their shadows, then the blocks.
    for (int i = 0; i < NUM_CELLS; i++)
        blocks[0][i].SetAnim(FindBlockKind(editLevel.codes[i]) ? int(editLevel.codes[i]) : int(BLOCK_EMPTY));
    currPlayer = 0;
    playfieldView = &playfieldBuffer;
    // When shadows are on, blocks are drawn once in shadow mode, and the mode is reset to 0 before
    // the normal draw over them.
    if (shadowSetting) {
        shadowMode = shadowSetting;
        dBuffer.Lock();
        DrawBlocks();
        dBuffer.Unlock();
        shadowMode = 0;
    }
    DrawBlocks();
    for (int i = 0; i < NUM_CELLS; i++)
        if (!FindBlockKind(editLevel.codes[i]))
            PrintPanel(&playfieldBuffer, i % GRID_COLUMNS * CELL_WIDTH + 12, i / GRID_COLUMNS * CELL_HEIGHT + 2, "!!");
    playfieldBuffer.Lock();
    if (gridOn) {
        for (int c = 1; c < GRID_COLUMNS; c++)
            DrawVLine(&playfieldBuffer, c * CELL_WIDTH, 0, GRID_ROWS * CELL_HEIGHT - 1, editorColours.grey);
        // The loop runs to GRID_ROWS inclusive, so a line is also drawn under the bottom row; the
        // line GRID_ROWS - PAD_ROWS rows down is drawn in red.
        for (int r = 1; r <= GRID_ROWS; r++)
            DrawHLine(&playfieldBuffer, r * CELL_HEIGHT, 0, FIELD_WIDTH - 1,
                      r == GRID_ROWS - PAD_ROWS ? editorColours.red : editorColours.grey);
    }
    if (KeyRectangle()) {
        // Rows can come from the smaller and larger cell number, since the row rises with the cell
        // number, but columns need their own minimum and maximum. For example, an anchor at row 1,
        // column 5 and a cursor at row 3, column 2 give columns 2 to 5.
        const int r1 = std::min(anchorCell, cursorCell) / GRID_COLUMNS, r2 = std::max(anchorCell, cursorCell) / GRID_COLUMNS;
        const int c1 = std::min(anchorCell % GRID_COLUMNS, cursorCell % GRID_COLUMNS);
        const int c2 = std::max(anchorCell % GRID_COLUMNS, cursorCell % GRID_COLUMNS);
        DrawFrameBox(&playfieldBuffer, c1 * CELL_WIDTH, r1 * CELL_HEIGHT, (c2 + 1) * CELL_WIDTH - 1,
                     (r2 + 1) * CELL_HEIGHT - 1, editorColours.white);
    }
    const int hovered = pointer.inside ? CellAt(pointer.x, pointer.y) : -1;
    // The cell under the pointer gets a one-pixel white box unless it is the cursor's cell, which
    // gets a two-pixel yellow box drawn after it.
    if (hovered >= 0 && hovered != cursorCell)
        CellBox(&playfieldBuffer, hovered, 0, editorColours.white);
    CellBox(&playfieldBuffer, cursorCell, 0, editorColours.yellow);
    CellBox(&playfieldBuffer, cursorCell, 1, editorColours.yellow);
    playfieldBuffer.Unlock();
    if (messageFrames > 0) {
        // The message sits on a dark band across the bottom of the playfield and is clipped to the
        // field's width less 12 pixels.
        const int y = FIELD_HEIGHT - PANEL_LINE - 4;
        DrawFilledRect(&playfieldBuffer, 0, y - 2, FIELD_WIDTH - 1, FIELD_HEIGHT - 1, editorColours.dark);
        PrintPanel(&playfieldBuffer, 6, y, message, FIELD_WIDTH - 12);
    }
}

void DrawPalette()
{
    pageRow.field.Draw();
    const PalettePage& page = ShownPage();
    int hoveredKind = pointer.inside ? SwatchAt(pointer.x, pointer.y) : -1;
    for (size_t i = 0; i < page.kinds.size(); i++) {
        swatch.SetAnim(page.kinds[i]);
        swatch.x = int16_t(PANEL_LEFT + int(i) % PALETTE_COLUMNS * CELL_WIDTH);
        swatch.y = int16_t(SWATCH_Y + int(i) / PALETTE_COLUMNS * CELL_HEIGHT);
        swatch.DrawNoHSR(&dBuffer);
    }
    dBuffer.Lock();
    for (size_t i = 0; i < page.kinds.size(); i++) {
        const int x = PANEL_LEFT + int(i) % PALETTE_COLUMNS * CELL_WIDTH, y = SWATCH_Y + int(i) / PALETTE_COLUMNS * CELL_HEIGHT;
        // The chosen kind is framed twice in yellow, and a kind under the pointer once in white.
        if (page.kinds[i] == chosenKind) {
            DrawFrameBox(&dBuffer, x, y, x + CELL_WIDTH - 1, y + CELL_HEIGHT - 1, editorColours.yellow);
            DrawFrameBox(&dBuffer, x + 1, y + 1, x + CELL_WIDTH - 2, y + CELL_HEIGHT - 2, editorColours.yellow);
        } else if (page.kinds[i] == hoveredKind) {
            DrawFrameBox(&dBuffer, x, y, x + CELL_WIDTH - 1, y + CELL_HEIGHT - 1, editorColours.white);
        }
    }
    dBuffer.Unlock();
    // The name of the kind pointed at, else of the cell pointed at (of the cursor's cell
    // once the keyboard has moved it), else of the kind chosen.
    const int cell = !pointerNamed ? cursorCell : pointer.inside ? CellAt(pointer.x, pointer.y) : -1;
    std::string name;
    if (pointerNamed && hoveredKind >= 0)
        name = blockKinds[hoveredKind].name;
    else if (cell >= 0)
        name = "R" + std::to_string(cell / GRID_COLUMNS + 1) + " C" + std::to_string(cell % GRID_COLUMNS + 1) + ": " +
               (FindBlockKind(editLevel.codes[cell]) ? blockKinds[editLevel.codes[cell]].name : "no kind");
    else
        name = blockKinds[chosenKind].name;
    PrintPanel(&dBuffer, PANEL_LEFT, KIND_NAME_Y, name, PANEL_RIGHT - PANEL_LEFT);
}

void DrawButtons()
{
    dBuffer.Lock();
    for (int c = 0; c < CMD_COUNT; c++) {
        const int x = PANEL_LEFT + c % 2 * (BUTTON_W + 2), y = BUTTONS_Y + c / 2 * BUTTON_H;
        // Only the Grid button is shown filled, and only while the grid is on.
        const bool on = c == CMD_GRID && gridOn;
        if (on)
            DrawFilledRect(&dBuffer, x, y, x + BUTTON_W - 1, y + BUTTON_H - 2, boxShadeColor);
        DrawFrameBox(&dBuffer, x, y, x + BUTTON_W - 1, y + BUTTON_H - 2, boxEdgeColor);
    }
    dBuffer.Unlock();
    for (int c = 0; c < CMD_COUNT; c++) {
        const int x = PANEL_LEFT + c % 2 * (BUTTON_W + 2), y = BUTTONS_Y + c / 2 * BUTTON_H;
        // Each caption is centred in its button by its measured width.
        PrintPanel(&dBuffer, x + (BUTTON_W - PanelTextWidth(commandNames[c])) / 2, y, commandNames[c]);
    }
}

void DrawPanel()
{
    dBuffer.Lock();
    DrawBox(&dBuffer, PANEL_LEFT, PANEL_TOP, PANEL_RIGHT, PANEL_BOTTOM, boxEdgeColor, boxFaceColor, boxShadeColor);
    dBuffer.Unlock();
    DrawFilledRect(&dBuffer, PANEL_LEFT, PANEL_TOP, PANEL_RIGHT, PANEL_BOTTOM, 0);
    const std::string file = editPath.empty() ? "New level" : FileNameOf(editPath);
    PrintPanel(&dBuffer, PANEL_LEFT, PANEL_TOP, "Level Editor");
    // A leading "* " marks a level changed since it was opened or last saved.
    PrintPanel(&dBuffer, PANEL_LEFT, PANEL_TOP + PANEL_LINE, (EditModified() ? "* " : "") + file,
               PANEL_RIGHT - PANEL_LEFT);
    DrawPalette();
    for (int c = 0; c < CHOICE_COUNT; c++) {
        PrintPanel(&dBuffer, PANEL_LEFT, CHOICES_Y + c * CHOICE_STEP, choiceTitles[c]);
        choices[c].field.Draw();
    }
    DrawButtons();
}

}  // namespace

void ForgetEditorKeys()
{
    // Held keys are ignored until they are let go. Both pointer buttons are marked as already
    // down, so a button held as the editor appears doesn't count as a press.
    firstKeys = true;
    lastPointer = {};
    lastPointer.buttons[0] = lastPointer.buttons[1] = 0x80;
}

void ShowEditorMessage(const std::string& text)
{
    message = text;
    messageFrames = MESSAGE_FRAMES;
}

void DrawEditorScreen()
{
    screenFrame.DrawNoHSR(&dBuffer);
    DrawPlayfield();
    DrawPanel();
}

void TakeEditorLevel()
{
    // Cursor, anchor and stroke are reset because they refer to cells of the level that was there
    // before.
    cursorCell = 0;
    anchorCell = -1;
    strokeStart = -1;
    // The level's folder may hold its own backgrounds, as a level set's does.
    std::string backs;
    // The last subfolder named Backs, in any case, in the level's folder is used; a level with no
    // file has none.
    if (!editPath.empty()) {
        std::vector<I_FolderEntry> entries;
        I_ListFolder(FolderOf(editPath), entries);
        for (const I_FolderEntry& e : entries)
            if (e.folder && strcasecmp(e.name.c_str(), "Backs") == 0)
                backs = FolderOf(editPath) + "/" + e.name;
    }
    // Backs\User is mounted on that folder, or on an empty path when there is none, and
    // ShowBackground searches there after Backs.
    editorBacks = backs;
    I_MountDataFolder("Backs\\User", backs);
    // The background is reloaded next frame, which may now find it in the new folder.
    shownBackground.clear();
    BuildChoices();
}

void EditorStart()
{
    statsMode = MODE_EDITOR;
    statsMore = EditorStatsJson;
    windowPainted = 0;
    screenStarted = 0;
    // Back from trying the level out: the game's own levels again.
    if (TryingOutLevel())
        UseOwnLevels();
    if (!screen.SetVideoMode(I_SCREEN_WIDTH, I_SCREEN_HEIGHT, 8) || !screen.AttachPalette(fadeCurrentPal)) {
        ErrorBox("Can't set the editor's screen mode");
        ExitWindowsLoop();
        return;
    }
    // If the game files or back buffer fail, the editor stays without the rest of its set-up.
    if (!LoadGameFiles() || !CreateBackBuffer())
        return;
    GamePalette().Set();
    PlaceBlocks();
    swatch.SetType(gameFile.spriteTypes.items[GT_BLOCKS]);
    FindColours();
    boxEdgeColor = 7;
    boxFaceColor = 23;
    boxShadeColor = 25;
    // Only the first start makes a level: a new one with the first background in Backs and
    // Level1.mid, then the command line's file if one was given. Later starts keep the level being
    // edited.
    if (firstStart) {
        firstStart = false;
        const std::vector<std::string> backs = I_ListDataFolder("Backs");
        NewEditLevel(backs.empty() ? "" : backs.front().c_str(), "Level1.mid");
        if (!editorStartFile.empty()) {
            std::string error;
            std::vector<uint8_t> probe;
            // A one-byte read from the file's head tests whether it exists. A missing file becomes
            // the path of the new level, so the first save writes there.
            if (I_ReadFile(editorStartFile, probe, 1, I_Bound::HEAD) == I_Read::MISSING)
                editPath = editorStartFile;  // a new level, saved there
            else if (!OpenEditLevel(editorStartFile, error))
                ShowEditorMessage(error);
        }
        // The folder the file dialog starts in, written out whole so that the player sees where it is.
        std::error_code ignored;
        const std::string here = std::filesystem::current_path(ignored).string();
        editorFolder = editPath.empty() ? (here.empty() ? "." : here) : FolderOf(editPath);
        TakeEditorLevel();
    } else {
        // Later starts rebuild the panel's rows and force the background to reload, since
        // EditorEnd freed both.
        BuildChoices();
        shownBackground.clear();
    }
    // This forces PlaySong to start the level's song on the first frame.
    playingSong = "-";
    OpenKeyboardOnly();
    I_ShowCursor(true);
    ForgetEditorKeys();
    std::memset(heldFrames, 0, sizeof heldFrames);
}

void EditorFrame()
{
    // Frames do nothing until the window has been painted once, and from then on screenStarted
    // keeps them running.
    if (windowPainted)
        screenStarted = 1;
    else if (!screenStarted)
        return;
    if (!ReadKeyboard(keys)) {
        DeviceReadFailed("Can't read keyboard");
        return;
    }
    ReadPointer(pointer);
    // Any pointer movement hands the panel's name line back to the pointer.
    if (pointer.x != lastPointer.x || pointer.y != lastPointer.y || pointer.inside != lastPointer.inside)
        pointerNamed = true;
    if (firstKeys) {
        std::memcpy(lastKeys, keys, sizeof keys);
        firstKeys = false;
    }
    for (int k = 0; k < 256; k++)
        heldFrames[k] = Down(k) ? (lastKeys[k] & 0x80 ? heldFrames[k] + 1 : 0) : 0;
    KeyboardFrame();
    PointerFrame();
    // The previous states are stored only after both handlers have run, so Pressed and the
    // pointer's presses compare against the last frame.
    std::memcpy(lastKeys, keys, sizeof keys);
    lastPointer = pointer;
    // These run after the handlers so that an undo, a redo or a choice made this frame shows in
    // the rows, the background and the song before drawing.
    FollowLevelNames();
    ShowBackground();
    PlaySong();
    if (messageFrames > 0)
        messageFrames--;
    DrawEditorScreen();
    PresentBackBuffer();
}

void EditorEnd()
{
    statsMode = programState;
    MIDI_Stop();
    playingSong.clear();
    // Each field lets go of its labels before they are cleared, as in BuildRow.
    for (ChoiceRow* row : {&pageRow, &choices[0], &choices[1], &choices[2]}) {
        row->field.current = nullptr;
        row->field.Delete();
        row->labels.clear();
    }
    backgroundView.ReleaseSurface();
    backgroundView.surface = nullptr;
    shownBackground.clear();
    DD_Fill_Surface(dBuffer.surface, 0);
    DirectInputShutdown();
    I_ShowCursor(false);
}

bool EditorAsksBeforeClosing()
{
    // True keeps the window open: the editor asks before quitting, but only when no overlay is
    // already up.
    if (!EditModified())
        return false;
    if (subState == OVERLAY_NONE)
        RequestEditorAction(ACTION_QUIT);
    return true;
}

std::string EditorStatsJson()
{
    std::string cells;
    // Every cell's code is listed in order, from cell 0 to the last.
    for (int i = 0; i < NUM_CELLS; i++)
        cells += (i ? ", " : "") + std::to_string(editLevel.codes[i]);
    // This returns a single "editor" key and its object, with no enclosing braces, so it must be
    // embedded in a larger JSON object.
    return "\"editor\": {\"file\": " + JsonString(editPath) + ", \"modified\": " + (EditModified() ? "1" : "0") +
           ", \"undo\": " + std::to_string(UndoSteps()) + ", \"redo\": " + std::to_string(RedoSteps()) +
           ", \"kind\": " + std::to_string(chosenKind) + ", \"cursor\": " + std::to_string(cursorCell) +
           ", \"background\": " + JsonString(editLevel.background) + ", \"song\": " + JsonString(editLevel.song) +
           ", \"proof\": " + JsonString(proofText) + ", \"message\": " + JsonString(message) + ", \"cells\": [" +
           cells + "]}";
}
