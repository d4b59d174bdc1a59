// The data directory kept in the browser's IndexedDB: one object per file in the database and
// layout the page has always used (named after the directory, version 21, store FILE_DATA, keyed
// by the file's path: {timestamp, mode, contents}), so a player's progress from before loads as
// it was. The files themselves live in memory; every save is written back in one transaction
// whose complete, error and abort are all heard, with a timeout, and a failed write is retried
// with a growing pause until it succeeds. One tab at a time plays on the storage.
mergeInto(LibraryManager.library, {
  $tfStore__deps: ['$FS'],
  $tfStore: {
    dir: '',
    db: null,
    broken: false,     // never read: nothing is written, so what is kept is not overwritten
    writing: false,    // a write transaction is running
    again: false,      // and a save came meanwhile
    failing: false,    // the last write failed: the player has been told
    retryTimer: 0,
    pause: 0,          // before the next retry, ms
    waiters: [],       // flushed() promises waiting for the current write
    kept: {},          // path -> {mode, time, bytes} as the database holds it
    storeName: 'FILE_DATA',
    version: 21,
    timeoutMs: 10000,
    firstPauseMs: 1000,
    longestPauseMs: 30000,

    // What the player is told: why the storage keeps nothing.
    why: function(error) {
      var name = error && error.name || '';
      if (name === 'QuotaExceededError') return 'the browser\'s storage for this site is full';
      if (name === 'TimeoutError') return 'the browser\'s storage does not answer';
      if (name === 'NotAllowedError' || name === 'SecurityError' || name === 'UnknownError' ||
          name === 'InvalidStateError' || name === 'NotFoundError') {
        return 'the browser refuses to store it';
      }
      return 'the browser\'s storage failed (' + String(error && error.message || error || 'no reason given') + ')';
    },

    // Runs a transaction on the files; done(error or null) once, whatever the browser does.
    transact: function(mode, work, done) {
      var finished = false;
      var timer = 0;
      var finish = function(error) {
        if (finished) return;
        finished = true;
        clearTimeout(timer);
        done(error);
      };
      var tx;
      try {
        tx = tfStore.db.transaction([tfStore.storeName], mode);
      } catch (e) {
        finish(e);
        return;
      }
      tx.oncomplete = function() { finish(null); };
      tx.onabort = function() { finish(tx.error || new DOMException('the write was aborted', 'AbortError')); };
      tx.onerror = function(e) {
        // A failed request aborts the whole transaction; its abort says why.
        e.preventDefault();
        var error = e.target && e.target.error;
        try { tx.abort(); } catch (ignored) {}
        finish(error || tx.error || new DOMException('the write failed', 'UnknownError'));
      };
      timer = setTimeout(function() {
        try { tx.abort(); } catch (ignored) {}
        finish(new DOMException('timed out', 'TimeoutError'));
      }, tfStore.timeoutMs);
      try {
        work(tx.objectStore(tfStore.storeName));
      } catch (e) {
        try { tx.abort(); } catch (ignored) {}
        finish(e);
      }
    },

    // Opens the database unless it is open; done(error or null), in time or with a timeout. A
    // connection the browser closed (the site's data cleared, a newer page) is opened afresh, and
    // what it holds is then unknown: every file is written again.
    connect: function(done) {
      if (tfStore.db) return done(null);
      var finished = false;
      var finish = function(error) {
        if (finished) return;
        finished = true;
        clearTimeout(timer);
        done(error);
      };
      var timer = setTimeout(function() { finish(new DOMException('timed out', 'TimeoutError')); }, tfStore.timeoutMs);
      var request;
      try {
        if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('this browser has no indexedDB');
        request = indexedDB.open(tfStore.dir, tfStore.version);
      } catch (e) {
        finish(e);
        return;
      }
      request.onupgradeneeded = function() {
        var db = request.result;
        var store = db.objectStoreNames.contains(tfStore.storeName) ? request.transaction.objectStore(tfStore.storeName)
                                                                     : db.createObjectStore(tfStore.storeName);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
      };
      request.onerror = function(e) {
        e.preventDefault();
        finish(request.error);
      };
      request.onsuccess = function() {
        var db = request.result;
        if (finished || tfStore.db) {
          db.close();
          finish(null);
          return;
        }
        tfStore.db = db;
        var lost = function() {
          if (tfStore.db !== db) return;
          tfStore.db = null;
          tfStore.kept = {};
        };
        db.onclose = lost;
        // Another page asking for a newer layout: let it have the database.
        db.onversionchange = function() {
          db.close();
          lost();
        };
        finish(null);
      };
    },

    // Reads what the database keeps: done(error, keys, values).
    load: function(done) {
      tfStore.connect(function(error) {
        if (error) return done(error);
        var keys = null;
        var values = null;
        tfStore.transact('readonly', function(store) {
          store.getAllKeys().onsuccess = function(e) { keys = e.target.result; };
          store.getAll().onsuccess = function(e) { values = e.target.result; };
        }, function(error) {
          if (!error && (!keys || !values || keys.length !== values.length)) error = new Error('the files did not arrive');
          done(error, keys, values);
        });
      });
    },

    // Puts the kept files into the directory; entries that are not the game's files are skipped.
    fill: function(keys, values) {
      var order = [];
      for (var i = 0; i < keys.length; i++) {
        var key = keys[i];
        if (typeof key !== 'string' || key.indexOf(tfStore.dir + '/') !== 0) continue;
        if (key.split('/').some(function(part, at) { return at > 0 && (part === '' || part === '.' || part === '..'); })) continue;
        var entry = values[i];
        if (!entry || typeof entry.mode !== 'number' || !(entry.timestamp instanceof Date) || isNaN(entry.timestamp.getTime())) continue;
        order.push(i);
      }
      // Folders before the files in them.
      order.sort(function(a, b) { return keys[a] < keys[b] ? -1 : keys[a] > keys[b] ? 1 : 0; });
      order.forEach(function(i) {
        var path = keys[i];
        var entry = values[i];
        try {
          if (FS.isDir(entry.mode)) {
            FS.mkdirTree(path, entry.mode & 511);
            tfStore.kept[path] = {mode: entry.mode, time: entry.timestamp.getTime(), bytes: null};
          } else if (FS.isFile(entry.mode) && tfStore.bytesOf(entry.contents)) {
            FS.writeFile(path, tfStore.bytesOf(entry.contents));
            tfStore.kept[path] = {mode: entry.mode, time: entry.timestamp.getTime(), bytes: FS.readFile(path)};
          } else {
            return;
          }
          FS.chmod(path, entry.mode & 4095);
          FS.utime(path, entry.timestamp.getTime(), entry.timestamp.getTime());
        } catch (e) {
          // One damaged entry costs that file alone; the game checks what it reads.
        }
      });
    },

    // A file's bytes as kept: the page wrote them as any typed array (an Int8Array for files
    // the C library wrote), an ArrayBuffer or, long ago, a plain array.
    bytesOf: function(contents) {
      if (contents instanceof Uint8Array) return contents;
      if (ArrayBuffer.isView(contents)) return new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);
      if (contents instanceof ArrayBuffer) return new Uint8Array(contents);
      if (Array.isArray(contents) && contents.every(function(b) { return typeof b === 'number'; })) return new Uint8Array(contents);
      return null;
    },

    // The directory as it is now: path -> {mode, time, bytes}.
    files: function() {
      var found = {};
      var walk = function(dir) {
        FS.readdir(dir).forEach(function(name) {
          if (name === '.' || name === '..') return;
          var path = dir + '/' + name;
          var stat = FS.stat(path);
          if (FS.isDir(stat.mode)) {
            found[path] = {mode: stat.mode, time: stat.mtime.getTime(), bytes: null};
            walk(path);
          } else if (FS.isFile(stat.mode)) {
            found[path] = {mode: stat.mode, time: stat.mtime.getTime(), bytes: FS.readFile(path)};
          }
        });
      };
      walk(tfStore.dir);
      return found;
    },

    same: function(a, b) {
      if (!a || !b || a.mode !== b.mode || a.time !== b.time) return false;
      if (!a.bytes || !b.bytes) return a.bytes === b.bytes;
      if (a.bytes.length !== b.bytes.length) return false;
      for (var i = 0; i < a.bytes.length; i++) {
        if (a.bytes[i] !== b.bytes[i]) return false;
      }
      return true;
    },

    // A save happened: bring the storage up to date, now or at the next retry.
    request: function() {
      if (tfStore.broken) return;
      if (tfStore.writing) {
        tfStore.again = true;
        return;
      }
      // While retrying, a page being left or hidden still tries at once: it may not come back.
      if (tfStore.retryTimer && document.visibilityState !== 'hidden') return;
      tfStore.write();
    },

    write: function() {
      clearTimeout(tfStore.retryTimer);
      tfStore.retryTimer = 0;
      tfStore.writing = true;
      tfStore.again = false;
      var now;
      try {
        now = tfStore.files();
      } catch (e) {
        tfStore.written(e, null);
        return;
      }
      tfStore.connect(function(error) {
        if (error) return tfStore.written(error, null);
        var kept = tfStore.kept;
        var changed = Object.keys(now).filter(function(path) { return !tfStore.same(now[path], kept[path]); });
        var gone = Object.keys(kept).filter(function(path) { return !now[path]; });
        if (changed.length === 0 && gone.length === 0) return tfStore.written(null, now);
        tfStore.transact('readwrite', function(store) {
          changed.forEach(function(path) {
            var file = now[path];
            var entry = {timestamp: new Date(file.time), mode: file.mode};
            if (file.bytes) entry.contents = file.bytes;
            store.put(entry, path);
          });
          gone.forEach(function(path) { store.delete(path); });
        }, function(error) {
          // A connection lost midway leaves the database unknown: all is written again.
          if (error && !tfStore.db) tfStore.kept = {};
          tfStore.written(error, now);
        });
      });
    },

    written: function(error, now) {
      tfStore.writing = false;
      if (error) {
        if (!tfStore.failing) {
          tfStore.failing = true;
          tfStore.pause = tfStore.firstPauseMs;
          Module.tapforge.storageError(String(error && error.message || error), tfStore.why(error), true);
        } else {
          tfStore.pause = Math.min(tfStore.pause * 2, tfStore.longestPauseMs);
        }
        tfStore.retryTimer = setTimeout(tfStore.write, tfStore.pause);
      } else {
        tfStore.kept = now;
        if (tfStore.failing) {
          tfStore.failing = false;
          Module.tapforge.storageKept();
        }
        if (tfStore.again) {
          tfStore.write();
          return;
        }
      }
      var waiters = tfStore.waiters;
      tfStore.waiters = [];
      waiters.forEach(function(resolve) { resolve(!error); });
    },

    // Resolves to whether the storage holds everything saved so far, trying at once if a retry
    // is waiting.
    flushed: function() {
      return new Promise(function(resolve) {
        if (tfStore.broken) return resolve(false);
        if (!tfStore.writing && !tfStore.retryTimer && !tfStore.again) return resolve(true);
        tfStore.waiters.push(resolve);
        if (!tfStore.writing) tfStore.write();
      });
    },

    // Starts once this tab holds the game's lock: a second tab says the game is open elsewhere and
    // starts when that one is closed; start(whether it waited).
    whenAlone: function(start) {
      var started = false;
      var once = function(waited) {
        if (started) return;
        started = true;
        start(waited === true);
      };
      var name = 'tapforge ' + tfStore.dir;
      var locks = typeof navigator !== 'undefined' && navigator.locks;
      if (!locks || !locks.request) return tfStore.whenAloneAsked(name, once);
      var hold = function() { return new Promise(function() {}); };  // until the tab goes
      locks.request(name, {ifAvailable: true}, function(lock) {
        if (lock) {
          once();
          return hold();
        }
        Module.tapforge.otherTab(true);
        locks.request(name, function() {
          Module.tapforge.otherTab(false);
          once(true);
          return hold();
        }).catch(once);
      }).catch(once);
    },

    // Without Web Locks (a page over plain http from another machine is not a secure context)
    // the tabs ask each other: the playing one answers, and says when it goes. Two tabs opened
    // in the same instant may both play.
    answerMs: 250,
    whenAloneAsked: function(name, start) {
      if (typeof BroadcastChannel === 'undefined') return start();
      var channel = new BroadcastChannel(name);
      var playing = false;
      var answered = false;
      var waiting = false;
      var timer = 0;
      var ask = function() {
        answered = false;
        channel.postMessage('playing?');
        clearTimeout(timer);
        timer = setTimeout(function() {
          if (answered) return;
          if (waiting) Module.tapforge.otherTab(false);
          playing = true;
          start(waiting);
        }, tfStore.answerMs);
      };
      channel.onmessage = function(e) {
        if (playing) {
          if (e.data === 'playing?') channel.postMessage('playing');
          return;
        }
        if (e.data === 'playing' && !answered) {
          answered = true;
          if (!waiting) Module.tapforge.otherTab(true);
          waiting = true;
          clearTimeout(timer);
          timer = setTimeout(ask, 2000);
        } else if (e.data === 'gone') {
          ask();
        }
      };
      addEventListener('pagehide', function() { if (playing) channel.postMessage('gone'); });
      ask();
    },

    // Reading starts as the lock is asked for; what was read while another tab played is read
    // again once it has gone.
    mount: function(dir, ready) {
      tfStore.dir = dir;
      try {
        FS.mkdirTree(dir);
      } catch (e) {}
      var begin = function(error, keys, values) {
        if (!error) {
          try {
            tfStore.fill(keys, values);
          } catch (e) {
            error = e;
          }
        }
        if (error) {
          tfStore.broken = true;
          if (tfStore.db) tfStore.db.close();
          Module.tapforge.storageError(String(error && error.message || error), tfStore.why(error), false);
        }
        // Every save ends with a rename over the old file: that is when the storage is brought
        // up to date.
        var rename = FS.rename;
        FS.rename = function(from, to) {
          rename(from, to);
          if (to.indexOf(dir + '/') === 0) tfStore.request();
        };
        Module.tapforge.synced = tfStore.flushed;
        ready();
      };
      var first = null;
      var alone = false;
      tfStore.load(function(error, keys, values) {
        first = [error, keys, values];
        if (alone) begin.apply(null, first);
      });
      tfStore.whenAlone(function(waited) {
        if (waited) return tfStore.load(begin);
        alone = true;
        if (first) begin.apply(null, first);
      });
    },
  },

  // The data directory, filled from the storage before the game starts (tf_storage_ready).
  tf_js_storage_mount__deps: ['$tfStore'],
  tf_js_storage_mount: function(directory) {
    tfStore.mount(UTF8ToString(directory), function() { Module['_tf_storage_ready'](); });
  },
});
