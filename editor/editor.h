// The level editor, `taltrix --edit [FILE]`: a screen mode of its own in the game's window,
// palette and fonts. The playfield stands on the left as the game draws it, with a grid
// and a cell cursor; the palette, the level's background, song and the editor's commands
// on the right. Its dialogs (a question, a file to open or save, the proof that a level can
// be cleared) are overlays over it, and a level is tried out in the game mode itself.
#pragma once

#include <cstdint>
#include <string>

extern std::string editorStartFile;  // the file the command line names, "" for a new level
extern int32_t editorDifficulty;     // 1 to 5: the level is tried out and proved at it

// The editor's screen mode.
void EditorStart();
void EditorFrame();
void EditorEnd();

// Its overlays: a question with Yes, No and Cancel; the choice of a file to open or a name
// to save as; the proof.
void EditorAskStart();
void EditorAsk();
void EditorAskEnd();
void EditorFileStart();
void EditorFile();
void EditorFileEnd();
void EditorProofStart();
void EditorProof();
void EditorProofEnd();

// The window is to close: true when the editor asks about unsaved changes first.
bool EditorAsksBeforeClosing();

// Where the editor stands, as members of the run's statistics object (empty when the
// editor never ran).
std::string EditorStatsJson();
