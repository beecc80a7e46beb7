// taltrix_datagen DIR: writes the whole data directory.
// taltrix_datagen --render-song SONG.mid: renders a song of one's own beside it (SONG.ogg),
// as the game's own songs are, so that the game streams it instead of synthesising it.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/song_rendering.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/sound/render.h"

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--render-song") == 0) {
        const std::filesystem::path song = argv[2];
        return RenderSongs({{song.string(), I_RenderingGamePath(argv[2]), song.stem().string()}}) ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: taltrix_datagen DATA_DIR\n       taltrix_datagen --render-song SONG.mid\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "taltrix_datagen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    bool ok = GenerateArt(dir) && GenerateSounds(dir) && GenerateSongs(dir) && GenerateIcons(dir);
    return ok ? 0 : 1;
}
