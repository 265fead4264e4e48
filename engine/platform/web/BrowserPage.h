// What the web runtime asks of the page around the canvas, in the page's own script.
#pragma once

namespace engine::browser {

// The page's clock in seconds (monotonic).
double nowSeconds();

// Resumes the page's audio at the first touch, click or key: browsers keep an audio
// context suspended until a gesture, and only a gesture's own event may start it. SDL
// listens to the first touchstart only, which is no gesture for Chrome; this listens on
// to the touch's end, a click or a key until the audio runs.
void installAudioUnlock();

// Full screen for the whole page, or back; works while a gesture is recent.
void toggleFullscreen();

}  // namespace engine::browser
