// The game built for WebAssembly, run headless under Node, plays the kept replays to the
// same end as the desktop build: the same state and the same picture at every frame.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { frameHashes, needWebBuild, paths, runDesktop, scratch } from './common.mjs';

needWebBuild(paths.nodeGame);

const replays = join(paths.source, 'tests/regressions/replays');

// Runs the WebAssembly game, its user folder dir/wasm-user: the desktop game's writes
// must not change what it finds.
function runWasm(dir, args) {
  execFileSync(process.execPath, ['--no-experimental-fetch', paths.nodeGame, '--headless', '--data', paths.data,
                                  '--user-dir', join(dir, 'wasm-user'), ...args],
               { cwd: dir, stdio: ['ignore', 'pipe', 'pipe'] });
}

for (const tape of readdirSync(replays).filter((f) => f.endsWith('.tape'))) {
  test(`${tape} plays the same in WebAssembly`, () => {
    const dir = scratch();
    const args = (name) => ['--replay', join(replays, tape), '--stats', `${name}.json`, '--frame-log', `${name}.frames`];
    runDesktop(dir, args('desktop'));
    runWasm(dir, args('wasm'));
    const read = (file) => readFileSync(join(dir, file), 'utf8');
    assert.equal(read('wasm.json'), readFileSync(join(replays, tape.replace('.tape', '.stats')), 'utf8'));
    assert.equal(read('wasm.json'), read('desktop.json'));
    // Times and hashes alike: the headless clock is virtual in both.
    assert.equal(read('wasm.frames'), read('desktop.frames'));
    assert.ok(frameHashes(read('wasm.frames')).length > 1000);
  });
}
