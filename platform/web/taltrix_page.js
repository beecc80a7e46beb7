// The page around the game, run before the game starts: the canvas and how it is scaled,
// the message that waits for the player's first key or click (browsers let a page make
// sound only after one), boxes drawn over the page, the user's files kept in the
// browser's storage, the sounds of Web Audio and the streamed songs.
var Taltrix = {
  width: 640,
  height: 480,
  soundRate: 11025,
  audioStartMs: 1000,       // how long the gate waits for the browser to start the sound
  dataDir: '/data',
  userDir: '/user',

  canvas: null,
  context: null,
  image: null,              // the game's picture, a view of its memory
  fit: false,               // scale to fill the page rather than by whole factors
  fitClicked: false,        // the Fit button was clicked since the game last looked
  pressedAt: -1,            // when the player first pressed a key or clicked
  ended: false,
  audio: null,              // the AudioContext, made at the first press
  buffers: {},              // audio buffers by the game's buffer id
  slots: {},                // per sound slot: gain, panner and the playing source
  mix: null,                // where the sounds and the song meet, before the limiter
  music: null,              // the audio element of the open song
  musicSource: null,        // the song's way into the mix, and its level there
  musicGain: null,
  focusLost: false,
  // What the tests and the figures read: when frames were shown and what was heard.
  record: { frameTimes: [], soundsStarted: 0, firstFrameMs: -1 },

  element: function (id) { return document.getElementById(id); },

  // A message over the picture: loading, the start and the end.
  message: function (text) {
    var message = this.element('message');
    message.hidden = !text;
    message.querySelector('p').textContent = text || '';
  },

  // The canvas's size on the page: the largest whole factor of the picture that the page
  // holds, in the screen's own pixels, or, in the fit mode or on a page smaller than the
  // picture, as large as it fits.
  layout: function () {
    var stage = this.element('stage');
    var w = stage.clientWidth, h = stage.clientHeight, ratio = window.devicePixelRatio || 1;
    var whole = Math.floor(Math.min(w * ratio / this.width, h * ratio / this.height));
    var cssWidth = this.fit || whole < 1 ? this.width * Math.min(w / this.width, h / this.height)
                                         : this.width * whole / ratio;
    this.canvas.style.width = cssWidth + 'px';
    this.canvas.style.height = cssWidth * this.height / this.width + 'px';
    this.element('fit').setAttribute('aria-pressed', this.fit ? 'true' : 'false');
  },

  setFit: function (fit) {
    this.fit = !!fit;
    this.layout();
  },

  takeFitClick: function () {
    var clicked = this.fitClicked;
    this.fitClicked = false;
    return clicked;
  },

  toggleFullscreen: function () {
    if (document.fullscreenElement)
      document.exitFullscreen().catch(function () {});
    else
      this.element('stage').requestFullscreen().catch(function () {});
  },

  startPage: function () {
    this.canvas = this.element('screen');
    this.context = this.canvas.getContext('2d', { alpha: false });
    var self = this;
    window.addEventListener('resize', function () { self.layout(); });
    document.addEventListener('fullscreenchange', function () { self.layout(); });
    // The game keeps the scaling with its display settings (as F4 switches it too).
    this.element('fit').addEventListener('click', function (e) { self.fitClicked = true; e.target.blur(); });
    this.element('fullscreen').addEventListener('click', function (e) { self.toggleFullscreen(); e.target.blur(); });
    // The right button is one of the game's buttons over the picture.
    this.canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    window.addEventListener('blur', function (e) { if (e.target === window) self.focusLost = true; });
    document.addEventListener('visibilitychange', function () { if (document.hidden) self.focusLost = true; });
    ['keydown', 'mousedown', 'touchstart'].forEach(function (type) {
      window.addEventListener(type, function () { self.press(); }, true);
    });
    this.layout();
    this.message('Loading...');
  },

  // The first key or click: the moment the browser allows sound.
  press: function () {
    if (this.ended) {
      location.reload();
      return;
    }
    if (this.pressedAt >= 0)
      return;
    this.pressedAt = performance.now();
    try {
      var Context = window.AudioContext || window.webkitAudioContext;
      this.audio = new Context();
      this.audio.resume().catch(function () {});
    } catch (e) {
      console.warn('taltrix: no Web Audio: ' + e);
      this.audio = null;
    }
  },

  showGate: function () {
    this.message('Press a key or click to start');
  },

  // Passed once the player has pressed and the sound has started (or will not start).
  gatePassed: function () {
    if (this.pressedAt < 0)
      return false;
    if (this.audio && this.audio.state != 'running' && performance.now() - this.pressedAt < this.audioStartMs)
      return false;
    this.message(null);
    return true;
  },

  showEnded: function () {
    this.ended = true;
    this.capturePointer(0);
    this.showCursor(1);
    this.musicClose();
    this.message('Press a key or click to play again');
  },

  // Puts the areas (x, y, width, height in four ints each) of the game's picture into the
  // canvas.
  present: function (pixels, areas, count) {
    var bytes = this.width * this.height * 4;
    if (!this.image || this.image.data.buffer !== HEAPU8.buffer || this.image.data.byteOffset !== pixels)
      this.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, bytes), this.width, this.height);
    for (var i = 0, at = areas >> 2; i < count; i++, at += 4)
      this.context.putImageData(this.image, 0, 0, HEAP32[at], HEAP32[at + 1], HEAP32[at + 2], HEAP32[at + 3]);
    var now = performance.now();
    if (this.record.firstFrameMs < 0)
      this.record.firstFrameMs = now;
    if (this.record.frameTimes.length < 100000)
      this.record.frameTimes.push(now);
  },

  showCursor: function (show) {
    this.canvas.style.cursor = show ? '' : 'none';
  },

  pointerLocked: function () {
    return document.pointerLockElement === this.canvas;
  },

  // Holds the pointer while the game reads the mouse. Browsers may refuse the lock until
  // the player clicks; the game asks again at each click.
  capturePointer: function (on) {
    if (on && !this.pointerLocked()) {
      try {
        var asked = this.canvas.requestPointerLock();
        if (asked && asked.catch)
          asked.catch(function () {});
      } catch (e) {}
    } else if (!on && document.pointerLockElement) {
      document.exitPointerLock();
    }
  },

  showBox: function (caption, text) {
    var box = this.element('box');
    box.querySelector('h1').textContent = caption;
    box.querySelector('p').textContent = text;
    if (document.pointerLockElement)
      document.exitPointerLock();
    box.showModal();
  },

  boxOpen: function () {
    var box = this.element('box');
    return !!(box && box.open);
  },

  takeFocusLoss: function () {
    var lost = this.focusLost;
    this.focusLost = false;
    return lost;
  },

  download: function (name, bytes) {
    var url = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.click();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  },

  soundReady: function () {
    return !!this.audio;
  },

  // The mix every sound and the song go into: scaled into the limiter's curve, which
  // gives the mix back bent where it would clip.
  soundLimiter: function (curve, span) {
    var audio = this.audio;
    this.mix = audio.createGain();
    this.mix.gain.value = 1 / span;
    var limiter = audio.createWaveShaper();
    limiter.curve = curve;
    limiter.oversample = 'none';
    this.mix.connect(limiter);
    limiter.connect(audio.destination);
  },

  soundPlay: function (slot, id, samples, count, from, gain, pan) {
    var audio = this.audio;
    if (!audio || audio.state != 'running')
      return;
    var buffer = this.buffers[id];
    if (!buffer) {
      buffer = audio.createBuffer(1, count, this.soundRate);
      var data = buffer.getChannelData(0);
      for (var i = 0; i < count; i++)
        data[i] = (HEAPU8[samples + i] - 128) / 128;
      this.buffers[id] = buffer;
    }
    var s = this.slots[slot];
    if (!s) {
      s = this.slots[slot] = { gain: audio.createGain(), panner: audio.createStereoPanner(), source: null };
      s.gain.connect(s.panner);
      s.panner.connect(this.mix);
    }
    this.soundStop(slot);
    this.soundLevels(slot, gain, pan);
    var source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(s.gain);
    source.start(0, from / this.soundRate);
    s.source = source;
    s.startTime = audio.currentTime;
    s.from = from;
    s.count = count;
    this.record.soundsStarted++;
  },

  // The sample a slot's sound has reached by the audio clock; -1 once it has ended.
  soundPosition: function (slot) {
    var s = this.slots[slot];
    if (!s || !s.source)
      return -1;
    var at = s.from + Math.floor((this.audio.currentTime - s.startTime) * this.soundRate);
    if (at < s.count && this.audio.state == 'running')
      return at;
    this.soundStop(slot);
    return -1;
  },

  soundStop: function (slot) {
    var s = this.slots[slot];
    if (!s || !s.source)
      return;
    s.source.stop();
    s.source.disconnect();
    s.source = null;
  },

  soundLevels: function (slot, gain, pan) {
    var s = this.slots[slot];
    s.gain.gain.value = gain;
    s.panner.pan.value = pan;
  },

  forgetBuffer: function (id) {
    delete this.buffers[id];
  },

  // The page serves the data folder's songs beside itself: "/data/midi/x.ogg" is at
  // "midi/x.ogg".
  musicOpen: function (path, level) {
    this.musicClose();
    if (path.indexOf(this.dataDir + '/') != 0)
      return false;
    this.music = new Audio(path.slice(this.dataDir.length + 1));
    this.music.preload = 'auto';
    if (this.mix) {
      this.musicSource = this.audio.createMediaElementSource(this.music);
      this.musicGain = this.audio.createGain();
      this.musicGain.gain.value = level;
      this.musicSource.connect(this.musicGain);
      this.musicGain.connect(this.mix);
    } else {
      this.music.volume = level;
    }
    return true;
  },

  musicPlay: function (fromStart) {
    if (!this.music)
      return;
    if (fromStart)
      this.music.currentTime = 0;
    this.music.play().catch(function () {});
  },

  musicPause: function () {
    if (this.music)
      this.music.pause();
  },

  musicPosition: function () {
    if (!this.music || this.music.ended || this.music.error)
      return -1;
    return this.music.currentTime * 1000;
  },

  musicClose: function () {
    if (!this.music)
      return;
    this.music.pause();
    this.music.removeAttribute('src');
    this.music.load();
    if (this.musicSource) {
      this.musicSource.disconnect();
      this.musicGain.disconnect();
    }
    this.music = null;
    this.musicSource = null;
    this.musicGain = null;
  },
};

Taltrix.startPage();

// The game's folders: its data in the package the page loads, the user's files in the
// browser's storage (IndexedDB), read in before the game starts. Each write of the game
// ends by syncing its folder (fsync), which stores the folder there before the game goes
// on. A test page may add options and files of its own (window.taltrixTest: { args:
// [...], files: { path: text } }).
(function () {
  var test = window.taltrixTest || {};
  Module.arguments = ['--data', Taltrix.dataDir, '--user-dir', Taltrix.userDir].concat(test.args || []);
  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir(Taltrix.userDir);
    FS.mount(IDBFS, {}, Taltrix.userDir);
    addRunDependency('taltrix-user-files');
    FS.syncfs(true, function (error) {
      if (error)
        console.warn('taltrix: the saved files could not be read: ' + error);
      var files = test.files || {};
      Object.keys(files).forEach(function (path) { FS.writeFile(path, files[path]); });
      removeRunDependency('taltrix-user-files');
    });
  });
})();
