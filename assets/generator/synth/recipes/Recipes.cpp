/*
 * Finds a sound by its exact, case-sensitive name in a fixed table; the pointer handed out stays
 * valid for the whole run.
 */
#include "Recipes.h"

#include <array>

namespace synth {

const Recipe* findRecipe(std::string_view name) {
    static constexpr std::array<Recipe, 5> kRecipes{{
        {"click", makeClick},
        {"sparkle", makeSparkle},
        {"knock", makeKnock},
        {"shower", makeShower},
        {"gentle-tune", makeGentleTune},
    }};
    for (const Recipe& recipe : kRecipes)
        if (recipe.name == name) return &recipe;
    return nullptr;
}

}  // namespace synth
