// The explosion overlays: one per cell, drawn over a block while it blows up; the block is
// removed part-way through, when the overlay reaches its tenth frame.
#include "game/specials.h"

#include "audio/sound.h"
#include "game/blocks.h"
#include "game/world.h"
#include "gamemode/sprite_ids.h"
#include "input/input.h"

// Runs the per-cell explosion overlays. ExplodeCell throws debris, plays the bang, awards points
// and calls StartExplosion. UpdateExplodeBlocks steps each running overlay once per frame, empties
// the current player's block when its overlay reaches REMOVE_FRAME, and stops the overlay when
// StepFrame reports false. Only overlays in state 1 are stepped or drawn.
Q2SL_sprite explodeBlocks[NUM_CELLS];  // one explosion overlay per cell; state 1 exploding

enum { REMOVE_FRAME = 10, EXPLOSION_POINTS = 5 };

void StartExplosion(int cell)
{
    Q2SL_sprite& overlay = explodeBlocks[cell];
    overlay.SetAnim(BLOCK_EXPLOSION);
    overlay.SetFrame(0);
    overlay.state = 1;
    RumbleController(currPlayer, RUMBLE_EXPLOSION);
}

void ExplodeCell(int cell)
{
    const Q2SL_sprite& block = blocks[currPlayer][cell];
    StartParticleSource(block.x + CELL_WIDTH / 2, block.y + CELL_HEIGHT / 2, PARTICLE_DEBRIS, 0, 1);
    StartExplosion(cell);
    // The pan follows the cell's column centre: cell 14 is column 2, so x = 2 x 40 + 20 = 100.
    soundGroups[SND_FEXPL3A].Play(SoundPan((cell % GRID_COLUMNS) * CELL_WIDTH + CELL_WIDTH / 2, 0));
    AwardPoints(EXPLOSION_POINTS);
}

void UpdateExplodeBlocks()
{
    for (int c = 0; c < NUM_CELLS; c++) {
        Q2SL_sprite& overlay = explodeBlocks[c];
        if (overlay.state != 1)
            continue;
        if (!overlay.StepFrame()) {
            overlay.state = 0;
            continue;
        }
        if (overlay.frame != REMOVE_FRAME)
            continue;
        Q2SL_sprite& block = blocks[currPlayer][c];
        // The kind must be read here, before SetBlockKind empties the block. The bound check keeps
        // blockFlags from being indexed past its end.
        if (block.anim < NUM_BLOCK_KINDS && blockFlags[block.anim] == BLOCK_COUNTS)
            BlockCounted();
        SetBlockKind(block, BLOCK_EMPTY);
        block.SetFrame(0);
    }
}

void DrawExplodeBlocks()
{
    for (Q2SL_sprite& overlay : explodeBlocks)
        if (overlay.state == 1)
            overlay.DrawNoHSR(playfieldView, 0, 0, -1);
}

void EraseExplodeBlocks()
{
    for (Q2SL_sprite& overlay : explodeBlocks)
        overlay.state = 0;
}

void RestartExplodeBlocks()
{
    // Only the animation is rewound. The state is left as it is, so running overlays keep running.
    for (Q2SL_sprite& overlay : explodeBlocks) {
        overlay.SetAnim(BLOCK_EXPLOSION);
        overlay.SetFrame(0);
    }
}

void ResetSpecials()
{
    for (Q2SL_sprite& overlay : explodeBlocks)
        overlay = Q2SL_sprite();
    ResetArrows();
    ResetAtoms();
    ResetParticles();
}
