// Headless Chromium driven over its DevTools pipe, with no packages beyond Node's own: a
// page to load, script to run in it, keys and clicks to send, and whatever it logs as an
// error.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Key names as the browser's KeyboardEvent has them: code, key and the Windows key code.
const keys = {
  Space: [' ', 32], Enter: ['Enter', 13, '\r'], Escape: ['Escape', 27], Backspace: ['Backspace', 8],
  ArrowLeft: ['ArrowLeft', 37], ArrowUp: ['ArrowUp', 38], ArrowRight: ['ArrowRight', 39],
  ArrowDown: ['ArrowDown', 40], F2: ['F2', 113], F3: ['F3', 114], F4: ['F4', 115], F11: ['F11', 122],
};

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

export class Browser {
  static async launch() {
    const profile = mkdtempSync(join(tmpdir(), 'taltrix-chromium-'));
    const args = [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`, '--remote-debugging-pipe', '--window-size=1280,1024', 'about:blank',
    ];
    const child = spawn(process.env.CHROMIUM || '/usr/bin/chromium', args,
                        { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true });
    const browser = new Browser(child, profile);
    await browser.send('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.stderr = '';
    child.stderr.on('data', (d) => { this.stderr += d; });
    let pending = '';
    child.stdio[4].on('data', (chunk) => {
      pending += chunk;
      let end;
      while ((end = pending.indexOf('\0')) >= 0) {
        this.receive(JSON.parse(pending.slice(0, end)));
        pending = pending.slice(end + 1);
      }
    });
  }

  receive(message) {
    if (message.id && this.waiting.has(message.id)) {
      const { done, fail, method } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error)
        fail(new Error(`${method}: ${message.error.message}`));
      else
        done(message.result);
      return;
    }
    for (const listen of this.listeners)
      listen(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.child.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((done, fail) => this.waiting.set(id, { done, fail, method }));
  }

  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId);
    this.listeners.push((m) => { if (m.sessionId === sessionId) page.receive(m); });
    await Promise.all(['Page.enable', 'Runtime.enable', 'Log.enable'].map((m) => page.send(m)));
    return page;
  }

  // Asks Chromium to close, then ends its process group (the renderers with it).
  async close() {
    const exited = new Promise((done) => this.child.once('exit', done));
    this.send('Browser.close').catch(() => {});
    await Promise.race([exited, sleep(5000)]);
    try {
      process.kill(-this.child.pid, 'SIGKILL');
    } catch {}
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}

export class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.errors = [];
    this.loaded = null;
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  receive({ method, params }) {
    if (method === 'Runtime.consoleAPICalled' && params.type === 'error')
      this.errors.push(params.args.map((a) => a.value ?? a.description).join(' '));
    else if (method === 'Runtime.exceptionThrown')
      this.errors.push(params.exceptionDetails.exception?.description ?? params.exceptionDetails.text);
    else if (method === 'Log.entryAdded' && params.entry.level === 'error')
      this.errors.push(`${params.entry.text} ${params.entry.url ?? ''}`);
    else if (method === 'Page.loadEventFired' && this.loaded)
      this.loaded();
  }

  // Loads url (or reloads the page when url is null); test (window.taltrixTest) gives the
  // game options and files, setup is script run in the page before its own.
  async open(url, test = {}, setup = '') {
    const { identifier } = await this.send('Page.addScriptToEvaluateOnNewDocument',
                                           { source: `window.taltrixTest = ${JSON.stringify(test)};\n${setup}` });
    const loaded = new Promise((done) => { this.loaded = done; });
    await (url ? this.send('Page.navigate', { url }) : this.send('Page.reload'));
    await loaded;
    await this.send('Page.removeScriptToEvaluateOnNewDocument', { identifier });
  }

  reload(test = {}, setup = '') {
    return this.open(null, test, setup);
  }

  async mouse(type, x, y, button = 'none') {
    await this.send('Input.dispatchMouseEvent', { type, x, y, button, clickCount: button === 'none' ? 0 : 1 });
  }

  async eval(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate',
                                                         { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails)
      throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }

  // Waits until expression is true in the page, or fails after ms.
  async until(expression, ms, what = expression) {
    const end = Date.now() + ms;
    while (!(await this.eval(expression))) {
      if (Date.now() > end)
        throw new Error(`timed out after ${ms} ms waiting for ${what}`);
      await sleep(50);
    }
  }

  // A key by its KeyboardEvent.code; text is what it types, if anything.
  async key(code, type, text = undefined) {
    const [key, keyCode, keyText] = keys[code] ?? [text ?? code, (text ?? code).toUpperCase().charCodeAt(0)];
    const typed = type === 'keyDown' ? text ?? keyText ?? (key.length === 1 ? key : undefined) : undefined;
    await this.send('Input.dispatchKeyEvent', {
      type: type === 'keyUp' ? 'keyUp' : typed ? 'keyDown' : 'rawKeyDown',
      code, key, windowsVirtualKeyCode: keyCode, text: typed,
    });
  }

  // A press held for ms, as a player's tap is.
  async tap(code, text = undefined, ms = 80) {
    await this.key(code, 'keyDown', text);
    await sleep(ms);
    await this.key(code, 'keyUp', text);
  }

  async type(text) {
    for (const c of text)
      await this.tap(`Key${c.toUpperCase()}`, c);
  }

  // The canvas's pixels as RGB rows.
  async canvasRgb() {
    const base64 = await this.eval(`(() => {
      const c = Taltrix.canvas, d = Taltrix.context.getImageData(0, 0, c.width, c.height).data;
      let s = '';
      for (let i = 0; i < d.length; i += 4)
        s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
      return btoa(s);
    })()`);
    return Buffer.from(base64, 'base64');
  }
}
