// The browser side of the page, linked into ludo.js as an emscripten library: the Canvas 2D
// calls behind the painter and the screen canvas, WebAudio voices, localStorage, and the
// page's events (pointer, keys, the back gesture, resizes, visibility) handed to C++.
mergeInto(LibraryManager.library, {
  $LudoPage: {
    screen: null, // the page's <canvas>
    // Where the screen calls draw: the page's canvas, or the layer while it is drawn; each
    // {ctx, clipped} (a clip is set on ctx, inside a save).
    output: null,
    layer: null, // the layer, an offscreen canvas of the screen's size, and its target
    target: null,
    paint: null, // the 2D context pictures are being drawn into
    pictures: {}, // picture id -> offscreen canvas
    nextPicture: 1,
    gradient: null, // the gradient being built
    audio: null, // the AudioContext, made on the first touch or key
    clips: {}, // clip id -> AudioBuffer (or the raw samples until there is a context)
    voices: {}, // voice id -> {source, gain, ended}
    nextVoice: 1,
    timer: 0, // the pending setTimeout of the frame loop
    frameRequest: 0, // the pending requestAnimationFrame
    wakeLock: null,
    leaving: false,

    colour: function (r, g, b, a) {
      return 'rgba(' + r * 255 + ',' + g * 255 + ',' + b * 255 + ',' + a + ')';
    },
    text: function (ptr, len) {
      return UTF8ToString(ptr, len);
    },
    // A copy of `value` in the program's memory, for C++ (or the caller) to free.
    newText: function (value) {
      var size = lengthBytesUTF8(value) + 1;
      var ptr = _malloc(size);
      stringToUTF8(value, ptr, size);
      return ptr;
    },
    // The font for text: the page's bundled face first, then the desktop's own.
    font: function (bold, size, family) {
      var families = 'LudoSans, "DejaVu Sans", sans-serif';
      if (family && family !== 'DejaVu Sans') families = 'LudoSans, "' + family + '", sans-serif';
      return (bold ? 'bold ' : '') + size + 'px ' + families;
    },
    // Output pixels of the screen canvas for a point in CSS pixels of the page.
    toOutput: function (clientX, clientY) {
      var s = LudoPage.screen;
      var box = s.getBoundingClientRect();
      var kx = s.width / Math.max(1, box.width);
      var ky = s.height / Math.max(1, box.height);
      return [(clientX - box.left) * kx, (clientY - box.top) * ky];
    },
    // Sizes the canvas to the viewport at the device's pixel density and tells the game.
    fit: function () {
      var s = LudoPage.screen;
      var dpr = window.devicePixelRatio || 1;
      var w = Math.max(1, window.innerWidth);
      var h = Math.max(1, window.innerHeight);
      s.style.width = w + 'px';
      s.style.height = h + 'px';
      var pw = Math.max(1, Math.round(w * dpr));
      var ph = Math.max(1, Math.round(h * dpr));
      if (s.width !== pw || s.height !== ph) {
        s.width = pw;
        s.height = ph;
        LudoPage.output.clipped = false;
      }
      _ludo_page_resized(pw, ph, w, h);
    },
    // iOS and others start sound only from a touch: the context is made, or resumed, there.
    unlockAudio: function () {
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      if (!LudoPage.audio) LudoPage.audio = new Ctx();
      if (LudoPage.audio.state === 'suspended' && !document.hidden) LudoPage.audio.resume();
    },
    textBox: null, // the <input> a line is typed into, made when first asked for
    textOpen: false,
    // Hands the text box's words to the game; `finished` when the box is left.
    textSend: function (finished) {
      var value = LudoPage.textBox.value;
      var size = lengthBytesUTF8(value) + 1;
      var ptr = _malloc(size);
      stringToUTF8(value, ptr, size);
      _ludo_page_text_edit(ptr, finished);
      _free(ptr);
    },
    textDone: function () {
      if (!LudoPage.textOpen) return;
      LudoPage.textOpen = false;
      LudoPage.textSend(1);
      LudoPage.textBox.style.display = 'none';
    },
    makeTextBox: function () {
      var box = document.createElement('input');
      box.id = 'typing';
      box.type = 'text';
      box.autocomplete = 'off';
      box.setAttribute('enterkeyhint', 'done');
      box.setAttribute('aria-label', 'Name');
      var st = box.style;
      st.position = 'fixed';
      st.left = '50%';
      st.top = '12%';
      st.transform = 'translateX(-50%)';
      st.width = 'min(80vw, 320px)';
      st.boxSizing = 'border-box';
      st.fontSize = '20px'; // 16 px or more: phones do not zoom into it
      st.padding = '10px 12px';
      st.border = '3px solid #f5c04a';
      st.borderRadius = '10px';
      st.zIndex = '10';
      st.display = 'none';
      // Keys typed here are the box's, not the game's.
      box.addEventListener('keydown', function (e) {
        e.stopPropagation();
        if (e.key === 'Enter' || e.key === 'Escape') {
          e.preventDefault();
          LudoPage.textDone();
        }
      });
      box.addEventListener('input', function () {
        if (LudoPage.textOpen) LudoPage.textSend(0);
      });
      box.addEventListener('blur', LudoPage.textDone);
      document.body.appendChild(box);
      return box;
    },
    unclip: function (target) {
      if (target.clipped) target.ctx.restore();
      target.clipped = false;
    },
    buffer: function (id) {
      var clip = LudoPage.clips[id];
      if (!clip || !LudoPage.audio) return null;
      if (clip instanceof AudioBuffer) return clip;
      var buffer = LudoPage.audio.createBuffer(1, clip.samples.length, clip.rate);
      buffer.getChannelData(0).set(clip.samples);
      LudoPage.clips[id] = buffer;
      return buffer;
    },
  },

  // --- the screen canvas -------------------------------------------------------------------
  ludo_page_start__deps: ['$LudoPage'],
  ludo_page_start: function () {
    var s = document.getElementById('game');
    LudoPage.screen = s;
    LudoPage.output = { ctx: s.getContext('2d', { alpha: false }), clipped: false };
    LudoPage.target = LudoPage.output;
    s.addEventListener('pointerdown', function (e) {
      if (!e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
      e.preventDefault();
      LudoPage.unlockAudio();
      var p = LudoPage.toOutput(e.clientX, e.clientY);
      _ludo_page_tap(p[0], p[1]);
    });
    s.addEventListener('contextmenu', function (e) {
      e.preventDefault();
    });
    // Touch ends resume sound too: some browsers allow it only there.
    document.addEventListener('touchend', LudoPage.unlockAudio, { passive: true });
    document.addEventListener('keydown', function (e) {
      // Escape is not a gesture that may start sound.
      if (e.code !== 'Escape') LudoPage.unlockAudio();
      if (e.ctrlKey || e.altKey || e.metaKey) return;
      // Which codes are the game's keys is the C++ side's (platform::KeyOfCode).
      var size = lengthBytesUTF8(e.code) + 1;
      var code = _malloc(size);
      stringToUTF8(e.code, code, size);
      var taken = _ludo_page_key(code, e.shiftKey ? 1 : 0);
      _free(code);
      if (taken) e.preventDefault();
    });
    // The phone's back gesture: a history entry of the page's own is kept on top, and going
    // back from it is the back key.
    history.pushState({ ludo: true }, '');
    window.addEventListener('popstate', function () {
      if (LudoPage.leaving) return;
      history.pushState({ ludo: true }, '');
      _ludo_page_back();
    });
    window.addEventListener('resize', LudoPage.fit);
    window.addEventListener('orientationchange', LudoPage.fit);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', LudoPage.fit);
    document.addEventListener('visibilitychange', function () {
      if (LudoPage.audio) {
        if (document.hidden) LudoPage.audio.suspend();
        else if (LudoPage.audio.state === 'suspended') LudoPage.audio.resume();
      }
      _ludo_page_visibility(document.hidden ? 0 : 1);
    });
    // Another tab of the game saved its settings: this one takes them up, so that its own
    // next save keeps them.
    window.addEventListener('storage', function (e) {
      if (e.storageArea === window.localStorage) _ludo_page_storage_changed();
    });
    // A font that arrives after the first frames (the page's own face) redraws the pictures
    // with text in them.
    if (document.fonts) {
      document.fonts.addEventListener('loadingdone', function () {
        _ludo_page_fonts_loaded();
      });
    }
    // For tests: what a tap can reach now, as `ludo play --dump-layout` writes it.
    window.ludoLayout = function () {
      return JSON.parse(UTF8ToString(_ludo_page_layout()));
    };
    LudoPage.fit();
  },

  // A number from the page's address (?speed=50), or `fallback` when it has none.
  ludo_page_number: function (namePtr, fallback) {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(namePtr));
    var n = value === null || value === '' ? NaN : Number(value);
    return isFinite(n) ? n : fallback;
  },

  // A setting's text from the page's address (?script=...), allocated for C++ to free, or 0.
  ludo_page_text__deps: ['$LudoPage'],
  ludo_page_text: function (namePtr) {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(namePtr));
    return value === null ? 0 : LudoPage.newText(value);
  },

  // The page's own address without its query or fragment, allocated for C++ to free.
  ludo_page_address__deps: ['$LudoPage'],
  ludo_page_address: function () {
    return LudoPage.newText(location.protocol + '//' + location.host + location.pathname);
  },

  // For the browser tests (the test build only): window.ludoNet.open(url) opens the network
  // link (to the page's server when url is empty) and window.ludoNet.send(text) sends over it.
  ludo_page_net_hooks__deps: ['$LudoPage'],
  ludo_page_net_hooks: function () {
    var call = function (fn, text) {
      var ptr = LudoPage.newText(text);
      fn(ptr);
      _free(ptr);
    };
    window.ludoNet = {
      open: function (url) {
        call(_ludo_page_net_open, url || '');
      },
      send: function (text) {
        call(_ludo_page_net_send, text);
      },
    };
  },

  // For tests and measurements: window.ludoFirstFrameMs is when the first frame was drawn
  // (performance.now(), from the start of the page's load), and while window.ludoFrameTimes
  // is an array each turn of the frame loop adds its script time in ms to it.
  ludo_page_turned: function (ms, drawn) {
    if (drawn && window.ludoFirstFrameMs === undefined) window.ludoFirstFrameMs = performance.now();
    if (Array.isArray(window.ludoFrameTimes)) window.ludoFrameTimes.push(ms);
  },

  ludo_page_shown: function () {
    return document.hidden ? 0 : 1;
  },

  // The next turn of the frame loop: at the display's next frame (seconds 0), after a rest
  // (setTimeout), or none (seconds < 0) until an event asks for one. Any pending one is dropped.
  ludo_page_schedule__deps: ['$LudoPage'],
  ludo_page_schedule: function (seconds, nextFrame) {
    if (LudoPage.timer) clearTimeout(LudoPage.timer);
    if (LudoPage.frameRequest) cancelAnimationFrame(LudoPage.frameRequest);
    LudoPage.timer = 0;
    LudoPage.frameRequest = 0;
    if (seconds < 0) return;
    if (nextFrame) {
      LudoPage.frameRequest = requestAnimationFrame(function () {
        LudoPage.frameRequest = 0;
        _ludo_page_turn();
      });
    } else {
      LudoPage.timer = setTimeout(function () {
        LudoPage.timer = 0;
        _ludo_page_turn();
      }, seconds * 1000);
    }
  },

  ludo_screen_begin__deps: ['$LudoPage'],
  ludo_screen_begin: function () {
    LudoPage.unclip(LudoPage.output);
    LudoPage.output.ctx.setTransform(1, 0, 0, 1, 0, 0);
    LudoPage.output.ctx.globalAlpha = 1;
  },

  ludo_screen_clip__deps: ['$LudoPage'],
  ludo_screen_clip: function (on, x, y, w, h) {
    var t = LudoPage.target;
    var c = t.ctx;
    LudoPage.unclip(t);
    t.clipped = !!on;
    if (!on) return;
    c.save();
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
  },

  ludo_screen_fill_rect__deps: ['$LudoPage'],
  ludo_screen_fill_rect: function (x, y, w, h, r, g, b, a) {
    var c = LudoPage.target.ctx;
    c.globalAlpha = 1;
    c.fillStyle = LudoPage.colour(r, g, b, a);
    c.fillRect(x, y, w, h);
  },

  // A cached picture of w x h at (x, y), scaled `scale` times and turned `angle` degrees
  // clockwise about its centre.
  ludo_screen_picture__deps: ['$LudoPage'],
  ludo_screen_picture: function (id, x, y, w, h, scale, alpha, angle) {
    var c = LudoPage.target.ctx;
    var picture = LudoPage.pictures[id];
    if (!picture) return;
    c.globalAlpha = alpha;
    if (angle === 0 && scale === 1) {
      c.drawImage(picture, x, y);
    } else if (angle === 0) {
      c.drawImage(
        picture,
        x + (w * (1 - scale)) / 2,
        y + (h * (1 - scale)) / 2,
        w * scale,
        h * scale,
      );
    } else {
      c.save();
      c.translate(x + w / 2, y + h / 2);
      c.rotate((angle * Math.PI) / 180);
      c.drawImage(picture, (-w * scale) / 2, (-h * scale) / 2, w * scale, h * scale);
      c.restore();
    }
    c.globalAlpha = 1;
  },

  // A line of text made by ludo_text_picture, the middle of its line at (x, y), scaled
  // `scale` times about it.
  ludo_screen_text_picture__deps: ['$LudoPage'],
  ludo_screen_text_picture: function (id, x, y, scale, alpha) {
    var c = LudoPage.target.ctx;
    var line = LudoPage.pictures[id];
    if (!line) return;
    c.globalAlpha = alpha;
    if (scale === 1) {
      c.drawImage(line, Math.round(x - line.middleX), Math.round(y - line.middleY));
    } else {
      c.drawImage(
        line,
        x - line.middleX * scale,
        y - line.middleY * scale,
        line.width * scale,
        line.height * scale,
      );
    }
    c.globalAlpha = 1;
  },

  // The layer: drawing goes into it until ludo_layer_end; it starts opaque black, as the
  // screen does, with no clip.
  ludo_layer_begin__deps: ['$LudoPage'],
  ludo_layer_begin: function (w, h) {
    var layer = LudoPage.layer;
    if (!layer) {
      var canvas = document.createElement('canvas');
      layer = { canvas: canvas, ctx: null, clipped: false };
      canvas.width = w;
      canvas.height = h;
      layer.ctx = canvas.getContext('2d', { alpha: false });
      LudoPage.layer = layer;
    } else if (layer.canvas.width !== w || layer.canvas.height !== h) {
      layer.canvas.width = w;
      layer.canvas.height = h;
      layer.clipped = false;
    }
    LudoPage.unclip(layer);
    var c = layer.ctx;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.fillStyle = '#000';
    c.fillRect(0, 0, w, h);
    LudoPage.target = layer;
  },
  ludo_layer_end__deps: ['$LudoPage'],
  ludo_layer_end: function () {
    LudoPage.unclip(LudoPage.layer);
    LudoPage.target = LudoPage.output;
  },
  // Copies the layer over the whole screen, with no clip.
  ludo_layer_show__deps: ['$LudoPage'],
  ludo_layer_show: function () {
    var out = LudoPage.output;
    LudoPage.unclip(out);
    out.ctx.globalCompositeOperation = 'copy';
    out.ctx.drawImage(LudoPage.layer.canvas, 0, 0);
    out.ctx.globalCompositeOperation = 'source-over';
  },

  // --- pictures: drawn once into offscreen canvases through the painter -----------------------
  ludo_picture_begin__deps: ['$LudoPage'],
  ludo_picture_begin: function (w, h) {
    var canvas = document.createElement('canvas');
    canvas.width = w;
    canvas.height = h;
    var id = LudoPage.nextPicture++;
    LudoPage.pictures[id] = canvas;
    var p = canvas.getContext('2d');
    p.textAlign = 'left';
    p.textBaseline = 'alphabetic';
    p.beginPath();
    LudoPage.paint = p;
    return id;
  },
  // A line of text of font size `size`, bold, in its colour over the shadow the game gives
  // it (black at shadowAlpha, none when 0, shadowX and shadowY off), drawn into a canvas
  // just large enough; the canvas keeps where the middle of the line is in it (middleX,
  // middleY), `middleAbove` over the baseline.
  ludo_text_picture__deps: ['$LudoPage'],
  ludo_text_picture: function (
    ptr,
    len,
    size,
    middleAbove,
    r,
    g,
    b,
    shadowX,
    shadowY,
    shadowAlpha,
  ) {
    var text = LudoPage.text(ptr, len);
    var canvas = document.createElement('canvas');
    var p = canvas.getContext('2d');
    var setUp = function () {
      p.font = LudoPage.font(true, size);
      p.textAlign = 'center';
      p.textBaseline = 'alphabetic';
    };
    setUp();
    var m = p.measureText(text);
    var off = Math.max(shadowX, shadowY); // room for the shadow
    var pad = 2;
    var left = Math.ceil(m.actualBoundingBoxLeft) + pad;
    var right = Math.ceil(m.actualBoundingBoxRight) + off + pad;
    var top = Math.ceil(m.actualBoundingBoxAscent) + pad;
    var bottom = Math.ceil(m.actualBoundingBoxDescent) + off + pad;
    canvas.width = Math.max(1, left + right);
    canvas.height = Math.max(1, top + bottom);
    setUp(); // a new size clears the context's settings
    if (shadowAlpha > 0) {
      p.fillStyle = 'rgba(0,0,0,' + shadowAlpha + ')';
      p.fillText(text, left + shadowX, top + shadowY);
    }
    p.fillStyle = LudoPage.colour(r, g, b, 1);
    p.fillText(text, left, top);
    canvas.middleX = left;
    canvas.middleY = top - middleAbove;
    var id = LudoPage.nextPicture++;
    LudoPage.pictures[id] = canvas;
    return id;
  },
  ludo_picture_free__deps: ['$LudoPage'],
  ludo_picture_free: function (id) {
    delete LudoPage.pictures[id];
  },

  ludo_paint_save__deps: ['$LudoPage'],
  ludo_paint_save: function () {
    LudoPage.paint.save();
  },
  ludo_paint_restore__deps: ['$LudoPage'],
  ludo_paint_restore: function () {
    LudoPage.paint.restore();
  },
  ludo_paint_translate__deps: ['$LudoPage'],
  ludo_paint_translate: function (x, y) {
    LudoPage.paint.translate(x, y);
  },
  ludo_paint_scale__deps: ['$LudoPage'],
  ludo_paint_scale: function (x, y) {
    LudoPage.paint.scale(x, y);
  },
  ludo_paint_move_to__deps: ['$LudoPage'],
  ludo_paint_move_to: function (x, y) {
    LudoPage.paint.moveTo(x, y);
  },
  ludo_paint_line_to__deps: ['$LudoPage'],
  ludo_paint_line_to: function (x, y) {
    LudoPage.paint.lineTo(x, y);
  },
  ludo_paint_curve_to__deps: ['$LudoPage'],
  ludo_paint_curve_to: function (x1, y1, x2, y2, x, y) {
    LudoPage.paint.bezierCurveTo(x1, y1, x2, y2, x, y);
  },
  ludo_paint_arc__deps: ['$LudoPage'],
  ludo_paint_arc: function (cx, cy, r, a0, a1) {
    LudoPage.paint.arc(cx, cy, r, a0, a1, false);
  },
  ludo_paint_rect__deps: ['$LudoPage'],
  ludo_paint_rect: function (x, y, w, h) {
    LudoPage.paint.rect(x, y, w, h);
  },
  ludo_paint_close_path__deps: ['$LudoPage'],
  ludo_paint_close_path: function () {
    LudoPage.paint.closePath();
  },

  ludo_paint_colour__deps: ['$LudoPage'],
  ludo_paint_colour: function (r, g, b, a) {
    var style = LudoPage.colour(r, g, b, a);
    LudoPage.paint.fillStyle = style;
    LudoPage.paint.strokeStyle = style;
  },
  ludo_paint_gradient_begin__deps: ['$LudoPage'],
  ludo_paint_gradient_begin: function (radial, x0, y0, r0, x1, y1, r1) {
    var p = LudoPage.paint;
    LudoPage.gradient = radial
      ? p.createRadialGradient(x0, y0, r0, x1, y1, r1)
      : p.createLinearGradient(x0, y0, x1, y1);
  },
  ludo_paint_gradient_stop__deps: ['$LudoPage'],
  ludo_paint_gradient_stop: function (offset, r, g, b, a) {
    LudoPage.gradient.addColorStop(Math.min(1, Math.max(0, offset)), LudoPage.colour(r, g, b, a));
  },
  ludo_paint_gradient_end__deps: ['$LudoPage'],
  ludo_paint_gradient_end: function () {
    LudoPage.paint.fillStyle = LudoPage.gradient;
    LudoPage.paint.strokeStyle = LudoPage.gradient;
    LudoPage.gradient = null;
  },

  ludo_paint_fill__deps: ['$LudoPage'],
  ludo_paint_fill: function (keep) {
    LudoPage.paint.fill('nonzero');
    if (!keep) LudoPage.paint.beginPath();
  },
  ludo_paint_stroke__deps: ['$LudoPage'],
  ludo_paint_stroke: function (keep) {
    LudoPage.paint.stroke();
    if (!keep) LudoPage.paint.beginPath();
  },
  ludo_paint_line_width__deps: ['$LudoPage'],
  ludo_paint_line_width: function (w) {
    LudoPage.paint.lineWidth = w;
  },
  ludo_paint_line_cap__deps: ['$LudoPage'],
  ludo_paint_line_cap: function (round) {
    LudoPage.paint.lineCap = round ? 'round' : 'butt';
  },
  ludo_paint_line_join__deps: ['$LudoPage'],
  ludo_paint_line_join: function (round) {
    LudoPage.paint.lineJoin = round ? 'round' : 'miter';
  },
  ludo_paint_dash__deps: ['$LudoPage'],
  ludo_paint_dash: function (ptr, count, offset) {
    var dashes = [];
    for (var i = 0; i < count; i++) dashes.push(HEAPF64[(ptr >> 3) + i]);
    LudoPage.paint.setLineDash(dashes);
    LudoPage.paint.lineDashOffset = offset;
  },
  ludo_paint_font__deps: ['$LudoPage'],
  ludo_paint_font: function (ptr, len, bold, size) {
    LudoPage.paint.font = LudoPage.font(bold, size, LudoPage.text(ptr, len));
  },
  // The ink box of a line of text, as four doubles at `out`: left, top, width, height.
  ludo_paint_measure__deps: ['$LudoPage'],
  ludo_paint_measure: function (ptr, len, out) {
    var m = LudoPage.paint.measureText(LudoPage.text(ptr, len));
    var left = m.actualBoundingBoxLeft,
      ascent = m.actualBoundingBoxAscent;
    HEAPF64[(out >> 3) + 0] = -left;
    HEAPF64[(out >> 3) + 1] = -ascent;
    HEAPF64[(out >> 3) + 2] = left + m.actualBoundingBoxRight;
    HEAPF64[(out >> 3) + 3] = ascent + m.actualBoundingBoxDescent;
  },
  ludo_paint_text__deps: ['$LudoPage'],
  ludo_paint_text: function (ptr, len, x, y) {
    LudoPage.paint.fillText(LudoPage.text(ptr, len), x, y);
  },

  // --- sound ----------------------------------------------------------------------------------
  ludo_audio_ready__deps: ['$LudoPage'],
  ludo_audio_ready: function () {
    return LudoPage.audio ? 1 : 0;
  },
  // Registers a mono 16-bit clip; it becomes an AudioBuffer once there is a context.
  ludo_audio_clip__deps: ['$LudoPage'],
  ludo_audio_clip: function (id, ptr, count, rate) {
    var samples = new Float32Array(count);
    for (var i = 0; i < count; i++) samples[i] = HEAP16[(ptr >> 1) + i] / 32768;
    LudoPage.clips[id] = { samples: samples, rate: rate };
  },
  // Starts a clip at `volume`; returns the voice's id, 0 when nothing can sound yet.
  ludo_audio_play__deps: ['$LudoPage'],
  ludo_audio_play: function (id, loop, volume) {
    var buffer = LudoPage.buffer(id);
    if (!buffer) return 0;
    var a = LudoPage.audio;
    var source = a.createBufferSource();
    source.buffer = buffer;
    source.loop = !!loop;
    var gain = a.createGain();
    gain.gain.value = volume;
    source.connect(gain);
    gain.connect(a.destination);
    var voice = { source: source, gain: gain, ended: false };
    source.onended = function () {
      voice.ended = true;
    };
    source.start();
    var vid = LudoPage.nextVoice++;
    LudoPage.voices[vid] = voice;
    return vid;
  },
  ludo_audio_stop__deps: ['$LudoPage'],
  ludo_audio_stop: function (vid) {
    var voice = LudoPage.voices[vid];
    if (!voice) return;
    try {
      voice.source.stop();
    } catch (e) {
      /* already stopped */
    }
    voice.source.disconnect();
    voice.gain.disconnect();
    delete LudoPage.voices[vid];
  },
  ludo_audio_volume__deps: ['$LudoPage'],
  ludo_audio_volume: function (vid, volume) {
    var voice = LudoPage.voices[vid];
    if (voice) voice.gain.gain.value = volume;
  },
  ludo_audio_playing__deps: ['$LudoPage'],
  ludo_audio_playing: function (vid) {
    var voice = LudoPage.voices[vid];
    return voice && !voice.ended ? 1 : 0;
  },

  // --- storage and the system ----------------------------------------------------------------
  // The value under `key`, as a string allocated for C++ to free, or 0 when there is none.
  ludo_storage_get: function (keyPtr) {
    var value = null;
    try {
      value = window.localStorage.getItem(UTF8ToString(keyPtr));
    } catch (e) {
      value = null;
    }
    if (value === null) return 0;
    var size = lengthBytesUTF8(value) + 1;
    var ptr = _malloc(size);
    stringToUTF8(value, ptr, size);
    return ptr;
  },
  // Sets the whole value in one step; 0 when the storage refuses it (full, or turned off).
  ludo_storage_put: function (keyPtr, valuePtr, len) {
    try {
      window.localStorage.setItem(UTF8ToString(keyPtr), UTF8ToString(valuePtr, len));
      return 1;
    } catch (e) {
      return 0;
    }
  },
  ludo_storage_remove: function (keyPtr) {
    try {
      window.localStorage.removeItem(UTF8ToString(keyPtr));
    } catch (e) {
      /* none */
    }
  },

  ludo_text_box_open__deps: ['$LudoPage'],
  ludo_text_box_open: function (ptr, maxChars) {
    if (!LudoPage.textBox) LudoPage.textBox = LudoPage.makeTextBox();
    var box = LudoPage.textBox;
    box.maxLength = maxChars;
    box.value = UTF8ToString(ptr);
    box.style.display = 'block';
    LudoPage.textOpen = true;
    box.focus();
  },
  ludo_text_box_close__deps: ['$LudoPage'],
  ludo_text_box_close: function () {
    if (!LudoPage.textBox) return;
    LudoPage.textOpen = false;
    LudoPage.textBox.style.display = 'none';
    LudoPage.textBox.blur();
  },
  ludo_open_url: function (ptr) {
    var url = UTF8ToString(ptr);
    // A new tab, cut off from this page; 0 when the browser opened none (a blocked pop-up).
    // With "noopener" the browser would answer null either way, so the tab's link back to
    // the page is cut by hand.
    if (url.indexOf('https://') !== 0) return 0;
    var tab = null;
    try {
      tab = window.open(url, '_blank');
    } catch (e) {
      tab = null;
    }
    if (!tab) return 0;
    try {
      tab.opener = null;
    } catch (e) {
      /* already cut */
    }
    return 1;
  },
  // Browsers without vibration, or that refuse it before the first touch, do nothing.
  ludo_vibrate: function (ms) {
    try {
      if (navigator.vibrate) navigator.vibrate(ms);
    } catch (e) {
      /* none */
    }
  },
  // The game asked to quit: the page goes back to where it was opened from, past its own
  // history entry; opened on its own, it says the game has ended and a tap starts it again.
  ludo_page_quit__deps: ['$LudoPage'],
  ludo_page_quit: function () {
    LudoPage.leaving = true;
    if (LudoPage.audio) LudoPage.audio.suspend();
    var note = document.createElement('div');
    note.id = 'ended';
    note.textContent = 'The game has ended. Tap to play again.';
    note.addEventListener('click', function () {
      window.location.reload();
    });
    document.body.appendChild(note);
    history.go(-2);
  },
  ludo_keep_awake__deps: ['$LudoPage'],
  ludo_keep_awake: function (on) {
    if (!navigator.wakeLock) return;
    if (on && !LudoPage.wakeLock && !document.hidden) {
      LudoPage.wakeLock = 'asking';
      navigator.wakeLock.request('screen').then(
        function (lock) {
          LudoPage.wakeLock = lock;
          lock.addEventListener('release', function () {
            LudoPage.wakeLock = null;
          });
        },
        function () {
          LudoPage.wakeLock = null;
        },
      );
    } else if (!on && LudoPage.wakeLock && LudoPage.wakeLock !== 'asking') {
      LudoPage.wakeLock.release();
      LudoPage.wakeLock = null;
    }
  },
});
