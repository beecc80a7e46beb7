// The high-score table: ranking, the file, the table's picture, the name entry that follows
// a game with a place in the table, and the table shown after the help pages. A name is
// typed, or written with a controller arcade-style: the letter under the cursor cycles up
// and down, is kept as the cursor moves on, and is taken back.
#include "screens/hiscore.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/shell.h"
#include "app/state.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "game/lives.h"
#include "game/world.h"
#include "gamemode/frame.h"
#include "gamemode/level_set.h"
#include "gamemode/setup.h"
#include "gfx/gui.h"
#include "gfx/text.h"
#include "input/input.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "screens/difficulty.h"
#include "screens/screen_kit.h"

HiScoreEntry hiScoreTable[HISCORE_ENTRIES];
int32_t hiScoreRow = -1;
int hiScoreUnsaved;
Q2SL_drawBuffer keepSurface;

namespace {

enum { ROW_HEIGHT = 27, BLINK_FRAMES = 20, FADE_STEPS = 10, CURSOR_COLOUR = 255 };
enum { NAME_X = 74, SCORE_RIGHT = 385, LEVEL_RIGHT = 470, DIFFICULTY_RIGHT = 625 };
enum { TABLE_LEFT = 72, TABLE_TOP = 44, TABLE_RIGHT = 625, TABLE_BOTTOM = 471 };

const int columnLines[] = {272, 387, 470};

int nameCursor;     // characters typed, 0 to 10
char padLetter;     // the letter a controller shows under the cursor, not yet kept; 0 when none
int cursorVisible;  // the text cursor is drawn
int blinkCountdown;  // frames until the cursor blinks
int entryStep;      // 0 typing the name, 1 showing the table
int keyLatch;       // a closing key is held; the overlay closes when it is released
int keysFreed;      // no closing key has been held since the table was shown
Q2SL_label title;   // the caption above the table

const HiScoreEntry emptyEntry = {{}, 0, -1, -1};

bool InRange(int32_t v, int32_t low, int32_t high)
{
    return v >= low && v <= high;
}

int32_t ReadI32(const uint8_t* at)
{
    return int32_t(at[0] | at[1] << 8 | at[2] << 16 | uint32_t(at[3]) << 24);
}

void WriteI32(std::vector<uint8_t>& bytes, int32_t v)
{
    for (int i = 0; i < 4; i++)
        bytes.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

HiScoreEntry ParseEntry(const uint8_t* at)
{
    HiScoreEntry entry;
    std::memcpy(entry.name, at, HISCORE_NAME_BYTES);
    entry.score = ReadI32(at + 16);
    entry.level = ReadI32(at + 20);
    entry.difficulty = ReadI32(at + 24);
    const bool named = std::memchr(entry.name, 0, HISCORE_NAME_BYTES) != nullptr;
    const bool levelValid = entry.level == -1 || InRange(entry.level, 1, HISCORE_LEVEL_ALL);
    const bool difficultyValid = entry.difficulty == -1 || InRange(entry.difficulty, 1, 5);
    return named && levelValid && difficultyValid ? entry : emptyEntry;
}

// A name is shown as typed: a percent sign would otherwise start an escape of the text.
std::string Printable(const char* name)
{
    std::string text;
    for (const char* c = name; *c; c++)
        text += *c == '%' ? std::string("%000") : std::string(1, *c);
    return text;
}

Q2SL_font* FontOf(int index)
{
    return gameFonts[index == hiScoreRow ? FONT_EMPHASIS : FONT_NORMAL];
}

void PrintRight(Q2SL_font* font, int right, int y, const char* text)
{
    PrintStr(font, &dBuffer, right - FindWidth(text, font), y, text);
}

const char* LevelText(int32_t level, char* buffer, size_t size)
{
    if (level == HISCORE_LEVEL_ALL)
        return "All";
    if (level == -1)
        return "---";
    std::snprintf(buffer, size, "%i", level);
    return buffer;
}

const char* DifficultyText(int32_t d)
{
    return InRange(d, 1, 5) ? difficultyNames[d - 1] : "------";
}

void DrawFrames()
{
    const int half = title.width / 2;
    dBuffer.Lock();
    DrawBox(&dBuffer, 312 - half, 7, 328 + half, 29, boxEdgeColor, boxFaceColor, boxShadeColor);
    DrawBox(&dBuffer, 16, 71, 52, TABLE_BOTTOM, boxEdgeColor, boxFaceColor, boxShadeColor);
    DrawBox(&dBuffer, TABLE_LEFT, TABLE_TOP, TABLE_RIGHT, TABLE_BOTTOM, boxEdgeColor, boxFaceColor, boxShadeColor);
    dBuffer.Unlock();
    DrawFilledRect(&dBuffer, 312 - half, 7, 328 + half, 29, 0);
    DrawFilledRect(&dBuffer, 16, 71, 52, TABLE_BOTTOM, 0);
    DrawFilledRect(&dBuffer, TABLE_LEFT, TABLE_TOP, TABLE_RIGHT, TABLE_BOTTOM, 0);
    dBuffer.Lock();
    for (int row = 1; row <= HISCORE_ENTRIES; row++)
        DrawHLine(&dBuffer, row * ROW_HEIGHT + 42, TABLE_LEFT, TABLE_RIGHT, boxFaceColor);
    for (int x : columnLines)
        DrawVLine(&dBuffer, x, TABLE_TOP, TABLE_BOTTOM, boxFaceColor);
    dBuffer.Unlock();
}

void DrawEntry(int index)
{
    const HiScoreEntry& entry = hiScoreTable[index];
    Q2SL_font* font = FontOf(index);
    const int rank = index + 1;
    char text[32];
    std::snprintf(text, sizeof text, "%i.", rank);
    PrintStr(font, &dBuffer, rank < 10 ? 32 : 18, rank * ROW_HEIGHT + 44, text);
    const int y = rank * ROW_HEIGHT + 43;
    PrintStr(font, &dBuffer, NAME_X, y, Printable(entry.name).c_str());
    std::snprintf(text, sizeof text, "%i", entry.score);
    PrintRight(font, SCORE_RIGHT, y, text);
    PrintRight(font, LEVEL_RIGHT, y, LevelText(entry.level, text, sizeof text));
    PrintRight(font, DIFFICULTY_RIGHT, y, DifficultyText(entry.difficulty));
}

void SetTitle(const char* text)
{
    title.SetFont(gameFonts[FONT_NORMAL]);
    title.SetBuffer(&dBuffer);
    title.SetString(text);
    title.x = int16_t(320 - title.width / 2);
    title.y = 4;
}

void ClearScreen()
{
    DD_Fill_Surface(screen.primary, 0);
    DD_Fill_Surface(dBuffer.surface, 0);
}

// The table is shown: only a closing key pressed from now on closes it. The Enter that
// ended the name entry is still held as the table comes up, and its release must leave
// the table on the screen.
void ShowTable()
{
    entryStep = 1;
    keyLatch = 0;
    keysFreed = 0;
}

// Enter, Space or Escape pressed and released closes the table. True in the frame of the
// release; a failed read has already asked for the program to end.
bool TableClosed()
{
    uint8_t keys[256];
    if (!ReadKeyboard(keys)) {
        DeviceReadFailed("Can't read keyboard");
        return false;
    }
    if (KeyDown(keys, DIK_RETURN) || KeyDown(keys, DIK_SPACE) || KeyDown(keys, DIK_ESCAPE)) {
        if (keysFreed)
            keyLatch = 1;
        return false;
    }
    keysFreed = 1;
    const bool released = keyLatch != 0;
    keyLatch = 0;
    return released;
}

void RedrawName()
{
    DrawScoreTable();
    cursorVisible = 1;
    DrawHiScoreCursor(1);
    blinkCountdown = BLINK_FRAMES;
    PresentBackBuffer();
    soundGroups[SND_CLICK].Play(0);
}

bool Drawable(int c)
{
    return c > 0 && c < kFontChars && gameFonts[FONT_EMPHASIS]->glyphs[c];
}

bool Typeable(int c)
{
    return Drawable(c) && nameCursor < HISCORE_NAME_CHARS;
}

// The letters a controller cycles through: the capitals, the small letters, the digits, the
// space, then every other sign, each that the name's font can draw.
std::string CycleLetters()
{
    std::string letters;
    auto add = [&letters](int from, int to) {
        for (int c = from; c <= to; c++)
            if (Drawable(c) && letters.find(char(c)) == std::string::npos)
                letters += char(c);
    };
    add('A', 'Z');
    add('a', 'z');
    add('0', '9');
    add(' ', ' ');
    add('!', '~');
    return letters;
}

// Shows the controller's letter under the cursor, or none.
void ShowPadLetter(char c)
{
    padLetter = c;
    char* name = hiScoreTable[hiScoreRow].name;
    name[nameCursor] = c;
    name[nameCursor + 1] = 0;
    RedrawName();
}

// The letter under the cursor becomes the next (step 1) or the one before (-1); the first
// press shows the first letter.
void CycleLetter(int step)
{
    const std::string letters = CycleLetters();
    if (nameCursor >= HISCORE_NAME_CHARS || letters.empty())
        return;
    const size_t at = padLetter ? letters.find(padLetter) : std::string::npos;
    const int n = int(letters.size());
    ShowPadLetter(at == std::string::npos ? letters[0] : letters[size_t((int(at) + step + n) % n)]);
}

// The letter under the cursor is kept and the cursor moves on.
void KeepPadLetter()
{
    if (!padLetter)
        return;
    nameCursor++;
    padLetter = 0;
    RedrawName();
}

void EndNameEntry()
{
    DirectInputInit();
    ShowTable();
    charCapture = 0;
    I_SetCharCapture(false);
    SetTitle("VexaScore Table");
    ClearScreen();
    DrawScoreTable();
    soundGroups[SND_RICOCHET].Play(0);
}

void TypedCharacter(int c)
{
    char* name = hiScoreTable[hiScoreRow].name;
    if (c == I_CHAR_NEXT_LETTER || c == I_CHAR_PREVIOUS_LETTER) {
        CycleLetter(c == I_CHAR_NEXT_LETTER ? 1 : -1);
    } else if (c == I_CHAR_ACCEPT_LETTER) {
        KeepPadLetter();
    } else if ((c == CHAR_BACKSPACE || c == CHAR_DELETE) && padLetter) {
        ShowPadLetter(0);
    } else if (c == CHAR_BACKSPACE || c == CHAR_DELETE) {
        if (nameCursor == 0)
            return;
        name[--nameCursor] = 0;
        RedrawName();
    } else if (c == CHAR_ENTER || c == CHAR_ESCAPE) {
        // The letter the controller shows is part of the name as it stands.
        nameCursor += padLetter != 0;
        padLetter = 0;
        EndNameEntry();
    } else if (Typeable(c)) {
        // A typed character takes the place of the letter a controller showed there.
        padLetter = 0;
        name[nameCursor++] = char(c);
        name[nameCursor] = 0;
        RedrawName();
    }
}

void NameFrame()
{
    if (--blinkCountdown == 0) {
        blinkCountdown = BLINK_FRAMES;
        cursorVisible = !cursorVisible;
        DrawHiScoreCursor(cursorVisible);
    }
    PresentBackBuffer();
    const int c = lastChar;
    lastChar = 0;
    if (c)
        TypedCharacter(c);
}

}  // namespace

void ResetHiScore()
{
    for (HiScoreEntry& entry : hiScoreTable)
        entry = emptyEntry;
    hiScoreUnsaved = 0;
}

std::vector<uint8_t> EncodeHiScores()
{
    std::vector<uint8_t> bytes;
    for (const HiScoreEntry& entry : hiScoreTable) {
        bytes.insert(bytes.end(), entry.name, entry.name + HISCORE_NAME_BYTES);
        for (int32_t v : {entry.score, entry.level, entry.difficulty})
            WriteI32(bytes, v);
    }
    return bytes;
}

void ParseHiScores(const uint8_t* data, size_t size)
{
    const size_t entries = std::min<size_t>(size / HISCORE_ENTRY_BYTES, HISCORE_ENTRIES);
    for (size_t i = 0; i < entries; i++)
        hiScoreTable[i] = ParseEntry(data + i * HISCORE_ENTRY_BYTES);
}

std::string HiScoreFileName()
{
    return LevelSetFile("scores.cfg");
}

void LoadHiScore()
{
    // Fifteen entries are read, whatever follows them.
    std::vector<uint8_t> bytes;
    if (I_ReadUserFile(HiScoreFileName().c_str(), bytes, HISCORE_FILE_BYTES, I_Bound::HEAD) == I_Read::OK)
        ParseHiScores(bytes.data(), bytes.size());
}

void SaveHiScore()
{
    const std::vector<uint8_t> bytes = EncodeHiScores();
    I_WriteUserFile(HiScoreFileName().c_str(), bytes.data(), bytes.size());
    hiScoreUnsaved = 0;
}

int GetHiScoreRank(int32_t newScore)
{
    int rank = HISCORE_ENTRIES - 1;
    while (rank >= 0 && hiScoreTable[rank].score < newScore)
        rank--;
    return rank + 1;
}

void AddHiScore(const char* name, int32_t newScore, int32_t level, int32_t d, int rank)
{
    if (rank < 0 || rank >= HISCORE_ENTRIES)
        return;
    for (int i = HISCORE_ENTRIES - 1; i > rank; i--)
        hiScoreTable[i] = hiScoreTable[i - 1];
    HiScoreEntry& entry = hiScoreTable[rank];
    entry = emptyEntry;
    std::snprintf(entry.name, sizeof entry.name, "%s", name);
    entry.score = newScore;
    entry.level = level;
    entry.difficulty = d;
    hiScoreRow = rank;
}

int CheckHiScore()
{
    // A level tried out in the editor is no game for the table.
    if (TryingOutLevel())
        return 0;
    const int rank = GetHiScoreRank(score[currPlayer]);
    if (rank == HISCORE_ENTRIES)
        return 0;
    AddHiScore("", score[currPlayer], playerLevel[currPlayer] + 1, difficulty[currPlayer], rank);
    hiScoreUnsaved = 1;
    return 1;
}

void DrawScoreTable()
{
    DD_Fill_Surface(dBuffer.surface, 0);
    DrawFrames();
    title.Draw();
    Q2SL_font* heading = gameFonts[FONT_EMPHASIS];
    const struct {
        const char* text;
        int x;
    } headings[] = {{"Name", 74}, {"Score", 279}, {"Level", 394}, {"Difficulty", 477}};
    for (const auto& h : headings)
        PrintStr(heading, &dBuffer, h.x, 43, h.text);
    for (int i = 0; i < HISCORE_ENTRIES; i++)
        DrawEntry(i);
    PresentBackBuffer();
}

void DrawHiScoreCursor(int visible)
{
    if (hiScoreRow < 0)
        return;
    const Q2SL_font* font = gameFonts[FONT_EMPHASIS];
    const int x = NAME_X + FindWidth(Printable(hiScoreTable[hiScoreRow].name).c_str(), font);
    const int top = hiScoreRow * ROW_HEIGHT + 73;
    const uint8_t colour = visible ? CURSOR_COLOUR : 0;
    dBuffer.Lock();
    for (int column : {x, x + 1})
        DrawVLine(&dBuffer, column, top, top + 18, colour);
    dBuffer.Unlock();
}

void StartScoreEnterSub()
{
    if (MakeScreenBuffer(keepSurface))
        screen.Draw(&keepSurface);
    SetTitle("VexaScore: Enter Name");
    entryStep = 0;
    keyLatch = 0;
    charCapture = 1;
    lastChar = 0;
    I_SetCharCapture(true);
    DirectInputShutdown();
    nameCursor = 0;
    padLetter = 0;
    blackPalette.Set();
    ClearScreen();
    MIDI_PlayFile("midi\\Beat2.mid");
    DrawScoreTable();
    cursorVisible = 1;
    DrawHiScoreCursor(1);
    PresentBackBuffer();
    blinkCountdown = BLINK_FRAMES;
    StandardFade(blackPalette, GamePalette(), FADE_STEPS);
    soundGroups[SND_HISCORE].Play(0);
}

void ScoreEnterSub()
{
    if (entryStep == 0) {
        NameFrame();
        return;
    }
    if (!TableClosed())
        return;
    SetSubState(OVERLAY_NONE);
    if (resumeAfterScreen)
        NextBall(1);
    else
        SetProgramState(MODE_MENU);
}

void EndScoreEnterSub()
{
    ClearScreen();
    SaveHiScore();
    resumeAfterScreen = 0;
    // Whatever follows draws its own screen: the picture kept behind the entry is not shown.
    keepSurface.ReleaseSurface();
}

void StartHiScoreSub()
{
    SetTitle("VexaScore Table");
    ShowTable();
    blackPalette.Set();
    ClearScreen();
    DrawScoreTable();
    StandardFade(blackPalette, GamePalette(), FADE_STEPS);
}

void HiScoreSub()
{
    if (TableClosed())
        SetSubState(OVERLAY_NONE);
}

void EndHiScoreSub()
{
    title.Delete();
    if (keepSurface.surface)
        RestoreKeptScreen(keepSurface);
    MIDI_PlayFile("midi\\Dand27.mid");
}
