// What the level editor's screen and its dialogs share: the editor's state, its colours,
// and the drawing and actions both use.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/buffer.h"

// Things the player asked for that would lose unsaved changes: they wait for the question.
enum EditorAction { ACTION_NONE, ACTION_NEW, ACTION_OPEN, ACTION_QUIT };
// What the file dialog is for, and what the question asks.
enum FileDialogKind { FILE_OPEN, FILE_SAVE_AS };
enum AskKind { ASK_SAVE_CHANGES, ASK_REPLACE };
enum AskAnswer { ANSWER_NONE, ANSWER_YES, ANSWER_NO, ANSWER_CANCEL };

// The screen's places: the playfield as the game has it, the panel on the right.
constexpr int EDIT_FIELD_X = 8;
constexpr int EDIT_FIELD_Y = 8;
constexpr int PANEL_LEFT = 505;
constexpr int PANEL_TOP = 15;
constexpr int PANEL_RIGHT = 625;
constexpr int PANEL_BOTTOM = 464;
constexpr int PANEL_LINE = 16;  // the panel font's line

extern int32_t editorAction;     // what waits for the answer to the question
extern int32_t fileDialogKind;   // FILE_OPEN or FILE_SAVE_AS
extern int32_t askKind;          // what the question asks
extern std::string askFile;      // the file a question names
extern std::string editorFolder; // the folder the file dialog shows
extern std::string proofText;    // the last proof's outcome, one sentence a line
extern std::string editorBacks;  // the level's own backgrounds, found as "Backs\\User\\" ones

// Colours of the game palette the editor draws its marks in, found by their looks.
struct EditorColours {
    uint8_t white, yellow, grey, dark, black, red;
};
extern EditorColours editorColours;  // found in the game palette at the editor's set-up

// The keys and buttons held now act only once let go: a dialog's last key is not the
// editor's first.
void ForgetEditorKeys();
// A line at the foot of the playfield for a few seconds.
void ShowEditorMessage(const std::string& text);
// Draws the editor's whole picture into the back buffer: the dialogs draw over it.
void DrawEditorScreen();
// Carries out an action at once when nothing unsaved would be lost, else asks first.
void RequestEditorAction(int action);
// Carries it out now.
void DoEditorAction(int action);
// Saves where the level was opened or saved, or asks for a name when it has none; true
// when the level was saved at once.
bool SaveEditorLevel();
// Saves the level to a file now, saying how it went.
bool SaveEditorLevelAs(const std::string& path);
// The level was opened or made anew: the editor takes its background and song.
void TakeEditorLevel();
// A bevelled dialog box over the playfield, black inside.
void DrawDialog(int x1, int y1, int x2, int y2);
// Prints in the panel font; text cut to fit width pixels (none: -1), from its end when
// keepEnd, so that the end of a path shows.
void PrintPanel(Q2SL_buffer* dest, int x, int y, const std::string& text, int width = -1, bool keepEnd = false);
int PanelTextWidth(const std::string& text);
// The folder and the last part of a path.
std::string FolderOf(const std::string& path);
std::string FileNameOf(const std::string& path);
