// Any bytes as a particle description: an effect within its ranges or an error.
#include "engine/assets/AssetRoot.h"
#include "engine/assets/ParticleDescription.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto read =
        engine::readParticleDescription({reinterpret_cast<const char*>(data), size}, "ParticalSystem/fuzz.plist");
    // An error is a fair answer to bad bytes; only a description that was accepted is held to its
    // ranges.
    if (auto* d = std::get_if<engine::ParticleDescription>(&read)) {
        // isfinite also refuses NaN, which a comparison with a limit would let through.
        for (float v : {d->duration, d->lifespan, d->speed, d->gravity.x, d->gravity.y, d->startSize, d->finishSize,
                        d->rotatePerSecond, d->startColor.r, d->maxRadius})
            if (!std::isfinite(v)) std::abort();
        if (d->maxParticles < 0 || d->maxParticles > 10000) std::abort();
        // An empty answer here means the path has no problem.
        if (!engine::assetPathProblem(d->texturePath).empty()) std::abort();
    }
    return 0;
}
