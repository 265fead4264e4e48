// What a particle effect looks like, read from a property-list description file in the
// widely used particle format (keys such as maxParticles, duration, particleLifespan,
// speed, angle, startColorRed, textureFileName).
#pragma once

#include "engine/assets/PropertyList.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleDescription {
    enum class Emitter { Gravity, Radius };

    int maxParticles = 0;
    float duration = -1;  // seconds; -1 emits for ever
    float lifespan = 1, lifespanVariance = 0;
    float angle = 90, angleVariance = 0;  // degrees, counter-clockwise from +x (y up)
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    Vec2 sourcePosition, sourcePositionVariance;
    float startSize = 8, startSizeVariance = 0;
    float finishSize = -1, finishSizeVariance = 0;  // -1: keeps the start size
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    ColorF startColor, startColorVariance{0, 0, 0, 0}, finishColor, finishColorVariance{0, 0, 0, 0};
    Emitter emitter = Emitter::Gravity;
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    bool additive = false;
    std::string texturePath;               // asset path, resolved against the description's folder
    std::vector<std::string> clampedKeys;  // keys whose values lay outside their range
};

// Reads a description from text; `assetPath` is where it came from (for the texture).
// Values outside their range are clamped into it and their keys listed in `clampedKeys`;
// a description that cannot make an effect (no particles, no texture, a lifespan too
// short to see, a texture outside the pack) is an error.
std::variant<ParticleDescription, PlistError> readParticleDescription(std::string_view xml,
                                                                      const std::string& assetPath);

// Loads a description from the asset pack; logs one error naming the path and the
// reason and gives nothing when the file is missing or broken, and one error naming the
// clamped keys when values were out of range.
std::optional<ParticleDescription> loadParticleDescription(const std::string& assetPath);

}  // namespace engine
