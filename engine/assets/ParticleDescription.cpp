#include "engine/assets/ParticleDescription.h"

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

// More particles than this in one effect is a broken file, not an effect.
constexpr int kMaxParticles = 10000;

class Reader {
public:
    explicit Reader(const PlistDict& dict) : dict_(dict) {}

    void read(const char* key, float& out) const {
        auto it = dict_.find(key);
        if (it == dict_.end()) return;
        if (auto n = it->second.number()) out = static_cast<float>(*n);
    }
    void read(const char* prefix, ColorF& out) const {
        const std::string p = prefix;
        read((p + "Red").c_str(), out.r);
        read((p + "Green").c_str(), out.g);
        read((p + "Blue").c_str(), out.b);
        read((p + "Alpha").c_str(), out.a);
    }
    void read(const char* keyX, const char* keyY, Vec2& out) const {
        read(keyX, out.x);
        read(keyY, out.y);
    }
    std::optional<std::string> text(const char* key) const {
        auto it = dict_.find(key);
        return it == dict_.end() ? std::nullopt : it->second.text();
    }

private:
    const PlistDict& dict_;
};

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::variant<ParticleDescription, PlistError> readParticleDescription(std::string_view xml,
                                                                      const std::string& assetPath) {
    auto parsed = parsePropertyList(xml);
    if (auto* error = std::get_if<PlistError>(&parsed)) return *error;
    const Reader r(std::get<PlistDict>(parsed));
    ParticleDescription d;

    float maxParticles = -1;
    r.read("maxParticles", maxParticles);
    if (maxParticles < 0 || maxParticles > kMaxParticles)
        return PlistError{"maxParticles must be a number from 0 to " + std::to_string(kMaxParticles)};
    d.maxParticles = static_cast<int>(maxParticles);

    r.read("duration", d.duration);
    r.read("particleLifespan", d.lifespan);
    r.read("particleLifespanVariance", d.lifespanVariance);
    r.read("angle", d.angle);
    r.read("angleVariance", d.angleVariance);
    r.read("speed", d.speed);
    r.read("speedVariance", d.speedVariance);
    r.read("gravityx", "gravityy", d.gravity);
    r.read("radialAcceleration", d.radialAcceleration);
    r.read("radialAccelVariance", d.radialAccelerationVariance);
    r.read("tangentialAcceleration", d.tangentialAcceleration);
    r.read("tangentialAccelVariance", d.tangentialAccelerationVariance);
    r.read("sourcePositionx", "sourcePositiony", d.sourcePosition);
    r.read("sourcePositionVariancex", "sourcePositionVariancey", d.sourcePositionVariance);
    r.read("startParticleSize", d.startSize);
    r.read("startParticleSizeVariance", d.startSizeVariance);
    r.read("finishParticleSize", d.finishSize);
    r.read("finishParticleSizeVariance", d.finishSizeVariance);
    r.read("rotationStart", d.rotationStart);
    r.read("rotationStartVariance", d.rotationStartVariance);
    r.read("rotationEnd", d.rotationEnd);
    r.read("rotationEndVariance", d.rotationEndVariance);
    r.read("startColor", d.startColor);
    r.read("startColorVariance", d.startColorVariance);
    r.read("finishColor", d.finishColor);
    r.read("finishColorVariance", d.finishColorVariance);
    r.read("maxRadius", d.maxRadius);
    r.read("maxRadiusVariance", d.maxRadiusVariance);
    r.read("minRadius", d.minRadius);
    r.read("minRadiusVariance", d.minRadiusVariance);
    r.read("rotatePerSecond", d.rotatePerSecond);
    r.read("rotatePerSecondVariance", d.rotatePerSecondVariance);
    float emitter = 0, blendDestination = 771;
    r.read("emitterType", emitter);
    r.read("blendFuncDestination", blendDestination);
    d.emitter = emitter == 1 ? ParticleDescription::Emitter::Radius : ParticleDescription::Emitter::Gravity;
    d.additive = blendDestination == 1;  // GL_ONE: light adds up
    if (d.lifespan + d.lifespanVariance <= 0) return PlistError{"particleLifespan must be above 0"};

    auto texture = r.text("textureFileName");
    if (!texture || texture->empty()) return PlistError{"no textureFileName"};
    d.texturePath = folderOf(assetPath) + *texture;
    return d;
}

std::optional<ParticleDescription> loadParticleDescription(const std::string& path) {
    std::ifstream file(assetPath(path), std::ios::binary);
    if (!file) {
        logError("cannot load particle description \"%s\": no such file", path.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto description = readParticleDescription(text.str(), path);
    if (auto* error = std::get_if<PlistError>(&description)) {
        logError("cannot load particle description \"%s\": %s", path.c_str(), error->message.c_str());
        return std::nullopt;
    }
    return std::get<ParticleDescription>(std::move(description));
}

}  // namespace engine
