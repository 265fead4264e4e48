// The page around the game's canvas: it downloads the game (script, WebAssembly and the
// asset pack's first bundle, all at once, with the progress of every byte), writes the
// bundle into the game's file system before the game starts and the pack's other bundles
// after the first frame, in their order, each file whole under its own name once its bytes
// are in (the game waits for a room whose files are not). It sends the engine's log to the
// console (its error lines as errors), places the full-screen button in a bar where there
// is one, shows the turn-the-device card (the game pauses behind it) while the page is
// taller than wide, marks the first frame (window.tidyFirstFrameAt, in ms since
// navigation) and the whole pack in place (window.tidyPackInAt), then installs the service
// worker that keeps the game for offline play.
// window.tidyBuild, written by the build into the page, names the content-hashed files and
// the bundles in the order they are fetched.
(() => {
  const build = window.tidyBuild;
  const canvas = document.getElementById('canvas');
  const progress = document.getElementById('progress');
  const fill = document.getElementById('progress-fill');
  const text = document.getElementById('progress-text');
  const fullscreen = document.getElementById('fullscreen');
  const turn = document.getElementById('turn');
  const params = new URLSearchParams(location.search);
  const letterboxed = params.get('fit') !== 'stretch';
  const designAspect = 960 / 640;
  const kPackRoot = '/assets';
  const kRetrySeconds = 3;

  // --- download ------------------------------------------------------------------------
  // A game started in a named scene (a room, for tests and links) has the whole pack
  // before it starts; otherwise the first bundle only.
  const startBundles = params.has('scene') ? build.bundles : build.bundles.slice(0, 1);
  const laterBundles = build.bundles.slice(startBundles.length);

  // The page and its own files are in by now; the rest before the first frame is counted
  // as it arrives (decoded bytes, against the sizes the build wrote down, whatever the
  // transfer's encoding).
  const [navigation] = performance.getEntriesByType('navigation');
  const pageBytes = navigation ? navigation.decodedBodySize : 0;
  const startFiles = ['page.css', 'page.js', 'tidyhouse.js', 'tidyhouse.wasm', ...startBundles];
  const total = pageBytes + startFiles.reduce((sum, name) => sum + build.sizes[name], 0);
  let loaded = pageBytes + build.sizes['page.css'] + build.sizes['page.js'];
  const megabytes = (bytes) => (bytes / 1048576).toFixed(1);
  const showProgress = () => {
    const percent = Math.round(Math.min(1, loaded / total) * 100);
    fill.style.width = percent + '%';
    progress.setAttribute('aria-valuenow', String(percent));
    text.textContent = `Downloading ${megabytes(loaded)} of ${megabytes(total)} MB`;
  };
  showProgress();

  const checked = (response) => {
    if (!response.ok) throw new Error(`${response.url}: ${response.status} ${response.statusText}`);
    return response;
  };
  // The body of `response`, counted into the progress as it streams in.
  const counted = (response) => {
    const reader = checked(response).body.getReader();
    const stream = new ReadableStream({
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) {
          controller.close();
          return;
        }
        loaded += value.byteLength;
        showProgress();
        controller.enqueue(value);
      },
    });
    return new Response(stream, { headers: response.headers });
  };
  const download = (logical) => fetch(build.files[logical]).then(counted);

  // Reads a bundle as it streams in (see tools/web/package-game.mjs: a 4-byte length, the
  // JSON list of [path, bytes], the files' bytes) and hands each file to `receive` as soon
  // as all of its bytes are in.
  const unbundle = async (response, receive) => {
    const reader = response.body.getReader();
    const chunks = [];
    let buffered = 0;
    const take = async (count) => {
      while (buffered < count) {
        const { done, value } = await reader.read();
        if (done) throw new Error(`${response.url}: cut short`);
        chunks.push(value);
        buffered += value.byteLength;
      }
      const bytes = new Uint8Array(count);
      for (let at = 0; at < count;) {
        const chunk = chunks[0];
        const part = Math.min(count - at, chunk.byteLength);
        bytes.set(chunk.subarray(0, part), at);
        at += part;
        if (part === chunk.byteLength) chunks.shift();
        else chunks[0] = chunk.subarray(part);
      }
      buffered -= count;
      return bytes;
    };
    const length = new DataView((await take(4)).buffer).getUint32(0, true);
    const listing = JSON.parse(new TextDecoder().decode(await take(length)));
    for (const [name, bytes] of listing) receive(name, await take(bytes));
  };

  // A file of the pack into the game's file system: written under a temporary name, then
  // renamed, so the game never sees half of it.
  const writePackFile = (name, bytes) => {
    const FS = window.Module.FS;
    const file = `${kPackRoot}/${name}`;
    FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
    FS.writeFile(`${file}.part`, bytes);
    FS.rename(`${file}.part`, file);
  };

  const failed = (reason) => {
    progress.hidden = false;
    text.textContent = 'The game could not start. Check the connection and reload the page.';
    console.error('tidyhouse stopped:', reason);
  };

  // The WebAssembly compiles while it streams in, beside the bundles' download.
  const wasmModule = download('tidyhouse.wasm').then((response) =>
    WebAssembly.compileStreaming(new Response(response.body, { headers: { 'Content-Type': 'application/wasm' } })));
  // Kept until the file system is there (just before main()).
  const startPack = [];
  const packAtStart = Promise.all(startBundles.map((name) =>
    download(name).then((response) => unbundle(response, (file, bytes) => startPack.push([file, bytes])))));
  const script = download('tidyhouse.js').then((response) => response.text());

  // After the first frame, one bundle after the other; a failed download is tried again
  // a little later, and the game waits meanwhile.
  const fetchLaterBundles = async () => {
    for (const name of laterBundles) {
      for (;;) {
        try {
          await unbundle(await fetch(build.files[name]).then(checked), writePackFile);
          break;
        } catch (error) {
          console.warn(`tidyhouse: ${name} is not in yet (${error.message}); trying again`);
          await new Promise((resolve) => setTimeout(resolve, kRetrySeconds * 1000));
        }
      }
    }
    window.tidyPackInAt = performance.now();
    registerServiceWorker();
  };

  window.Module = {
    canvas,
    print: (line) => console.log(line),
    printErr: (line) => (line.startsWith('error:') ? console.error : console.log)(line),
    locateFile: (name) => build.files[name] ?? name,
    setStatus: (status) => {
      if (status) text.textContent = 'Starting…';
    },
    instantiateWasm: (imports, receive) => {
      wasmModule
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch(failed);
      return {};
    },
    preRun: [() => startPack.splice(0).forEach(([file, bytes]) => writePackFile(file, bytes))],
    onFirstFrame: () => {
      window.tidyFirstFrameAt = performance.now();
      progress.hidden = true;
      followOrientation();
      fetchLaterBundles();
    },
    onAbort: failed,
  };

  // The game's script runs once the first bundle is in: main() starts with its files.
  Promise.all([packAtStart, script])
    .then(([, source]) => {
      const element = document.createElement('script');
      element.src = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
      document.body.appendChild(element);
    })
    .catch(failed);

  canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault();
    progress.hidden = false;
    text.textContent = 'The display was lost; reload the page to play on.';
  });

  // --- full screen ---------------------------------------------------------------------
  const kButton = 44;
  const kMargin = 4;
  // In the bar at the right or at the top when one holds a button of at least
  // kSmallest pixels, else small and half transparent in the corner (the style sheet's).
  const kSmallest = 32;
  const placeFullscreenButton = () => {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const sideBar = letterboxed ? (width - Math.min(width, height * designAspect)) / 2 : 0;
    const topBar = letterboxed ? (height - Math.min(height, width / designAspect)) / 2 : 0;
    const style = fullscreen.style;
    style.width = style.height = style.right = style.top = '';
    const bar = Math.max(sideBar, topBar);
    const size = Math.min(kButton, Math.floor(bar - 2 * kMargin));
    const inBar = size >= kSmallest;
    fullscreen.classList.toggle('in-bar', inBar);
    if (!inBar) return;
    style.width = style.height = `${size}px`;
    if (sideBar >= topBar) {
      style.right = `${(sideBar - size) / 2}px`;
      style.top = `${kMargin * 2}px`;
    } else {
      style.right = `${kMargin * 2}px`;
      style.top = `${(topBar - size) / 2}px`;
    }
  };

  fullscreen.addEventListener('click', () => {
    fullscreen.blur();
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  });
  document.addEventListener('fullscreenchange', () => {
    const label = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
    fullscreen.title = label;
    fullscreen.setAttribute('aria-label', label);
    // Landscape where the browser lets a full-screen page ask; elsewhere the card helps.
    if (document.fullscreenElement && screen.orientation && screen.orientation.lock)
      screen.orientation.lock('landscape').catch(() => {});
  });

  // --- orientation ---------------------------------------------------------------------
  // Taller than wide: the card covers the game, which pauses as when the tab is hidden.
  let covered = false;
  let started = false;
  const followOrientation = () => {
    started = true;
    const upright = window.innerHeight > window.innerWidth;
    turn.hidden = !upright;
    canvas.setAttribute('aria-hidden', String(upright));
    if (upright !== covered) {
      covered = upright;
      window.Module._tidy_page_covered(upright ? 1 : 0);
    }
  };
  const layout = () => {
    placeFullscreenButton();
    if (started) followOrientation();
    else turn.hidden = window.innerHeight <= window.innerWidth;
  };
  window.addEventListener('resize', layout);
  layout();

  // --- offline -------------------------------------------------------------------------
  // Once the whole pack is in, so the worker's own download neither slows the first frame
  // nor the rooms' files (it finds them in the browser's cache).
  // Every visit asks whether the worker has changed, so a new build's page (which the
  // worker takes from the network) gets its worker and offline copy on the same visit,
  // whatever the browser's own schedule. Offline, that check just waits for a later visit.
  const registerServiceWorker = () => {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js')
      .then((registration) => registration.update().catch(() => {}))
      .catch((error) => console.warn('no offline play:', error.message));
  };
})();
