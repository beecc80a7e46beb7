// The browser build in headless Chromium, played as a person plays it: keys into the page,
// the picture read back from its canvas, the saved files kept across reloads.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { Browser, sleep } from './chromium.mjs';
import { frameHashes, needWebBuild, paths, readPng, runDesktop, scratch, writePng } from './common.mjs';
import { serve } from '../../scripts/serve-web.mjs';

needWebBuild(join(paths.site ?? '', 'taltrix.js'), '/usr/bin/chromium');

let server, browser, page, url;

before(async () => {
  server = await serve(paths.site);
  url = `http://127.0.0.1:${server.address().port}/`;
  browser = await Browser.launch();
  page = await browser.newPage();
});

after(async () => {
  await browser?.close();
  server?.close();
});

const sounds = () => page.eval('Taltrix.record.soundsStarted');
const frames = () => page.eval('Taltrix.record.frameTimes.length');

// Passes the start message with a key, as a player does.
async function start() {
  await page.tap('Space');
  await page.until('Taltrix.record.frameTimes.length > 0', 10000, 'the first frame');
}

// Waits until a game started from the command line has faded in and takes keys (a game
// that waits for its ball to be launched shows nothing new until then).
async function untilPlaying() {
  await page.until('Taltrix.record.frameTimes.length > 10', 5000, 'the game');
  await sleep(1000);
}

// Taps a key and waits for the sound it makes.
async function tapForSound(code, what) {
  const before = await sounds();
  await page.tap(code);
  await page.until(`Taltrix.record.soundsStarted > ${before}`, 3000, what);
}

// The canvas holds the picture of the desktop game's screenshot; when it does not, both
// are left in dir to be looked at.
async function assertCanvasIs(dir, png, what) {
  const canvas = await page.canvasRgb();
  const desktop = readPng(join(dir, png));
  if (!canvas.equals(desktop.rgb)) {
    writePng(join(dir, 'canvas.png'), desktop.width, desktop.height, canvas);
    assert.fail(`${what}: the canvas differs from the desktop game's picture (${dir}: canvas.png, ${png})`);
  }
}

async function untilEnded(ms) {
  await page.until('Taltrix.ended', ms, 'the end of the run');
}

const readFile = (path) => page.eval(`FS.readFile(${JSON.stringify(path)}, { encoding: 'utf8' })`);
const stats = async () => JSON.parse(await readFile('/tmp/stats.json'));

// Waits until the browser's storage (IDBFS keeps a folder in the IndexedDB database of
// its name) holds a user file.
async function untilStored(name) {
  const stored = `new Promise((done) => {
    const request = indexedDB.open('/user');
    request.onerror = () => done(false);
    request.onsuccess = () => {
      const db = request.result;
      const get = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get('/user/${name}');
      get.onsuccess = () => { done(!!get.result); db.close(); };
      get.onerror = () => { done(false); db.close(); };
    };
  })`;
  await page.until(stored, 5000, `${name} stored`);
}

test('a key starts the intro and its sound; keys reach the menu and its song, and start a game', async () => {
  await page.open(url, { args: ['--until-ms', '14000', '--stats', '/tmp/stats.json'] });
  await page.until("document.querySelector('#message p').textContent == 'Press a key or click to start'", 10000,
                   'the start message');
  await sleep(300);
  assert.equal(await frames(), 0, 'nothing runs before the first key');
  await start();
  await page.until("Taltrix.audio.state == 'running' && Taltrix.record.soundsStarted == 1", 3000, 'the first splash sound');
  assert.equal(await page.eval("document.getElementById('message').hidden"), true);
  // Each screen takes its keys once it has faded in.
  const steps = [['Space', 600, 'the second splash'], ['Space', 600, null], ['Enter', 1500, 'the menu box'],
                 ['Enter', 800, 'the difficulty box'], ['Enter', 800, 'the game']];
  for (const [code, wait, sound] of steps) {
    await sleep(wait);
    if (sound)
      await tapForSound(code, sound);
    else
      await page.tap(code);
    // The menu's song, streamed from beside the page, plays under the menu.
    if (!sound)
      await page.until("Taltrix.music && Taltrix.music.src.endsWith('/midi/dand27.ogg') && Taltrix.music.currentTime > 0",
                       3000, 'the menu song');
  }
  await untilEnded(20000);
  const state = await stats();
  assert.equal(state.mode, 2);
  assert.ok(state.gameFrames > 0);
  assert.deepEqual(page.errors, []);
});

test('the canvas shows the same picture as the desktop game at the same frame', async () => {
  const dir = scratch();
  runDesktop(dir, ['--start-game', '--autoplay', '--until-ms', '4000', '--record', 'tape.txt']);
  runDesktop(dir, ['--replay', 'tape.txt', '--screenshot', 'desktop.png', '--frame-log', 'desktop.frames']);
  await page.open(url, { args: ['--replay', '/tmp/tape.txt', '--frame-log', '/tmp/frames.txt'],
                         files: { '/tmp/tape.txt': readFileSync(join(dir, 'tape.txt'), 'utf8') } });
  await start();
  await untilEnded(15000);
  await assertCanvasIs(dir, 'desktop.png', 'the last frame');
  assert.deepEqual(frameHashes(await readFile('/tmp/frames.txt')),
                   frameHashes(readFileSync(join(dir, 'desktop.frames'), 'utf8')));
  assert.deepEqual(page.errors, []);
});

test('F2, a reload of the page and F3 bring the game back', async () => {
  await page.open(url, { args: ['--start-game', '--level', '7', '--difficulty', '1'] });
  await start();
  await untilPlaying();
  await page.tap('F2');
  await untilStored('1.sav');
  await page.reload({ args: ['--start-game', '--until-ms', '3000', '--stats', '/tmp/stats.json'] });
  await start();
  await untilPlaying();
  await page.tap('F3');
  await untilEnded(10000);
  const player = (await stats()).players[0];
  assert.equal(player.level, 7);
  assert.equal(player.difficulty, 1);
  assert.deepEqual(page.errors, []);
});

test('the high-score table survives a reload', async () => {
  await page.open(url, { args: ['--start-game', '--autoplay'] });
  await start();
  // The autoplay has scored by then.
  await page.until('Taltrix.record.frameTimes.length > 200', 15000, 'the first points');
  await tapForSound('Escape', 'the exit question');
  await sleep(500);
  await page.tap('KeyY');
  await sleep(1000);
  await page.type('Web');
  await page.tap('Enter');
  // The table is written when it closes.
  await sleep(1000);
  await page.tap('Enter');
  await untilStored('scores.cfg');

  // Through the help pages to the table, in the browser and on the desktop with the
  // table the browser kept.
  const keys = [['Enter', 1500], ['ArrowDown', 800], ...Array(3).fill(['ArrowDown', 250]), ['Enter', 400],
                ...Array(5).fill(['Space', 1000])];
  await page.reload({ args: ['--skip-intro'] });
  await start();
  for (const [code, wait] of keys) {
    await sleep(wait);
    await page.tap(code);
  }
  await sleep(1500);
  const dir = scratch();
  mkdirSync(join(dir, 'user'));
  writeFileSync(join(dir, 'user', 'scores.cfg'), Buffer.from(await page.eval(
    "btoa(String.fromCharCode(...FS.readFile('/user/scores.cfg')))"), 'base64'));
  let at = 0, script = '';
  for (const [code, wait] of keys) {
    at += wait;
    script += `${at} tap ${{ Enter: 'RETURN', ArrowDown: 'DOWN', Space: 'SPACE' }[code]}\n`;
  }
  writeFileSync(join(dir, 'keys.txt'), script);
  runDesktop(dir, ['--skip-intro', '--script', 'keys.txt', '--until-ms', String(at + 1500), '--screenshot', 'table.png']);
  await assertCanvasIs(dir, 'table.png', 'the table with the file the browser kept');
  assert.deepEqual(page.errors, []);
});

// The reads of one device in a recorded game: "j OK X Y BUTTONS" or "m DX DY BUTTONS".
async function recordedReads(kind) {
  return (await readFile('/tmp/tape.txt')).split('\n').filter((line) => line.startsWith(`${kind} `))
    .map((line) => line.split(' ').slice(1).map(Number));
}

// A gamepad in the browser's standard layout that the test holds.
const testPad = `
  window.testPad = { id: 'Test Pad', index: 0, connected: true, mapping: 'standard', timestamp: 0, axes: [0, 0, 0, 0],
                     buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  navigator.getGamepads = () => [window.testPad, null, null, null];
  window.holdPad = (button, down) => {
    testPad.buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 };
    testPad.timestamp++;
  };`;

test('a gamepad and the mouse reach the game as the desktop reads them', async () => {
  // Player 1 on the gamepad (the settings file's first number: 4 gamepad, 2 mouse).
  const args = ['--start-game', '--record', '/tmp/tape.txt', '--until-ms', '3500'];
  await page.open(url, { args, files: { '/user/vexa.cfg': '4 1 1 1 100 100' } }, testPad);
  await start();
  await sleep(1000);
  // The d-pad right, the south button, start: read as the stick pushed right, and as SDL's
  // controller buttons 14 (the d-pad right), 0 and 6.
  for (const button of [15, 0, 9]) {
    await page.eval(`holdPad(${button}, true)`);
    await sleep(300);
    await page.eval(`holdPad(${button}, false)`);
    await sleep(100);
  }
  await untilEnded(10000);
  const pad = await recordedReads('j');
  assert.ok(pad.length > 50 && pad.every(([ok]) => ok === 1), 'every read of the gamepad succeeds');
  assert.ok(pad.some(([, x, y, buttons]) => x === 3 && y === 0 && buttons === 1 << 14), 'the d-pad steers right');
  assert.ok(pad.some(([, x, , buttons]) => x === 0 && buttons === 1), 'the south button is button 0');
  assert.ok(pad.some(([, x, , buttons]) => x === 0 && buttons === 1 << 6), 'start is button 6');
  // And, from the table the desktop reads too, start is the key that pauses (P, code 25).
  assert.ok((await recordedReads('k')).some((held) => held.includes(25)), 'start is the pause key in a game');

  await page.open(url, { args, files: { '/user/vexa.cfg': '2 1 1 1 100 100' } });
  await start();
  await sleep(1000);
  for (let x = 400; x <= 600; x += 20)
    await page.mouse('mouseMoved', x, 400);
  await page.mouse('mousePressed', 600, 400, 'left');
  await sleep(300);
  await page.mouse('mouseReleased', 600, 400, 'left');
  await untilEnded(10000);
  const mouse = await recordedReads('m');
  assert.equal(mouse.reduce((sum, [dx]) => sum + dx, 0), 200, 'the mouse moved 200 pixels right');
  assert.ok(mouse.some(([, , buttons]) => buttons === 1), 'the left button is button 0');
  assert.deepEqual(page.errors, []);
});

test('a hidden page pauses the game, as a window that loses the focus does', async () => {
  await page.open(url, { args: ['--start-game', '--autoplay', '--until-ms', '3000', '--stats', '/tmp/stats.json'] });
  await start();
  await untilPlaying();
  await page.eval(`Object.defineProperty(document, 'hidden', { value: true, configurable: true });
                   document.dispatchEvent(new Event('visibilitychange'))`);
  await untilEnded(10000);
  assert.equal((await stats()).overlay, 5, 'the pause is open');
  assert.deepEqual(page.errors, []);
});

test('a message box is drawn over the page and waits for OK', async () => {
  // A browser without Web Audio: the game says so in its two boxes and plays on silently.
  await page.open(url, { args: ['--skip-intro'] }, 'window.AudioContext = undefined; window.webkitAudioContext = undefined;');
  await page.tap('Space');
  await page.until("document.getElementById('box').open", 5000, 'the first box');
  assert.equal(await page.eval("document.querySelector('#box h1').textContent"), 'Taltrix Error');
  assert.match(await page.eval("document.querySelector('#box p').textContent"), /^Problem with DirectSound, can't play sounds/);
  assert.equal(await frames(), 0, 'the game waits for OK');
  await page.tap('Enter');
  await page.until("document.querySelector('#box p').textContent.startsWith('Try re-installing Taltrix.')", 3000,
                   'the second box');
  await page.tap('Enter');
  await page.until("!document.getElementById('box').open && Taltrix.record.frameTimes.length > 0", 5000,
                   'the menu after the boxes');
  assert.deepEqual(page.errors, []);
});

test('the picture is scaled by whole factors or to fit (Fit, F4), and F11 makes it fullscreen', async () => {
  await page.send('Emulation.setDeviceMetricsOverride', { width: 1400, height: 1000, deviceScaleFactor: 1, mobile: false });
  try {
    await page.open(url, { args: ['--skip-intro'] });
    await start();
    const size = "[Taltrix.canvas.style.width, Taltrix.canvas.style.height].map(parseFloat).map(Math.round).join(' ')";
    await page.until(`${size} == '1280 960'`, 3000, 'twice the picture');
    await page.eval("document.getElementById('fit').click()");
    await page.until(`${size} == '1333 1000'`, 3000, 'the picture fitted to the page');
    // F4 switches back, as on the desktop, and the game keeps the choice.
    await page.tap('F4');
    await page.until(`${size} == '1280 960'`, 3000, 'whole pixels again');
    await page.until("FS.readFile('/user/display.cfg', { encoding: 'utf8' }).includes('fit 0')", 3000, 'the choice kept');
    await page.tap('F11');
    await page.until('document.fullscreenElement === document.getElementById("stage")', 3000, 'fullscreen');
    await page.tap('F11');
    await page.until('document.fullscreenElement === null', 3000, 'the page again');
  } finally {
    await page.send('Emulation.clearDeviceMetricsOverride');
  }
  assert.deepEqual(page.errors, []);
});
