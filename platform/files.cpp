// Files: the game's Windows-style relative paths resolved under the data and user
// directories, bounded reads, and writes that never leave a torn file.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <strings.h>
#include <vector>

namespace {

std::string dataDir;   // read-only game data
std::string userDir;   // the settings, high scores and saved games

bool IsDirectory(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Splits a game path at its separators. False for a name that could leave its folder:
// absolute, with a drive letter, empty components, "." or "..".
bool SplitGamePath(const char* gamePath, std::vector<std::string>& parts)
{
    if (!gamePath || !*gamePath)
        return false;
    std::string part;
    for (const char* p = gamePath;; p++) {
        if (*p == '\\' || *p == '/' || *p == '\0') {
            if (part.empty() || part == "." || part == ".." || part.find(':') != std::string::npos)
                return false;
            parts.push_back(part);
            part.clear();
            if (*p == '\0')
                return true;
        } else {
            part += *p;
        }
    }
}

// The entry of dir whose name matches part ignoring letter case: the exact name when it
// exists, else the first match in name order; "" when none.
std::string MatchEntry(const std::string& dir, const std::string& part)
{
    if (Exists(dir + "/" + part))
        return part;
    DIR* d = opendir(dir.c_str());
    if (!d)
        return "";
    std::string best;
    while (const dirent* entry = readdir(d)) {
        const char* name = entry->d_name;
        if (strcasecmp(name, part.c_str()) == 0 && (best.empty() || best > name))
            best = name;
    }
    closedir(d);
    return best;
}

// Resolves a game path under root. When mayBeNew, a missing component and all after it
// are taken as given: the path of a file (and folders) still to be made.
std::string Resolve(const std::string& root, const char* gamePath, bool mayBeNew)
{
    std::vector<std::string> parts;
    if (root.empty() || !SplitGamePath(gamePath, parts))
        return "";
    std::string path = root;
    bool missing = false;
    for (size_t i = 0; i < parts.size(); i++) {
        const bool last = i + 1 == parts.size();
        std::string entry = missing ? "" : MatchEntry(path, parts[i]);
        if (entry.empty()) {
            if (!mayBeNew)
                return "";
            missing = true;
            entry = parts[i];
        }
        path += "/" + entry;
        if (!last && !missing && !IsDirectory(path))
            return "";
    }
    return path;
}

// Host folders whose files are found under a game folder after the data's own.
struct Mount {
    std::vector<std::string> folder;  // the game folder's components
    std::string dir;
};
std::vector<Mount> mounts;

// The rest of a game path below a mount's folder, or "" when it lies elsewhere.
std::string BelowMount(const Mount& m, const char* gamePath)
{
    std::vector<std::string> parts;
    if (!SplitGamePath(gamePath, parts) || parts.size() <= m.folder.size())
        return "";
    std::string rest;
    for (size_t i = 0; i < parts.size(); i++) {
        if (i < m.folder.size() && strcasecmp(parts[i].c_str(), m.folder[i].c_str()) != 0)
            return "";
        if (i >= m.folder.size())
            rest += (rest.empty() ? "" : "\\") + parts[i];
    }
    return rest;
}

std::string ExecutableDir()
{
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return "";
    std::string exe(buffer, size_t(n));
    return exe.substr(0, exe.find_last_of('/'));
}

std::string DefaultUserDir()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return std::string(xdg) + "/taltrix";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/share/taltrix";
    return "";
}

// A write goes to ".NAME.XXXXXX" beside its file and is renamed over it; a program killed
// in between leaves that temporary behind. Any older than a minute is no write in
// progress, whoever started it, so it goes when the game starts.
constexpr char kTempSuffix[] = ".XXXXXX";
constexpr time_t kStaleTempSeconds = 60;

// The files the game writes in the user directory: the only temporaries it sweeps are theirs.
const char* const kUserFiles[] = {"vexa.cfg", "scores.cfg", "display.cfg", "controls.cfg", "1.sav", "2.sav"};

std::set<std::string> keptUserFiles;  // user files there but unreadable: never written over
// A replay's own user files, by path: those its tape gives (none for one missing) and those it
// has written since. Its reads find these before the folder's, so that a replayed game loads
// and saves as the recorded one did, and the player's files are never written.
std::map<std::string, std::optional<std::vector<uint8_t>>> replayFiles;
bool replayRun;  // this run plays a tape, to its very end (the window's size kept at shut-down too)

// ".NAME.XXXXXX" for one of the game's own files, in any letter case.
bool IsTemporaryName(const char* name)
{
    const size_t len = std::strlen(name), suffix = sizeof kTempSuffix - 1;
    if (name[0] != '.' || len < suffix + 2 || name[len - suffix] != '.')
        return false;
    for (size_t i = len - suffix + 1; i < len; i++)
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return false;
    const std::string file(name + 1, len - suffix - 1);
    for (const char* own : kUserFiles)
        if (strcasecmp(file.c_str(), own) == 0)
            return true;
    return false;
}

void RemoveStaleTemporaries(const std::string& dir)
{
    DIR* d = opendir(dir.c_str());
    if (!d)
        return;
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(d)) {
        if (!IsTemporaryName(entry->d_name))
            continue;
        const std::string path = dir + "/" + entry->d_name;
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime > kStaleTempSeconds)
            unlink(path.c_str());
    }
    closedir(d);
}

// The first of the game's data files the directory lacks when it holds none of them, or
// null when it holds one.
const char* NoGameData(const std::vector<const char*>& files)
{
    for (const char* file : files)
        if (IsFile(Resolve(dataDir, file, false)))
            return nullptr;
    return files.empty() ? nullptr : files.front();
}

// Reads up to size bytes; false on a read error.
bool ReadAll(int fd, std::vector<uint8_t>& out, size_t size)
{
    out.resize(size);
    size_t got = 0;
    while (got < size) {
        const ssize_t n = read(fd, out.data() + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += size_t(n);
    }
    out.resize(got);
    return true;
}

// Why a file could not be read.
std::string Unreadable(int error)
{
    return error ? std::strerror(error) : "it is not a plain file";
}

I_Read ReadPlainFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes, I_Bound bound,
                     std::string& why)
{
    out.clear();
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0) {
        if (path.empty() || errno == ENOENT || errno == ENOTDIR)
            return I_Read::MISSING;
        why = Unreadable(errno);
        return I_Read::UNREADABLE;
    }
    // Opening a FIFO waits for a writer, and opening a device may act on it.
    if (!S_ISREG(st.st_mode)) {
        why = Unreadable(0);
        return I_Read::UNREADABLE;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return I_Read::MISSING;
        why = Unreadable(errno);
        return I_Read::UNREADABLE;
    }
    I_Read result = I_Read::OK;
    // The name may have been given to something else since it was looked at.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = Unreadable(0);
        result = I_Read::UNREADABLE;
    } else if (bound == I_Bound::WHOLE && uint64_t(st.st_size) > maxBytes) {
        why = "it is too large: more than " + std::to_string(maxBytes) + " bytes";
        result = I_Read::TOO_LARGE;
    } else if (!ReadAll(fd, out, std::min<uint64_t>(uint64_t(st.st_size), maxBytes))) {
        why = Unreadable(errno);
        result = I_Read::UNREADABLE;
    }
    close(fd);
    if (result != I_Read::OK)
        out.clear();
    return result;
}

bool WriteAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

bool I_MakeDirectories(const std::string& dir)
{
    for (size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
        const std::string prefix = dir.substr(0, slash);
        if (mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return IsDirectory(dir);
    }
}

bool I_InitFiles(const I_Options& opts, std::string& error)
{
    if (!opts.dataDir.empty()) {
        if (!IsDirectory(opts.dataDir)) {
            error = "data directory " + opts.dataDir + " not found";
            return false;
        }
        dataDir = opts.dataDir;
    } else {
        // A build tree keeps the data beside the program; an install under any prefix keeps
        // it in that prefix's share folder.
        const std::string beside = ExecutableDir() + "/data";
        const std::string installed = ExecutableDir() + "/../share/taltrix";
        dataDir = IsDirectory(beside) ? beside : IsDirectory(installed) ? installed : TALTRIX_SHARE_DIR;
    }
    if (const char* missing = NoGameData(opts.dataFiles)) {
        error = dataDir + " is not a Taltrix data folder: it has no " + missing;
        return false;
    }
    keptUserFiles.clear();
    replayFiles.clear();
    replayRun = I_Replaying();
    userDir = opts.userDir.empty() ? DefaultUserDir() : opts.userDir;
    // The game runs on without a place to save: its writes then fail and it says so.
    if (userDir.empty() || !I_MakeDirectories(userDir))
        std::fprintf(stderr, "taltrix: cannot create the user directory %s\n", userDir.c_str());
    else
        RemoveStaleTemporaries(userDir);
    // Each level set keeps its high scores and saved games in a folder of its own.
    std::vector<I_FolderEntry> sets;
    if (!userDir.empty() && I_ListFolder(userDir + "/sets", sets))
        for (const I_FolderEntry& set : sets)
            if (set.folder)
                RemoveStaleTemporaries(userDir + "/sets/" + set.name);
    return true;
}

const std::string& I_DataDir()
{
    return dataDir;
}

const std::string& I_UserDir()
{
    return userDir;
}

std::string I_DataPath(const char* gamePath)
{
    const std::string path = Resolve(dataDir, gamePath, false);
    if (IsFile(path))
        return path;
    for (const Mount& m : mounts) {
        const std::string rest = BelowMount(m, gamePath);
        const std::string mounted = rest.empty() ? "" : Resolve(m.dir, rest.c_str(), false);
        if (IsFile(mounted))
            return mounted;
    }
    return "";
}

void I_MountDataFolder(const char* gameFolder, const std::string& dir)
{
    std::vector<std::string> folder;
    if (!SplitGamePath(gameFolder, folder))
        return;
    std::erase_if(mounts, [&](const Mount& m) { return m.folder == folder; });
    if (!dir.empty())
        mounts.push_back({folder, dir});
}

bool I_ListFolder(const std::string& dir, std::vector<I_FolderEntry>& out)
{
    out.clear();
    DIR* d = opendir(dir.c_str());
    if (!d)
        return false;
    while (const dirent* entry = readdir(d)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = dir + "/" + name;
        if (IsDirectory(path))
            out.push_back({name, true});
        else if (IsFile(path))
            out.push_back({name, false});
    }
    closedir(d);
    std::sort(out.begin(), out.end(), [](const I_FolderEntry& a, const I_FolderEntry& b) { return a.name < b.name; });
    return true;
}

std::string I_UserPath(const char* name)
{
    return Resolve(userDir, name, true);
}

std::vector<std::string> I_ListDataFolder(const char* gameFolder)
{
    std::vector<std::string> dirs = {Resolve(dataDir, gameFolder, false)};
    std::vector<std::string> folder;
    SplitGamePath(gameFolder, folder);
    for (const Mount& m : mounts)
        if (m.folder == folder)
            dirs.push_back(m.dir);
    std::vector<std::string> names;
    for (const std::string& dir : dirs) {
        std::vector<I_FolderEntry> entries;
        if (dir.empty() || !I_ListFolder(dir, entries))
            continue;
        for (const I_FolderEntry& e : entries) {
            const bool known = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
                return strcasecmp(n.c_str(), e.name.c_str()) == 0;
            });
            if (!e.folder && !known)
                names.push_back(e.name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

I_Read I_ReadFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes, I_Bound bound)
{
    std::string why;
    const I_Read result = ReadPlainFile(path, out, maxBytes, bound, why);
    if (!why.empty())
        std::fprintf(stderr, "taltrix: cannot read %s: %s\n", path.c_str(), why.c_str());
    return result;
}

I_Read I_ReadUserFile(const char* name, std::vector<uint8_t>& out, size_t maxBytes, I_Bound bound)
{
    const std::string path = I_UserPath(name);
    if (const auto own = replayFiles.find(path); own != replayFiles.end()) {
        out.clear();
        if (!own->second)
            return I_Read::MISSING;
        const std::vector<uint8_t>& bytes = *own->second;
        if (bound == I_Bound::WHOLE && bytes.size() > maxBytes)
            return I_Read::TOO_LARGE;
        out.assign(bytes.begin(), bytes.begin() + std::ptrdiff_t(std::min(bytes.size(), maxBytes)));
        return I_Read::OK;
    }
    std::string why;
    const I_Read result = ReadPlainFile(path, out, maxBytes, bound, why);
    if (result == I_Read::UNREADABLE) {
        keptUserFiles.insert(path);
        std::fprintf(stderr, "taltrix: cannot read %s (%s): it is kept as it is and not written over\n",
                     path.c_str(), why.c_str());
    } else if (!why.empty()) {
        std::fprintf(stderr, "taltrix: cannot read %s: %s\n", path.c_str(), why.c_str());
    }
    return result;
}

bool I_WriteUserFile(const char* name, const void* data, size_t size)
{
    const std::string path = I_UserPath(name);
    if (path.empty())
        return false;
    if (keptUserFiles.count(path)) {
        std::fprintf(stderr, "taltrix: %s is not written: the game could not read it and keeps it\n",
                     path.c_str());
        return false;
    }
    if (replayRun) {
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        replayFiles[path] = std::vector<uint8_t>(bytes, bytes + size);
        return true;
    }
    // A file of a level set lives in a folder of its own, made with its first write.
    const std::string dir = path.substr(0, path.find_last_of('/'));
    return I_MakeDirectories(dir) && I_WriteFile(path, data, size);
}

void I_SetReplayUserFile(const char* name, const std::vector<uint8_t>* bytes)
{
    if (const std::string path = I_UserPath(name); replayRun && !path.empty())
        replayFiles[path] = bytes ? std::optional(*bytes) : std::nullopt;
}

bool I_WriteFile(const std::string& path, const void* data, size_t size)
{
    const size_t slash = path.find_last_of('/');
    if (path.empty() || slash == path.size() - 1 || (size && !data))
        return false;
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "taltrix: %s is not written: it is not a plain file\n", path.c_str());
        return false;
    }
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    std::string temp = dir + "/." + path.substr(slash + 1) + kTempSuffix;
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = fchmod(fd, 0644) == 0 && WriteAll(fd, static_cast<const uint8_t*>(data), size) &&
              fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable. (In the browser this is what stores the folder in
    // the browser's own storage, before the game goes on.)
    const int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}
