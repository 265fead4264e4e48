// The page around the game's canvas: the download's progress, the engine's log on the
// console (its error lines as errors), the full-screen button, and the moment the
// first frame is drawn (window.tidyFirstFrameAt, in ms since navigation).
(() => {
  const canvas = document.getElementById('canvas');
  const progress = document.getElementById('progress');
  const fill = document.getElementById('progress-fill');
  const text = document.getElementById('progress-text');
  const fullscreen = document.getElementById('fullscreen');

  const showProgress = (fraction, message) => {
    const percent = Math.round(Math.min(1, Math.max(0, fraction)) * 100);
    fill.style.width = percent + '%';
    progress.setAttribute('aria-valuenow', String(percent));
    text.textContent = message;
  };

  const megabytes = (bytes) => (bytes / 1048576).toFixed(1);

  window.Module = {
    canvas,
    print: (line) => console.log(line),
    printErr: (line) => (line.startsWith('error:') ? console.error : console.log)(line),
    // Emscripten reports the pack's download as "Downloading data... (LOADED/TOTAL)".
    setStatus: (status) => {
      const download = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status);
      if (download) {
        const loaded = Number(download[1]);
        const total = Number(download[2]);
        showProgress(total ? loaded / total : 0, `Downloading ${megabytes(loaded)} of ${megabytes(total)} MB`);
      } else if (status) {
        text.textContent = 'Starting…';
      }
    },
    onFirstFrame: () => {
      window.tidyFirstFrameAt = performance.now();
      progress.hidden = true;
    },
    onAbort: (reason) => {
      progress.hidden = false;
      text.textContent = 'The game could not start.';
      console.error('tidyhouse stopped:', reason);
    },
  };

  canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault();
    progress.hidden = false;
    text.textContent = 'The display was lost; reload the page to play on.';
  });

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
  });
})();
