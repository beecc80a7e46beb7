// Only a backend may know its platform: no other source of the tree includes SDL's headers
// or Emscripten's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

// Every line of every .cpp, .h or .hpp file under the listed folders is tried against each
// platform's pattern, and a match fails unless the file's own folder is exactly
// platform/<backend>; a file in a subfolder of that backend is checked like any other.
TEST(Seam, NothingOutsideABackendIncludesItsPlatform)
{
    const struct {
        const char* backend;   // the one folder allowed to include the headers
        std::regex include;
    } platforms[] = {
        {"sdl", std::regex(R"(^\s*#\s*include\s*[<"](SDL2/)?SDL[_.a-zA-Z0-9]*\.h[>"])")},
        {"web", std::regex(R"(^\s*#\s*include\s*[<"]emscripten[/.a-zA-Z0-9_]*[>"])")},
    };
    const fs::path root = TALTRIX_SOURCE;
    int scanned = 0;
    for (const char* top : {"app", "gfx", "input", "audio", "gamemode", "game", "screens",
                            "platform", "tools", "tests"}) {
        // A listed folder missing from the tree is skipped, since iterating a path that does not
        // exist would throw.
        if (!fs::exists(root / top))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& path = entry.path();
            const std::string ext = path.extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp"))
                continue;
            scanned++;
            std::ifstream in(path);
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                // Lines count from 1, so the failure message names the line as an editor shows it.
                number++;
                for (const auto& platform : platforms)
                    if (path.parent_path() != root / "platform" / platform.backend)
                        EXPECT_FALSE(std::regex_search(line, platform.include)) << path << ":" << number << ": " << line;
            }
        }
    }
    // A minimum count keeps the test from passing by finding nothing, as it would if the root were
    // wrong and every folder were skipped.
    EXPECT_GT(scanned, 20);
}
