// Runs the game headless: the virtual clock, the recording host, the silent audio
// backend (no audio device is opened), an optional replay and an optional trace on
// stdout. Returns the exit status.
#pragma once

#include "app/CommandLine.h"

int runHeadless(const CommandLineOptions& options);
