// The sounds the synthesiser knows, by the name the build asks for.
#pragma once

#include "../Sound.h"

#include <string_view>

namespace synth {

Sound makeClick();
Sound makeSparkle();
Sound makeKnock();
Sound makeShower();
Sound makeGentleTune();

struct Recipe {
    std::string_view name;
    Sound (*make)();
};

// Null when no recipe has that name.
const Recipe* findRecipe(std::string_view name);

}  // namespace synth
