// The game's input aid for players who cannot drag (engine/input/InputAid.h): one for the
// whole run, over every scene. The window, the page and a headless run install it once
// their runtime is up; a parents' setting switches its mode with gameInputAid().setMode.
#pragma once

#include "engine/input/InputAid.h"

engine::InputAid& gameInputAid();

// Puts the aid over the scenes in `mode`. Call after the runtime has reset the director,
// which forgets its overlays.
void installInputAid(engine::InputMode mode);
