#include "engine/assets/ParticleDescription.h"

#include "engine/assets/AssetRoot.h"
#include "engine/assets/PackManifest.h"
#include "engine/core/Log.h"

#include "engine/core/FileBytes.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace engine {
namespace {

// More particles than this in one effect is a broken file, not an effect.
constexpr int kMaxParticles = 10000;
// A particle that lives shorter than this is never seen, and its rates of change blow up.
constexpr double kMinLifespan = 0.001;
// A description is a page of text; more is not one.
constexpr size_t kMaxDescriptionBytes = 1024 * 1024;

// The values a key may take; `special` is one more value with a meaning of its own
// (-1: emit for ever, keep the start size).
struct Range {
    double low, high;
    std::optional<double> special = std::nullopt;
};
constexpr Range kDistance{-100000, 100000};  // points, points a second (and squared)
constexpr Range kDegrees{-36000, 36000};     // angles, degrees a second
constexpr Range kSeconds{0, 3600};
constexpr Range kSize{0, 4096};
constexpr Range kColor{0, 1};
constexpr Range kDuration{0, 3600, -1};
constexpr Range kFinishSize{0, 4096, -1};

using Description = ParticleDescription;

// The description's keys, each with the field it fills and the range its values may
// take, in the order they are read (and their clamps listed). A point reads KEYx and
// KEYy, a colour KEYRed, KEYGreen, KEYBlue and KEYAlpha.
struct Field {
    const char* key;
    std::variant<float Description::*, Vec2 Description::*, ColorF Description::*> member;
    Range range;
};
constexpr Field kFields[] = {
    {"duration", &Description::duration, kDuration},
    {"particleLifespan", &Description::lifespan, kSeconds},
    {"particleLifespanVariance", &Description::lifespanVariance, kSeconds},
    {"angle", &Description::angle, kDegrees},
    {"angleVariance", &Description::angleVariance, kDegrees},
    {"speed", &Description::speed, kDistance},
    {"speedVariance", &Description::speedVariance, kDistance},
    {"gravity", &Description::gravity, kDistance},
    {"radialAcceleration", &Description::radialAcceleration, kDistance},
    {"radialAccelVariance", &Description::radialAccelerationVariance, kDistance},
    {"tangentialAcceleration", &Description::tangentialAcceleration, kDistance},
    {"tangentialAccelVariance", &Description::tangentialAccelerationVariance, kDistance},
    {"sourcePosition", &Description::sourcePosition, kDistance},
    {"sourcePositionVariance", &Description::sourcePositionVariance, kDistance},
    {"startParticleSize", &Description::startSize, kSize},
    {"startParticleSizeVariance", &Description::startSizeVariance, kSize},
    {"finishParticleSize", &Description::finishSize, kFinishSize},
    {"finishParticleSizeVariance", &Description::finishSizeVariance, kSize},
    {"rotationStart", &Description::rotationStart, kDegrees},
    {"rotationStartVariance", &Description::rotationStartVariance, kDegrees},
    {"rotationEnd", &Description::rotationEnd, kDegrees},
    {"rotationEndVariance", &Description::rotationEndVariance, kDegrees},
    {"startColor", &Description::startColor, kColor},
    {"startColorVariance", &Description::startColorVariance, kColor},
    {"finishColor", &Description::finishColor, kColor},
    {"finishColorVariance", &Description::finishColorVariance, kColor},
    {"maxRadius", &Description::maxRadius, kDistance},
    {"maxRadiusVariance", &Description::maxRadiusVariance, kDistance},
    {"minRadius", &Description::minRadius, kDistance},
    {"minRadiusVariance", &Description::minRadiusVariance, kDistance},
    {"rotatePerSecond", &Description::rotatePerSecond, kDegrees},
    {"rotatePerSecondVariance", &Description::rotatePerSecondVariance, kDegrees},
};

// Reads values, clamping each into its range and noting the keys it had to clamp.
class Reader {
public:
    explicit Reader(const PlistDict& dict) : dict_(dict) {}

    void read(const char* key, float& out, const Range& range) {
        auto it = dict_.find(key);
        if (it == dict_.end()) return;
        auto n = it->second.number();
        if (!n) return;
        double value = *n;
        if (value != range.special && (value < range.low || value > range.high)) {
            // Below the range, a value with a meaning of its own is the nearer intent (-5 s: for ever).
            value = range.special && value < range.low ? *range.special : std::clamp(value, range.low, range.high);
            clamped_.emplace_back(key);
        }
        out = static_cast<float>(value);
    }
    void read(const char* prefix, Vec2& out, const Range& range) {
        const std::string p = prefix;
        read((p + "x").c_str(), out.x, range);
        read((p + "y").c_str(), out.y, range);
    }
    void read(const char* prefix, ColorF& out, const Range& range) {
        const std::string p = prefix;
        read((p + "Red").c_str(), out.r, range);
        read((p + "Green").c_str(), out.g, range);
        read((p + "Blue").c_str(), out.b, range);
        read((p + "Alpha").c_str(), out.a, range);
    }
    std::optional<std::string> text(const char* key) const {
        auto it = dict_.find(key);
        return it == dict_.end() ? std::nullopt : it->second.text();
    }
    std::vector<std::string> takeClamped() { return std::move(clamped_); }

private:
    const PlistDict& dict_;
    std::vector<std::string> clamped_;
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
    Reader r(std::get<PlistDict>(parsed));
    ParticleDescription d;

    float maxParticles = -1;
    r.read("maxParticles", maxParticles, {-1, kMaxParticles + 1.0});
    if (maxParticles < 0 || maxParticles > kMaxParticles)
        return PlistError{"maxParticles must be a number from 0 to " + std::to_string(kMaxParticles)};
    d.maxParticles = static_cast<int>(maxParticles);

    for (const Field& field : kFields)
        std::visit([&](auto member) { r.read(field.key, d.*member, field.range); }, field.member);
    float emitter = 0, blendDestination = 771;
    r.read("emitterType", emitter, {0, 1});
    r.read("blendFuncDestination", blendDestination, {0, 65535});
    d.emitter = emitter == 1 ? ParticleDescription::Emitter::Radius : ParticleDescription::Emitter::Gravity;
    d.additive = blendDestination == 1;  // GL_ONE: light adds up
    if (d.lifespan + d.lifespanVariance < kMinLifespan)
        return PlistError{"particleLifespan must be at least " + formatNumber(kMinLifespan * 1000) + " ms"};
    d.clampedKeys = r.takeClamped();

    auto texture = r.text("textureFileName");
    if (!texture || texture->empty()) return PlistError{"no textureFileName"};
    // An absolute name would otherwise be read as a folder below the description's own.
    d.texturePath = texture->front() == '/' ? *texture : folderOf(assetPath) + *texture;
    if (std::string problem = assetPathProblem(d.texturePath); !problem.empty())
        return PlistError{"textureFileName \"" + *texture + "\" is " + problem};
    return d;
}

std::optional<ParticleDescription> loadParticleDescription(const std::string& path) {
    std::string problem = assetPathProblem(path);
    auto text = problem.empty() ? readPackFile(assetPath(path), kMaxDescriptionBytes) : FileReadError{problem};
    if (auto* error = std::get_if<FileReadError>(&text)) {
        logError("cannot load particle description \"%s\": %s", path.c_str(), error->reason.c_str());
        return std::nullopt;
    }
    auto description = readParticleDescription(std::get<std::string>(text), path);
    if (auto* error = std::get_if<PlistError>(&description)) {
        logError("cannot load particle description \"%s\": %s", path.c_str(), error->message.c_str());
        return std::nullopt;
    }
    auto& loaded = std::get<ParticleDescription>(description);
    if (!loaded.clampedKeys.empty()) {
        std::string keys;
        for (const std::string& key : loaded.clampedKeys) keys += (keys.empty() ? "" : ", ") + key;
        logError("particle description \"%s\": values out of range, clamped: %s", path.c_str(), keys.c_str());
    }
    return std::move(loaded);
}

}  // namespace engine
