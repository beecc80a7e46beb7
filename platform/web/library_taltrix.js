// The routines the browser backend calls on the page: each hands over to the page's own
// object (taltrix_page.js), which keeps the canvas, the sounds, the song and the boxes.
mergeInto(LibraryManager.library, {
  taltrix_present: function (pixels, areas, count) { Taltrix.present(pixels, areas, count); },
  taltrix_gate_passed: function () { return Taltrix.gatePassed() ? 1 : 0; },
  taltrix_show_gate: function () { Taltrix.showGate(); },
  taltrix_show_ended: function () { Taltrix.showEnded(); },
  taltrix_toggle_fullscreen: function () { Taltrix.toggleFullscreen(); },
  taltrix_set_fit: function (fit) { Taltrix.setFit(fit); },
  taltrix_fit_clicked: function () { return Taltrix.takeFitClick() ? 1 : 0; },
  taltrix_show_cursor: function (show) { Taltrix.showCursor(show); },
  taltrix_capture_pointer: function (on) { Taltrix.capturePointer(on); },
  taltrix_gamepad_rumble: function (index, strength, ms) {
    // Where the browser can shake the pad: Node and many browsers cannot.
    const pad = typeof navigator !== 'undefined' && navigator.getGamepads ? navigator.getGamepads()[index] : null;
    if (pad && pad.vibrationActuator && pad.vibrationActuator.playEffect)
      pad.vibrationActuator.playEffect('dual-rumble', { duration: ms, strongMagnitude: strength, weakMagnitude: strength / 3 })
        .catch(() => {});
  },
  taltrix_pointer_locked: function () { return Taltrix.pointerLocked() ? 1 : 0; },
  taltrix_show_box: function (caption, text) { Taltrix.showBox(UTF8ToString(caption), UTF8ToString(text)); },
  taltrix_box_open: function () { return Taltrix.boxOpen() ? 1 : 0; },
  taltrix_focus_lost: function () { return Taltrix.takeFocusLoss() ? 1 : 0; },
  taltrix_download: function (name, bytes, size) {
    Taltrix.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
  },
  taltrix_sound_ready: function () { return Taltrix.soundReady() ? 1 : 0; },
  taltrix_sound_limiter: function (curve, points, span) {
    Taltrix.soundLimiter(HEAPF32.slice(curve >> 2, (curve >> 2) + points), span);
  },
  taltrix_sound_play: function (slot, buffer, samples, count, from, gain, pan) {
    Taltrix.soundPlay(slot, buffer, samples, count, from, gain, pan);
  },
  taltrix_sound_position: function (slot) { return Taltrix.soundPosition(slot); },
  taltrix_sound_stop: function (slot) { Taltrix.soundStop(slot); },
  taltrix_sound_levels: function (slot, gain, pan) { Taltrix.soundLevels(slot, gain, pan); },
  taltrix_sound_forget_buffer: function (buffer) { Taltrix.forgetBuffer(buffer); },
  taltrix_music_open: function (path, level) { return Taltrix.musicOpen(UTF8ToString(path), level) ? 1 : 0; },
  taltrix_music_play: function (fromStart) { Taltrix.musicPlay(fromStart); },
  taltrix_music_pause: function () { Taltrix.musicPause(); },
  taltrix_music_position: function () { return Taltrix.musicPosition(); },
  taltrix_music_close: function () { Taltrix.musicClose(); },
});
