// synthesize RECIPE OUT.wav
//
// Writes one of the game's sound effects or its background tune as a WAV file.
#include "WavFile.h"
#include "recipes/Recipes.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RECIPE OUT.wav\n", argv[0]);
        return 2;
    }
    const synth::Recipe* recipe = synth::findRecipe(argv[1]);
    if (!recipe) {
        std::fprintf(stderr, "no sound recipe named '%s'\n", argv[1]);
        return 2;
    }
    const std::filesystem::path output = argv[2];
    std::error_code ignored;
    std::filesystem::create_directories(output.parent_path(), ignored);
    if (!synth::writeWav(recipe->make(), output)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
