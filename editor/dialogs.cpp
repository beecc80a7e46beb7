// The level editor's dialogs, each an overlay over the editor: the question before
// changes are lost or a file replaced, the choice of a file to open or a name to save as,
// and the proof that a level can be cleared. Each draws the editor's picture under a box of
// its own every frame.
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/shell.h"
#include "app/state.h"
#include "editor/document.h"
#include "editor/editor.h"
#include "editor/editor_kit.h"
#include "game/world.h"
#include "gamemode/level_checks.h"
#include "gamemode/proof.h"
#include "gamemode/setup.h"
#include "gfx/gui.h"
#include "gfx/text.h"
#include "input/input.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "screens/screen_kit.h"

namespace {

// The box the dialogs stand in, over the playfield.
constexpr int BOX_X1 = 36, BOX_Y1 = 100, BOX_X2 = 460, BOX_Y2 = 380, LIST_ROWS = 12;
// StartProof writes the level under this name, hands its full path to the proof run, and
// EditorProofEnd deletes the file again.
constexpr char kProofFile[] = "proof.lvl";  // the level as the proof plays it, in the user folder

// This frame's and the last frame's key states, indexed by key code. A key counts as down when its
// high bit is set.
uint8_t keys[256], lastKeys[256];
PointerState pointer, lastPointer;
bool firstFrame = true;  // keys held when a dialog opens act only once let go

// Call at the start of each dialog frame. On the first frame after BeginDialog, the previous state
// is made equal to the current one, so Pressed and Clicked see no change for anything already
// held.
void ReadInput()
{
    ReadKeyboard(keys);
    ReadPointer(pointer);
    if (firstFrame) {
        std::copy(std::begin(keys), std::end(keys), lastKeys);
        lastPointer = pointer;
        firstFrame = false;
    }
}

// Makes this frame's state the previous one for the next frame's edge checks.
void EndInput()
{
    std::copy(std::begin(keys), std::end(keys), lastKeys);
    lastPointer = pointer;
}

// True only on the frame the key goes down, not while it stays held.
bool Pressed(int key)
{
    return (keys[key] & 0x80) && !(lastKeys[key] & 0x80);
}

// A press of the first pointer button, counted only while the pointer is inside the window.
bool Clicked()
{
    return pointer.inside && (pointer.buttons[0] & 0x80) && !(lastPointer.buttons[0] & 0x80);
}

// The rectangle's edges count as inside it.
bool ClickedIn(int x1, int y1, int x2, int y2)
{
    return Clicked() && pointer.x >= x1 && pointer.x <= x2 && pointer.y >= y1 && pointer.y <= y2;
}

// A row of answers along the foot of the box; the one picked is framed.
int DrawAnswers(const std::vector<const char*>& answers, int picked, int y)
{
    // The row is centred in the box. For three answers, total = 3*90 + 2*16 = 302, and the box
    // centre is (36+460)/2 = 248, so the buttons start at x = 97, 203 and 309.
    const int width = 90, gap = 16;
    const int total = int(answers.size()) * width + (int(answers.size()) - 1) * gap;
    int clicked = -1;
    for (size_t i = 0; i < answers.size(); i++) {
        const int x = (BOX_X1 + BOX_X2) / 2 - total / 2 + int(i) * (width + gap);
        // The frame lines are drawn between Lock and Unlock; the label is printed only after the
        // buffer is unlocked.
        dBuffer.Lock();
        const uint8_t colour = int(i) == picked ? editorColours.yellow : boxEdgeColor;
        DrawHLine(&dBuffer, y, x, x + width, colour);
        DrawHLine(&dBuffer, y + 18, x, x + width, colour);
        DrawVLine(&dBuffer, x, y, y + 18, colour);
        DrawVLine(&dBuffer, x + width, y, y + 18, colour);
        dBuffer.Unlock();
        PrintPanel(&dBuffer, x + (width - PanelTextWidth(answers[i])) / 2, y + 1, answers[i]);
        // The hit test is made while drawing. If several buttons were clicked, the last one wins;
        // -1 means none.
        if (ClickedIn(x, y, x + width, y + 18))
            clicked = int(i);
    }
    return clicked;
}

// Every dialog's Start handler calls this, so its first ReadInput absorbs the keys that opened the
// dialog.
void BeginDialog()
{
    firstFrame = true;
    ForgetEditorKeys();
    OpenKeyboardOnly();
}

// ---- The question -----------------------------------------------------------------------

int askPicked = 0;

// The overlay is closed first. DoEditorAction or SaveEditorLevel may then open the file dialog,
// and closing afterwards would undo that.
void Answer(int answer)
{
    SetSubState(OVERLAY_NONE);
    // For a replace question, Yes saves under askFile and then resumes the pending action. No
    // reports that nothing was saved and drops the action.
    if (askKind == ASK_REPLACE) {
        if (answer == ANSWER_YES && SaveEditorLevelAs(askFile) && editorAction != ACTION_NONE)
            DoEditorAction(editorAction);
        else if (answer != ANSWER_YES)
            ShowEditorMessage("Not saved");
        if (answer != ANSWER_YES)
            editorAction = ACTION_NONE;
        return;
    }
    // Cancel drops the pending action and leaves the level unsaved.
    if (answer == ANSWER_CANCEL) {
        editorAction = ACTION_NONE;
        return;
    }
    // Yes: save first; a level with no file yet goes to the name dialog, and the action
    // waits until it is saved.
    if (answer == ANSWER_NO || SaveEditorLevel())
        DoEditorAction(editorAction);
}

// ---- The file dialog ----------------------------------------------------------------------

struct FileEntry {
    std::string name;
    bool folder;
};
std::vector<FileEntry> entries;  // the folder's subfolders, then its levels
int picked = 0;                  // the entry picked, -1 for none
int top = 0;                     // the first entry shown
std::string typed;               // the name line
bool suggested = false;          // the name line holds a name offered, which typing replaces
std::string fileError;           // why the last try failed

// The name must be longer than the four-character ending, which is matched in any letter case. So
// "a.TXT" qualifies, but ".lvl" alone does not.
bool IsLevelName(const std::string& name)
{
    for (const char* ending : {".lvl", ".txt"})
        if (name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ending) == 0)
            return true;
    return false;
}

// ".." comes first, except at the root "/". Then come subfolders whose names do not start with a
// dot, then level files, each in the order I_ListFolder gives. The listing's result is not
// checked. The selection and scroll position are reset.
void ListFolder()
{
    entries.clear();
    std::vector<I_FolderEntry> found;
    I_ListFolder(editorFolder, found);
    if (editorFolder != "/")
        entries.push_back({"..", true});
    for (const I_FolderEntry& e : found)
        if (e.folder && e.name[0] != '.')
            entries.push_back({e.name, true});
    for (const I_FolderEntry& e : found)
        if (!e.folder && IsLevelName(e.name))
            entries.push_back({e.name, false});
    picked = -1;
    top = 0;
}

// The path a name of the name line stands for.
std::string PathOf(const std::string& name)
{
    // A name starting with '/' is taken as a full path. Any other name is joined to the current
    // folder, so "a.txt" in "levels" gives "levels/a.txt".
    return name[0] == '/' ? name : editorFolder + "/" + name;
}

// The folder above one, written as the player would.
std::string Parent(const std::string& folder)
{
    // The root has no parent. A path that is "." or ends in ".." gets another ".." instead of
    // being cut, because cutting would go down. For example, "." gives "..", "../.." gives
    // "../../..", "a/b" gives "a", and "b" gives ".".
    if (folder == "/")
        return folder;
    if (folder == "." || FileNameOf(folder) == "..")
        return folder == "." ? ".." : folder + "/..";
    return FolderOf(folder);
}

void EnterFolder(const std::string& name)
{
    // When opening, the name line is emptied in the new folder; when saving as, the typed name is
    // kept so it can be saved there.
    editorFolder = name == ".." ? Parent(editorFolder) : PathOf(name);
    ListFolder();
    if (fileDialogKind == FILE_OPEN)
        typed.clear();
}

void Pick(int entry)
{
    // The scroll follows the selection. With 12 rows, top 0 and the selection moving to 12, top
    // becomes 1.
    picked = std::clamp(entry, 0, int(entries.size()) - 1);
    if (picked < top)
        top = picked;
    if (picked >= top + LIST_ROWS)
        top = picked - LIST_ROWS + 1;
    // Picking a file offers its name on the name line; picking a folder leaves the line as it was.
    if (picked >= 0 && !entries[size_t(picked)].folder) {
        typed = entries[size_t(picked)].name;
        suggested = true;
    }
}

void CloseFileDialog()
{
    SetSubState(OVERLAY_NONE);
}

// Enter: into the folder picked, or open or save the file the name line names.
void Confirm()
{
    // Checks run in this order: enter the selected folder when the name line is empty; then treat
    // a typed ".." or any name that lists as a folder as navigation; only then open or save.
    if (typed.empty() && picked >= 0 && entries[size_t(picked)].folder) {
        EnterFolder(entries[size_t(picked)].name);
        return;
    }
    if (typed.empty())
        return;
    std::vector<I_FolderEntry> probe;
    if (typed == ".." || I_ListFolder(PathOf(typed), probe)) {
        EnterFolder(typed);
        return;
    }
    if (fileDialogKind == FILE_OPEN) {
        std::string error;
        // On failure the dialog stays open and shows the reason under the list.
        if (!OpenEditLevel(PathOf(typed), error)) {
            fileError = error;
            return;
        }
        TakeEditorLevel();
        ShowEditorMessage("Opened " + typed);
        editorAction = ACTION_NONE;
        CloseFileDialog();
        return;
    }
    std::string name = typed;
    // A name without a level ending is saved as ".txt", so "map" becomes "map.txt".
    if (!IsLevelName(name))
        name += ".txt";
    const std::string path = PathOf(name);
    std::vector<uint8_t> existing;
    // Reading one byte only probes whether the file exists; any result other than MISSING counts
    // as present. Saving over the file already being edited asks nothing.
    if (path != editPath && I_ReadFile(path, existing, 1, I_Bound::HEAD) != I_Read::MISSING) {
        askKind = ASK_REPLACE;
        askFile = path;
        // The replace question takes the dialog's place. Its Yes saves under askFile and resumes
        // the pending action.
        SetSubState(OVERLAY_EDITOR_ASK);
        return;
    }
    // The dialog is closed before saving, so a file dialog opened by the resumed action is not
    // closed straight away.
    CloseFileDialog();
    if (SaveEditorLevelAs(path) && editorAction != ACTION_NONE)
        DoEditorAction(editorAction);
}

// ---- The proof ------------------------------------------------------------------------------

I_Child* proofChild = nullptr;
// The latest frame count the proof run reported; the progress bar is drawn from it.
int proofFrames = 0;
// Once set, further lines from the run are ignored, and the next key press or click closes the
// dialog.
bool proofDone = false;
// The static check of the level made at the start. Its warnings and unreachable cells are added to
// the outcome.
LevelCheck proofCheck;

// Each warning of the check is appended on its own line, unless the outcome already contains its
// text. The run is then ended.
void FinishProof(const std::string& outcome)
{
    proofText = outcome;
    for (const std::string& warning : LevelWarnings(proofCheck))
        if (proofText.find(warning) == std::string::npos)
            proofText += "\n" + warning;
    proofDone = true;
    I_EndChild(proofChild);
    proofChild = nullptr;
}

// What one line of the proof run says.
void ProofLine(const std::string& line)
{
    // A line is a word, a space and a value; non-numeric values read as 0. "cleared 5000" gives
    // 5000/40 = 125 seconds at 40 frames a second, shown as "2:05". Words not listed here are
    // ignored.
    const size_t space = line.find(' ');
    const std::string what = line.substr(0, space), value = space == std::string::npos ? "" : line.substr(space + 1);
    const int frames = std::atoi(value.c_str());
    if (what == "frames") {
        proofFrames = frames;
    } else if (what == "cleared") {
        proofFrames = frames;
        char text[96];
        std::snprintf(text, sizeof text, "Cleared in %d frames (%d:%02d of play).", frames, frames / 40 / 60,
                      frames / 40 % 60);
        FinishProof(text);
    } else if (what == "stuck") {
        proofFrames = frames;
        std::string text = "Not cleared within " + std::to_string(PROOF_FRAME_BOUND) + " frames.";
        // The first unreachable cell is named and the rest are counted. Three cells read "No ball
        // can reach X and 2 more."
        if (!proofCheck.walledIn.empty())
            text += "\nNo ball can reach " + CellName(proofCheck.walledIn.front()) +
                    (proofCheck.walledIn.size() > 1 ? " and " + std::to_string(proofCheck.walledIn.size() - 1) + " more."
                                                    : ".");
        FinishProof(text);
    } else if (what == "failed") {
        FinishProof("The level could not be started: " + value);
    }
}

// A level with no counted blocks is finished at once, with no run. Otherwise the level is encoded,
// written to the user folder, and a child process is started with the data and user folders, the
// difficulty, the file and the optional backs.
void StartProof()
{
    proofFrames = 0;
    proofDone = false;
    proofText.clear();
    proofCheck = CheckLevel(editLevel);
    if (proofCheck.counted == 0) {
        FinishProof("There are no blocks to clear.");
        return;
    }
    const std::vector<uint8_t> bytes = EncodeLevelFile(editLevel);
    const std::string path = I_UserPath(kProofFile);
    if (!I_WriteUserFile(kProofFile, bytes.data(), bytes.size())) {
        FinishProof("The level could not be written for the proof.");
        return;
    }
    std::vector<std::string> args = {"--headless", "--data", I_DataDir(), "--user-dir", I_UserDir(),
                                     "--difficulty", std::to_string(editorDifficulty), "--prove", path};
    // The --backs option is passed only when editorBacks is set.
    if (!editorBacks.empty()) {
        args.push_back("--backs");
        args.push_back(editorBacks);
    }
    proofChild = I_StartChild(args);
    if (!proofChild)
        FinishProof("The proof could not be started.");
}

void DrawProof()
{
    DrawEditorScreen();
    DrawDialog(BOX_X1, BOX_Y1, BOX_X2, BOX_Y2);
    PrintPanel(&dBuffer, BOX_X1 + 8, BOX_Y1 + 6, proofDone ? "Proof of the level" : "Proving the level...");
    // The bar of the frames played, out of the most a level may take.
    const int x1 = BOX_X1 + 10, x2 = BOX_X2 - 10, y1 = BOX_Y1 + 34, y2 = y1 + 14;
    // The product is taken in 64 bits, and the count is capped at the bound so the bar never
    // overruns. At half the bound, the 404-pixel bar fills to x = 46 + 202 = 248.
    const int filled = x1 + int(int64_t(x2 - x1) * std::min(proofFrames, int(PROOF_FRAME_BOUND)) / PROOF_FRAME_BOUND);
    DrawFilledRect(&dBuffer, x1, y1, x2, y2, editorColours.dark);
    if (filled > x1)
        DrawFilledRect(&dBuffer, x1, y1, filled, y2, editorColours.yellow);
    PrintPanel(&dBuffer, x1, y2 + 4,
               std::to_string(proofFrames) + " of " + std::to_string(PROOF_FRAME_BOUND) + " frames");
    int y = y2 + 26;
    size_t start = 0;
    // The outcome is split at each newline. Because the loop runs while start <= size, an empty
    // text or a trailing newline still prints one empty line. Long lines are cut to the bar's
    // width.
    while (proofDone && start <= proofText.size()) {
        size_t end = proofText.find('\n', start);
        if (end == std::string::npos)
            end = proofText.size();
        PrintPanel(&dBuffer, x1, y, proofText.substr(start, end - start), x2 - x1);
        y += PANEL_LINE + 2;
        start = end + 1;
    }
    PrintPanel(&dBuffer, x1, BOX_Y2 - 22, proofDone ? "Press Space to Continue" : "Escape stops the proof");
}

}  // namespace

std::string editorBacks;

// The action is recorded before any question. Answer, or a later save from the file dialog,
// resumes it through editorAction.
void RequestEditorAction(int action)
{
    editorAction = action;
    if (!EditModified()) {
        DoEditorAction(action);
        return;
    }
    askKind = ASK_SAVE_CHANGES;
    askFile = editPath;
    SetSubState(OVERLAY_EDITOR_ASK);
}

// The pending action is cleared before acting, so it runs once. A new level keeps the current
// background and song.
void DoEditorAction(int action)
{
    editorAction = ACTION_NONE;
    switch (action) {
    case ACTION_NEW:
        NewEditLevel(editLevel.background, editLevel.song);
        TakeEditorLevel();
        break;
    case ACTION_OPEN:
        fileDialogKind = FILE_OPEN;
        SetSubState(OVERLAY_EDITOR_FILE);
        break;
    case ACTION_QUIT:
        SetProgramState(MODE_QUIT);
        break;
    }
}

// Returns false when the level has no file yet and the save-as dialog has to be opened instead.
// The caller then waits for that dialog, whose save resumes editorAction.
bool SaveEditorLevel()
{
    if (!editPath.empty())
        return SaveEditorLevelAs(editPath);
    fileDialogKind = FILE_SAVE_AS;
    SetSubState(OVERLAY_EDITOR_FILE);
    return false;
}

// After a successful save, the file dialog next opens in the saved file's folder.
bool SaveEditorLevelAs(const std::string& path)
{
    std::string error;
    if (!SaveEditLevel(path, error)) {
        ShowEditorMessage("NOT SAVED: " + error);
        return false;
    }
    editorFolder = FolderOf(path);
    ShowEditorMessage("Saved " + FileNameOf(path));
    return true;
}

void DrawDialog(int x1, int y1, int x2, int y2)
{
    dBuffer.Lock();
    DrawBox(&dBuffer, x1, y1, x2, y2, boxEdgeColor, boxFaceColor, boxShadeColor);
    dBuffer.Unlock();
    DrawFilledRect(&dBuffer, x1, y1, x2, y2, 0);
}

int PanelTextWidth(const std::string& text)
{
    return FindWidth(text.c_str(), gameFonts[FONT_PANEL]);
}

// Each '%' becomes "%000", and the search resumes four characters on so the inserted text is not
// matched again. A negative width means no limit. Otherwise four characters are dropped and "..."
// added, shortening by one per step, until the text fits or is three characters long: "abcdefgh"
// becomes "abcd...", then "abc...". With keepEnd, the end is kept instead.
void PrintPanel(Q2SL_buffer* dest, int x, int y, const std::string& text, int width, bool keepEnd)
{
    std::string shown = text;
    // Escapes of the print routine are no part of a name: a percent sign is printed as one.
    for (size_t at = shown.find('%'); at != std::string::npos; at = shown.find('%', at + 4))
        shown.replace(at, 1, "%000");
    while (width >= 0 && shown.size() > 3 && PanelTextWidth(shown) > width)
        shown = keepEnd ? "..." + shown.substr(4) : shown.substr(0, shown.size() - 4) + "...";
    PrintStr(gameFonts[FONT_PANEL], dest, x, y, shown.c_str());
}

// "a/b.txt" gives "a", "/b" gives "/", and a name with no slash gives ".".
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The Yes button starts selected.
void EditorAskStart()
{
    BeginDialog();
    askPicked = 0;
}

// Later checks override earlier ones: click, then Return or Space, then Y, N and Escape. The
// answer values follow ANSWER_YES in the order of the buttons. Escape means No for a replace
// question, which offers no Cancel.
void EditorAsk()
{
    ReadInput();
    const bool replace = askKind == ASK_REPLACE;
    const std::vector<const char*> answers = replace ? std::vector<const char*>{"Yes", "No"}
                                                     : std::vector<const char*>{"Yes", "No", "Cancel"};
    DrawEditorScreen();
    DrawDialog(BOX_X1, BOX_Y1 + 60, BOX_X2, BOX_Y2 - 60);
    const std::string name = askFile.empty() ? "the new level" : FileNameOf(askFile);
    PrintPanel(&dBuffer, BOX_X1 + 10, BOX_Y1 + 76, replace ? "Replace " + name + "?" : "Save the changes to " + name + "?",
               BOX_X2 - BOX_X1 - 20);
    PrintPanel(&dBuffer, BOX_X1 + 10, BOX_Y1 + 96, replace ? "It is there already." : "Otherwise they are lost.");
    if (Pressed(DIK_LEFT))
        askPicked = std::max(askPicked - 1, 0);
    if (Pressed(DIK_RIGHT))
        askPicked = std::min(askPicked + 1, int(answers.size()) - 1);
    int answer = ANSWER_NONE;
    const int clicked = DrawAnswers(answers, askPicked, BOX_Y2 - 60 - 26);
    if (clicked >= 0)
        answer = ANSWER_YES + clicked;
    if (Pressed(DIK_RETURN) || Pressed(DIK_SPACE))
        answer = ANSWER_YES + askPicked;
    if (Pressed(DIK_Y))
        answer = ANSWER_YES;
    if (Pressed(DIK_N))
        answer = ANSWER_NO;
    if (Pressed(DIK_ESCAPE))
        answer = replace ? ANSWER_NO : ANSWER_CANCEL;
    PresentBackBuffer();
    EndInput();
    // The answer is acted on only after the frame is shown and the input state rolled over.
    if (answer != ANSWER_NONE)
        Answer(answer);
}

void EditorAskEnd()
{
}

// Save-as offers the current file's name, or "level.txt" for a new level; open starts empty.
// lastChar is cleared so that a character typed before the dialog opened is not taken.
void EditorFileStart()
{
    BeginDialog();
    fileError.clear();
    typed = fileDialogKind == FILE_SAVE_AS ? (editPath.empty() ? "level.txt" : FileNameOf(editPath)) : "";
    suggested = !typed.empty();
    ListFolder();
    charCapture = 1;
    lastChar = 0;
    I_SetCharCapture(true);
}

void EditorFile()
{
    ReadInput();
    // At most one typed character is taken per frame, and it is consumed here.
    const int c = lastChar;
    lastChar = 0;
    if ((c == CHAR_BACKSPACE || c == CHAR_DELETE) && !typed.empty()) {
        typed.pop_back();
        suggested = false;
        fileError.clear();
    } else if (c >= ' ' && c < CHAR_DELETE && typed.size() < 200) {
        if (suggested)
            typed.clear();
        typed += char(c);
        suggested = false;
        fileError.clear();
    }
    if (Pressed(DIK_UP))
        Pick(picked - 1);
    if (Pressed(DIK_DOWN))
        Pick(picked + 1);
    if (Pressed(DIK_PRIOR))
        Pick(picked - LIST_ROWS);
    if (Pressed(DIK_NEXT))
        Pick(picked + LIST_ROWS);
    DrawEditorScreen();
    DrawDialog(BOX_X1, BOX_Y1 - 60, BOX_X2, BOX_Y2 + 60);
    const int x = BOX_X1 + 8, width = BOX_X2 - BOX_X1 - 16;
    PrintPanel(&dBuffer, x, BOX_Y1 - 56, fileDialogKind == FILE_OPEN ? "Open a level" : "Save the level as (.txt or .lvl)");
    PrintPanel(&dBuffer, x, BOX_Y1 - 38, editorFolder, width, true);
    DrawFilledRect(&dBuffer, x, BOX_Y1 - 18, BOX_X2 - 8, BOX_Y1 - 2, editorColours.dark);
    if (suggested)
        DrawFilledRect(&dBuffer, x + 1, BOX_Y1 - 17, x + 3 + std::min(PanelTextWidth(typed), width - 4), BOX_Y1 - 3,
                       editorColours.grey);
    // The trailing "_" is the cursor. The end of the line is kept visible when it is too long.
    PrintPanel(&dBuffer, x + 2, BOX_Y1 - 18, typed + "_", width - 4, true);
    bool confirm = Pressed(DIK_RETURN);
    for (int row = 0; row < LIST_ROWS && top + row < int(entries.size()); row++) {
        const int i = top + row, y = BOX_Y1 + 4 + row * (PANEL_LINE + 2);
        if (i == picked)
            DrawFilledRect(&dBuffer, x, y, BOX_X2 - 8, y + PANEL_LINE, editorColours.grey);
        const FileEntry& e = entries[size_t(i)];
        PrintPanel(&dBuffer, x + 2, y, e.folder ? e.name + "/" : e.name, width - 4);
        // Clicking the already-selected row confirms it, so a second click opens it. Clicking a
        // folder empties the name line, so that confirming enters that folder.
        if (ClickedIn(x, y, BOX_X2 - 8, y + PANEL_LINE)) {
            confirm = confirm || i == picked;
            Pick(i);
            if (e.folder)
                typed.clear();
        }
    }
    if (!fileError.empty())
        PrintPanel(&dBuffer, x, BOX_Y2 + 10, fileError, width, true);
    // Neither button is framed, because here the keys move through the list instead.
    const int clicked = DrawAnswers({"OK", "Cancel"}, -1, BOX_Y2 + 60 - 26);
    PresentBackBuffer();
    EndInput();
    // Leaving by Escape or Cancel also drops the pending action.
    if (Pressed(DIK_ESCAPE) || clicked == 1) {
        editorAction = ACTION_NONE;
        CloseFileDialog();
    } else if (confirm || clicked == 0) {
        Confirm();
    }
}

// Ends the character capture started by EditorFileStart.
void EditorFileEnd()
{
    charCapture = 0;
    I_SetCharCapture(false);
}

void EditorProofStart()
{
    BeginDialog();
    StartProof();
}

// Until the proof is done, each frame waits for output from the run for at most 1000 in
// I_ReadChild's units. A closed run with no answer, or Escape, ends it. Because of the else, the
// Escape that stops a proof does not also close the dialog; a further key press or click is
// needed.
void EditorProof()
{
    ReadInput();
    if (!proofDone) {
        // Each frame waits for the proof's next line, so that the bar moves with it.
        std::vector<std::string> lines;
        const bool open = I_ReadChild(proofChild, lines, 1000);
        for (const std::string& line : lines)
            if (!proofDone)
                ProofLine(line);
        if (!open && !proofDone)
            FinishProof("The proof stopped without an answer.");
        if (Pressed(DIK_ESCAPE) && !proofDone)
            FinishProof("The proof was stopped.");
    } else if (Pressed(DIK_SPACE) || Pressed(DIK_RETURN) || Pressed(DIK_ESCAPE) || Clicked()) {
        SetSubState(OVERLAY_NONE);
    }
    DrawProof();
    PresentBackBuffer();
    EndInput();
}

void EditorProofEnd()
{
    // The run is ended even if the dialog is left while it is still going, and the written level
    // is deleted.
    I_EndChild(proofChild);
    proofChild = nullptr;
    std::remove(I_UserPath(kProofFile).c_str());
}
