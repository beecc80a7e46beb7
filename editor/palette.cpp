// The palette's pages, made once from the table of block kinds.
#include "editor/palette.h"

#include "game/block_kinds.h"

const std::vector<PalettePage>& PalettePages()
{
    // Built on the first call and kept; later calls return the same pages.
    static const std::vector<PalettePage> pages = [] {
        std::vector<PalettePage> made;
        // Starts past GROUP_NONE, so kinds without a group never reach a page.
        for (int g = GROUP_NONE + 1; g < NUM_BLOCK_GROUPS; g++) {
            std::vector<int> kinds;
            for (const BlockKind& k : blockKinds)
                if (k.group == g)
                    kinds.push_back(k.code);
            // Rounds up: 50 kinds with PAGE_KINDS 24 give 3 pages.
            const size_t parts = (kinds.size() + PAGE_KINDS - 1) / PAGE_KINDS;
            for (size_t p = 0; p < parts; p++) {
                PalettePage page;
                page.name = blockGroups[g].name;
                if (parts > 1)
                    page.name += " " + std::to_string(p + 1) + "/" + std::to_string(parts);
                const auto first = kinds.begin() + long(p * PAGE_KINDS);
                // Every page but the last takes PAGE_KINDS kinds; the last takes the rest, so 50
                // kinds split 24, 24, 2.
                page.kinds.assign(first, p + 1 < parts ? first + PAGE_KINDS : kinds.end());
                made.push_back(page);
            }
        }
        return made;
    }();
    return pages;
}

bool FindInPalette(int kind, int& page, int& place)
{
    const std::vector<PalettePage>& pages = PalettePages();
    // Scans pages in order and stops at the first match; on false, page and place are left
    // unchanged.
    for (size_t p = 0; p < pages.size(); p++)
        for (size_t i = 0; i < pages[p].kinds.size(); i++)
            if (pages[p].kinds[i] == kind) {
                page = int(p);
                place = int(i);
                return true;
            }
    return false;
}
