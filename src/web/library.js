// The page's side of the web front end: what the game's C++ calls in the page. The page's own
// script (shell.html) sets up Module.tapforge with the canvas, the text field and the messages.
mergeInto(LibraryManager.library, {
  $tfPage: {
    image: null,         // an ImageData over the framebuffer in the module's memory
    clips: [],           // samples of each clip, by number
    buffers: [],         // the same as Web Audio buffers, once sound has started
    gain: 1,
  },

  tf_js_started: function() {
    Module.tapforge.started();
  },

  tf_js_present__deps: ['$tfPage'],
  tf_js_present: function(pixels, width, height, x, y, w, h) {
    var canvas = Module.tapforge.canvas;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    var image = tfPage.image;
    // A view of the module's memory: it is new after the memory grew or the framebuffer moved.
    if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== pixels || image.width !== width ||
        image.height !== height) {
      image = tfPage.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    }
    Module.tapforge.context.putImageData(image, 0, 0, x, y, w, h);
    Module.tapforge.presented(w * h);
  },

  tf_js_menu_shown: function(shown) {
    Module.tapforge.showMenuButton(shown !== 0);
  },

  tf_js_text_show: function(x, y, w, h, text, limit) {
    Module.tapforge.showTextField(x, y, w, h, UTF8ToString(text), limit);
  },

  tf_js_text_hide: function() {
    Module.tapforge.hideTextField();
  },

  tf_js_windows_open: function(count) {
    Module.tapforge.windowsOpen(count);
  },

  tf_js_announced: function() {
    Module.tapforge.announced();
  },

  tf_js_clip_add__deps: ['$tfPage'],
  tf_js_clip_add: function(samples, count, rate) {
    tfPage.clips.push({samples: HEAPF32.slice(samples >> 2, (samples >> 2) + count), rate: rate});
  },

  tf_js_clip_play__deps: ['$tfPage'],
  tf_js_clip_play: function(index) {
    var audio = Module.tapforge.audio;
    var clip = tfPage.clips[index];
    if (!audio || !clip || clip.samples.length === 0) return;  // no sound before the first touch
    var buffer = tfPage.buffers[index];
    if (!buffer) {
      buffer = tfPage.buffers[index] = audio.context.createBuffer(1, clip.samples.length, clip.rate);
      buffer.getChannelData(0).set(clip.samples);
    }
    var source = audio.context.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.master);
    source.start();
    Module.tapforge.soundsPlayed++;
  },

  tf_js_gain: function(gain) {
    Module.tapforge.setGain(gain);
  },

  tf_js_vibrate: function(milliseconds) {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
    Module.tapforge.vibrations++;
  },

  tf_js_download: function(name, bytes, size) {
    Module.tapforge.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
  },
});
