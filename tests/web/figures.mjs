// Figures of the browser version, for the README: the page's files gzipped, the time from
// navigation to the first painted frame, the interval between frames while a game runs,
// and the share of a core all of the browser's processes take meanwhile.
//   TALTRIX_WEB_SITE=build-web node tests/web/figures.mjs   (make web-figures)
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { Browser, sleep } from './chromium.mjs';
import { needWebBuild, paths } from './common.mjs';
import { serve } from '../../scripts/serve-web.mjs';

needWebBuild(join(paths.site ?? '', 'taltrix.js'));

const starts = 5;            // page loads for the first frame's median
const settleMs = 3000;       // of the game before the frames are measured
const measureMs = 10000;     // of the game measured
const clockTicks = 100;      // the kernel's clock ticks a second (/proc)

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

// CPU time in clock ticks of every process of the group.
function groupTicks(group) {
  let ticks = 0;
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
      if (Number(fields[2]) === group)
        ticks += Number(fields[11]) + Number(fields[12]);
    } catch {}
  }
  return ticks;
}

console.log('size gzipped (gzip -9):');
for (const file of ['index.html', 'taltrix.js', 'taltrix.wasm', 'taltrix.data']) {
  const bytes = readFileSync(join(paths.site, file));
  console.log(`  ${file}: ${(gzipSync(bytes, { level: 9 }).length / 1024).toFixed(0)} KiB (${(bytes.length / 1024).toFixed(0)} KiB)`);
}

const server = await serve(paths.site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await Browser.launch();
try {
  const page = await browser.newPage();
  await page.send('Network.enable');
  await page.send('Network.setCacheDisabled', { cacheDisabled: true });
  const firsts = [];
  for (let i = 0; i < starts; i++) {
    await page.open(url);
    // The key that lets the page make sound, as soon as the page has loaded.
    await page.tap('Space');
    await page.until('Taltrix.record.firstFrameMs >= 0', 20000, 'the first frame');
    firsts.push(await page.eval('Taltrix.record.firstFrameMs'));
  }
  console.log(`navigation to the first painted frame (the intro's, a key pressed at load, no cache): ` +
              `median ${median(firsts).toFixed(0)} ms of ${starts} (${firsts.map((t) => t.toFixed(0)).join(', ')})`);

  await page.open(url, { args: ['--start-game', '--autoplay', '--level', '30'] });
  await page.tap('Space');
  await sleep(settleMs);
  const from = await page.eval('Taltrix.record.frameTimes.length');
  const ticks = groupTicks(browser.child.pid);
  const began = Date.now();
  await sleep(measureMs);
  const share = (groupTicks(browser.child.pid) - ticks) / clockTicks / ((Date.now() - began) / 1000);
  const times = (await page.eval('Taltrix.record.frameTimes')).slice(from);
  const intervals = times.slice(1).map((t, i) => t - times[i]);
  console.log(`frame interval, level 30 autoplayed, ${intervals.length} frames: median ${median(intervals).toFixed(1)} ms, ` +
              `99th percentile ${percentile(intervals, 0.99).toFixed(1)} ms, ` +
              `${(intervals.length / (measureMs / 1000)).toFixed(1)} frames a second`);
  console.log(`CPU share of one core, all of Chromium's processes (headless, software drawing): ${(share * 100).toFixed(1)} %`);
} finally {
  await browser.close();
  server.close();
}
