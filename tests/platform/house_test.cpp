// What every source of the tree keeps to: each global a header shares says what it holds,
// and each routine a header offers is called somewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Source {
    fs::path path;
    std::vector<std::string> lines;
};

// Every C++ source and header of the tree, tests and tools included, and the JavaScript
// of the browser's page, which defines routines the C++ of its backend declares.
std::vector<Source> TreeSources()
{
    std::vector<Source> sources;
    const fs::path root = TALTRIX_SOURCE;
    for (const char* top : {"app", "gfx", "input", "audio", "gamemode", "game", "screens", "editor", "platform", "tools", "tests"}) {
        if (!fs::exists(root / top))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".js"))
                continue;
            Source s{entry.path(), {}};
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);)
                s.lines.push_back(line);
            sources.push_back(std::move(s));
        }
    }
    return sources;
}

bool IsHeader(const Source& s)
{
    return s.path.extension() == ".h";
}

std::string WithoutComment(const std::string& line)
{
    return line.substr(0, line.find("//"));
}

}  // namespace

TEST(House, EveryGlobalAHeaderSharesSaysWhatItHolds)
{
    const std::regex global(R"(^\s*extern\s[^(]*;\s*)");
    int globals = 0;
    for (const Source& s : TreeSources()) {
        if (!IsHeader(s))
            continue;
        for (size_t i = 0; i < s.lines.size(); i++) {
            if (!std::regex_match(WithoutComment(s.lines[i]), global))
                continue;
            globals++;
            const bool above = i > 0 && WithoutComment(s.lines[i - 1]).find_first_not_of(" ") == std::string::npos &&
                               s.lines[i - 1].find("//") != std::string::npos;
            EXPECT_TRUE(s.lines[i].find("//") != std::string::npos || above)
                << s.path.string() << ":" << i + 1 << ": " << s.lines[i];
        }
    }
    EXPECT_GT(globals, 100);
}

TEST(House, EveryRoutineAHeaderOffersIsCalled)
{
    const std::vector<Source> sources = TreeSources();
    // How often each name is written anywhere, comments left out.
    std::map<std::string, int> uses;
    const std::regex word(R"([A-Za-z_]\w*)");
    for (const Source& s : sources)
        for (const std::string& line : s.lines) {
            const std::string code = WithoutComment(line);
            for (std::sregex_iterator w(code.begin(), code.end(), word), end; w != end; ++w)
                uses[w->str()]++;
        }
    // A declaration of a free routine: its name is written at least once more than its
    // declaration and its definition.
    const std::regex declaration(R"(^(?:[\w:<>,*&]+\s+)+[*&]?(\w+)\s*\([^;{]*\)\s*(?:const\s*)?;\s*$)");
    int routines = 0;
    for (const Source& s : sources) {
        if (!IsHeader(s))
            continue;
        for (size_t i = 0; i < s.lines.size(); i++) {
            std::smatch m;
            const std::string code = WithoutComment(s.lines[i]);
            if (!std::regex_match(code, m, declaration) || m[1] == "operator")
                continue;
            routines++;
            EXPECT_GT(uses[m[1]], 2) << s.path.string() << ":" << i + 1 << ": " << m[1] << " is called nowhere";
        }
    }
    EXPECT_GT(routines, 200);
}
