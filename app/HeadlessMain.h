// Runs the game headless: the virtual clock, the recording host, the dummy audio
// driver, an optional replay and an optional trace on stdout. Returns the exit status.
#pragma once

#include "app/CommandLine.h"

int runHeadless(const CommandLineOptions& options);
