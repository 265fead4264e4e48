// Runs the game in a window (or full screen): the SDL window runtime, the desktop host
// drawn over the game (no ads, or placeholders with --ads placeholder), sound on the
// sound card (silence, after one warning, without one) and the engine log on stderr.
// Returns the exit status.
#pragma once

#include "app/CommandLine.h"

int runWindow(const CommandLineOptions& options);
