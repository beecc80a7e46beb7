/*
 * Loads the three sprite files, the fonts in GFonts.qsl and the game palette once each into
 * function statics, reporting failures through gtest without aborting, so every lookup still
 * returns an object to test against.
 */
#include "datagen_art/art_data.h"

#include <gtest/gtest.h>

#include "gfx/dosfile.h"
#include "gfx/pcx.h"

const Q2SL_file& Loaded(const char* name)
{
    static Q2SL_file files[3];
    static const char* names[3] = {"GFonts.qsl", "ZQGame.qsl", "ZQMenu.qsl"};
    for (int i = 0; i < 3; i++)
        if (std::string(name) == names[i]) {
            // A slot counts as unread while it holds no sprite types and no fonts, so a file that
            // read empty is read again on each call.
            if (files[i].spriteTypes.count == 0 && files[i].fonts.count == 0) {
                files[i].handle = Dos_OpenRead(kData + "/" + name);
                EXPECT_GE(files[i].handle, 0) << name;
                EXPECT_TRUE(files[i].Read()) << name;
                files[i].Close();
            }
            return files[i];
        }
    ADD_FAILURE() << "unknown file " << name;
    // An unknown name reports a failure but still returns the first slot.
    return files[0];
}

const Q2SL_spriteType& Type(const char* file, int t)
{
    const Q2SL_file& f = Loaded(file);
    static Q2SL_spriteType empty;
    // The cast turns a negative index into a huge one, so one comparison rejects both ends.
    if (uint32_t(t) >= f.spriteTypes.count) {
        ADD_FAILURE() << file << " has no type " << t;
        return empty;
    }
    return *f.spriteTypes.items[t];
}

const Q2SL_font& Font(int f)
{
    const Q2SL_file& file = Loaded("GFonts.qsl");
    static Q2SL_font empty;
    if (uint32_t(f) >= file.fonts.count) {
        ADD_FAILURE() << "GFonts.qsl has no font " << f;
        return empty;
    }
    return *file.fonts.items[f];
}

const Rgb8* GameColours()
{
    static Rgb8 colours[256];
    static bool read = false;
    if (!read) {
        Q2SL_pcx pal;
        EXPECT_TRUE(pal.LoadFile((kData + "/GamePal.pcx").c_str()));
        for (int i = 0; i < 256; i++) {
            const Q2SL_color& c = pal.palette.colors[i];
            // Palette components run from 0 to 63 and are scaled to 0 to 255: 63 gives 255 and 32
            // gives 129.
            colours[i] = {c.red * 255 / 63, c.green * 255 / 63, c.blue * 255 / 63};
        }
        read = true;
    }
    return colours;
}
