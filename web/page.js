// The page's side of the reader (built into taravelle.js ahead of the
// program): keys from the keyboard and the touch buttons, the canvas, the
// waits that give the browser its thread back, and the page's end.
Module.taravelle = (function () {
  'use strict';
  const kWidth = 720;
  const kHeight = 400;
  // Typed characters go to the reader with this bit set (see page_bridge.cpp).
  const kCharacter = 0x10000;
  // Keys that have no character, as the BIOS queues them.
  const kNamedKeys = {
    ArrowUp: 0x4800, ArrowDown: 0x5000, ArrowLeft: 0x4b00, ArrowRight: 0x4d00,
    Home: 0x4700, End: 0x4f00, PageUp: 0x4900, PageDown: 0x5100,
    Insert: 0x5200, Delete: 0x5300,
  };
  const kControlKeys = { Enter: 13, Escape: 27, Backspace: 8 };
  const kTouchKeys = { up: 0x4800, down: 0x5000, enter: kCharacter | 13, esc: kCharacter | 27 };
  // Keys typed while the reader is busy wait here; more than a PC's
  // keyboard would ever hold is never useful.
  const kLongestQueue = 64;

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const endBar = document.getElementById('end');
  const readAgain = document.getElementById('read-again');
  const keys = [];
  let wake = null;      // ends the wait in progress
  let hidden = false;   // the page has been hidden since the reader last asked
  let reading = true;   // the reader is running (not at the page's end)
  // For measuring: when the first frame was drawn, and the page's time and
  // the emulated time of the last frames drawn.
  const stats = { firstFrameMs: null, frames: [] };
  const kFramesKept = 1000;

  function wakeUp() {
    const resolve = wake;
    wake = null;
    if (resolve) resolve();
  }

  function push(word) {
    if (!reading || keys.length >= kLongestQueue) return;
    keys.push(word);
    wakeUp();
  }

  function wordFor(event) {
    if (event.key in kNamedKeys) return kNamedKeys[event.key];
    if (event.key in kControlKeys) return kCharacter | kControlKeys[event.key];
    if (event.key.length === 1) {
      const code = event.key.charCodeAt(0);
      if (code >= 0x20 && code < 0x7f) return kCharacter | code;
    }
    return undefined;
  }

  document.addEventListener('keydown', function (event) {
    // The browser's own shortcuts stay the browser's.
    if (!reading || event.ctrlKey || event.metaKey || event.altKey) return;
    const word = wordFor(event);
    if (word === undefined) return;
    event.preventDefault();
    push(word);
  });

  for (const button of document.querySelectorAll('#touch button')) {
    button.addEventListener('click', function (event) {
      event.preventDefault();
      push(kTouchKeys[button.dataset.key]);
    });
  }
  if (navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches) {
    document.body.classList.add('touch');
  }

  document.addEventListener('visibilitychange', function () {
    hidden = true;
    wakeUp();
  });

  function whenVisible() {
    return new Promise(function (resolve) {
      if (!document.hidden) return resolve();
      const shown = function () {
        if (document.hidden) return;
        document.removeEventListener('visibilitychange', shown);
        resolve();
      };
      document.addEventListener('visibilitychange', shown);
    });
  }

  addEventListener('load', function () { canvas.focus(); });

  return {
    stats: stats,
    sleep: async function (ms) {
      await new Promise(function (resolve) { setTimeout(resolve, ms); });
      // A hidden page's emulated clock stands still.
      await whenVisible();
    },
    // ms < 0: no time limit.
    waitForInput: async function (ms) {
      if (keys.length === 0 && !hidden) {
        await new Promise(function (resolve) {
          let timer = null;
          wake = function () {
            if (timer !== null) clearTimeout(timer);
            resolve();
          };
          if (ms >= 0 && !document.hidden) timer = setTimeout(wakeUp, ms);
        });
      }
      await whenVisible();
    },
    takeKey: function () { return keys.length ? keys.shift() : -1; },
    takeHidden: function () {
      const was = hidden;
      hidden = false;
      return was;
    },
    draw: function (picture, x, y, width, height, emulatedMs) {
      const data = new Uint8ClampedArray(HEAPU8.buffer, picture, kWidth * kHeight * 4);
      context.putImageData(new ImageData(data, kWidth, kHeight), 0, 0, x, y, width, height);
      const now = performance.now();
      if (stats.firstFrameMs === null) stats.firstFrameMs = now;
      if (stats.frames.length >= kFramesKept) stats.frames.shift();
      stats.frames.push([now, emulatedMs]);
    },
    beep: function (frequency) {
      const Audio = window.AudioContext || window.webkitAudioContext;
      if (!Audio) return;
      try {
        if (!this.audio) this.audio = new Audio();
        const tone = this.audio.createOscillator();
        const volume = this.audio.createGain();
        tone.type = 'square';
        tone.frequency.value = frequency;
        volume.gain.value = 0.05;
        tone.connect(volume).connect(this.audio.destination);
        tone.start();
        tone.stop(this.audio.currentTime + 0.15);
      } catch (error) {
        // A page that may not make sounds stays silent.
      }
    },
    waitForReadAgain: function () {
      reading = false;
      keys.length = 0;
      document.body.dataset.state = 'ended';
      endBar.hidden = false;
      readAgain.focus();
      return new Promise(function (resolve) {
        readAgain.addEventListener('click', function () {
          endBar.hidden = true;
          reading = true;
          document.body.dataset.state = 'reading';
          delete document.body.dataset.fatal;
          canvas.focus();
          resolve();
        }, { once: true });
      });
    },
  };
})();

Module.onAbort = function (what) {
  const report = document.getElementById('failure');
  report.textContent = 'Taravelle stopped: ' + what;
  report.hidden = false;
};
