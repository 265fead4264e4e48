/*
 * Simulates and draws a cloud of short-lived textured squares. Each update() turns elapsed time
 * into a budget of births, calls emit() for each whole unit, moves the live particles with
 * advance() and removes the expired ones; draw() turns those left into one batch of triangles.
 * emit() works out start values and rates per second, which advance() applies over dt. Stopping
 * ends the births alone, and update() still has to run for the live particles to finish.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/assets/TextureCache.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Takes one random number even when the variance is 0, so adding, removing or reordering calls
// changes what later ones get. With base 50 and variance 10, a draw of 0.5 gives 55.
float vary(float base, float variance) { return base + variance * effectRandom().minusOneToOne(); }

float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

ColorF varyColor(const ColorF& base, const ColorF& variance) {
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {clamp01(vary(base.r, variance.r)), clamp01(vary(base.g, variance.g)), clamp01(vary(base.b, variance.b)),
            clamp01(vary(base.a, variance.a))};
}

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

ParticleSystem::ParticleSystem(ParticleDescription description) : description_(std::move(description)) {
    texture_ = Director::getInstance()->getTextureCache().addImage(description_.texturePath);
    particles_.reserve(static_cast<size_t>(description_.maxParticles));
    active_ = description_.maxParticles > 0;
    // Asks for update() every frame. The default constructor skips this and leaves the system
    // inactive and without a picture.
    scheduleUpdate();
}

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& descriptionPath) {
    auto description = loadParticleDescription(descriptionPath);
    if (!description) return std::make_unique<ParticleSystem>();
    return std::make_unique<ParticleSystem>(std::move(*description));
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = description_.duration;
    emitBudget_ = 0;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = description_.maxParticles > 0;
    elapsed_ = 0;
    emitBudget_ = 0;
}

void ParticleSystem::emit() {
    const ParticleDescription& d = description_;
    Particle p{};
    // draw() takes off the distance the node has moved since: born with the node at x 100 and
    // drawn with it at 130, the particle is shifted by -30.
    p.birthplace = getPosition();
    // Named steps, not two arguments, so that every compiler draws the numbers in one order:
    // the offset's y first.
    const float offsetY = vary(0, d.sourcePositionVariance.y);
    const float offsetX = vary(0, d.sourcePositionVariance.x);
    p.position = d.sourcePosition + Vec2(offsetX, offsetY);
    // Kept above zero because the rates below divide by it.
    p.life = std::max(0.0001f, vary(d.lifespan, d.lifespanVariance));
    p.color = varyColor(d.startColor, d.startColorVariance);
    const ColorF end = varyColor(d.finishColor, d.finishColorVariance);
    // Change per second: alpha going from 1 to 0 over a life of 2 seconds steps by -0.5.
    p.colorStep = {(end.r - p.color.r) / p.life, (end.g - p.color.g) / p.life, (end.b - p.color.b) / p.life,
                   (end.a - p.color.a) / p.life};
    p.size = std::max(0.0f, vary(d.startSize, d.startSizeVariance));
    // A negative finish size keeps the particle at its starting size, and no random number is
    // drawn for it.
    const float endSize = d.finishSize < 0 ? p.size : std::max(0.0f, vary(d.finishSize, d.finishSizeVariance));
    p.sizeStep = (endSize - p.size) / p.life;
    p.rotation = vary(d.rotationStart, d.rotationStartVariance);
    p.rotationStep = (vary(d.rotationEnd, d.rotationEndVariance) - p.rotation) / p.life;
    const float angle = toRadians(vary(d.angle, d.angleVariance));
    if (d.emitter == ParticleDescription::Emitter::Gravity) {
        const float speed = vary(d.speed, d.speedVariance);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAcceleration = vary(d.radialAcceleration, d.radialAccelerationVariance);
        p.tangentialAcceleration = vary(d.tangentialAcceleration, d.tangentialAccelerationVariance);
    } else {
        // The source position set above has no effect in this mode: advance() overwrites it from
        // angle and radius before the particle is first drawn.
        p.angle = angle;
        p.radius = vary(d.maxRadius, d.maxRadiusVariance);
        p.radiusStep = (vary(d.minRadius, d.minRadiusVariance) - p.radius) / p.life;
        p.angleStep = toRadians(vary(d.rotatePerSecond, d.rotatePerSecondVariance));
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (description_.emitter == ParticleDescription::Emitter::Gravity) {
        const float length = std::sqrt(p.position.x * p.position.x + p.position.y * p.position.y);
        // Unit vector away from the node's origin, or zero at the origin itself, where there is no
        // direction to divide out. The tangential one is a quarter turn counter-clockwise from it:
        // (1, 0) gives (0, 1).
        const Vec2 radial = length > 0 ? p.position * (1.0f / length) : Vec2();
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 acceleration =
            radial * p.radialAcceleration + tangential * p.tangentialAcceleration + description_.gravity;
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.angleStep * dt;
        p.radius += p.radiusStep * dt;
        // The particle sits opposite its angle: angle 0 and radius 100 give (-100, 0).
        p.position = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color = {p.color.r + p.colorStep.r * dt, p.color.g + p.colorStep.g * dt, p.color.b + p.colorStep.b * dt,
               p.color.a + p.colorStep.a * dt};
    p.size = std::max(0.0f, p.size + p.sizeStep * dt);
    p.rotation += p.rotationStep * dt;
    p.life -= dt;
}

void ParticleSystem::update(float dt) {
    const ParticleDescription& d = description_;
    if (active_) {
        // A full set is born in one lifespan: 100 particles at 2 seconds give 50 a second, so a
        // frame of 0.1 seconds adds 5 to the budget. Fractions carry over to the next frame.
        const double rate = d.maxParticles / std::max(0.0001f, d.lifespan);
        emitBudget_ += dt * rate;
        while (particles_.size() < static_cast<size_t>(d.maxParticles) && emitBudget_ >= 1) {
            emit();
            emitBudget_ -= 1;
        }
        // While the system is full, at most one birth is saved up, so that freed places are not
        // filled in a burst.
        if (particles_.size() >= static_cast<size_t>(d.maxParticles)) emitBudget_ = std::min(emitBudget_, 1.0);
        elapsed_ += dt;
        if (d.duration >= 0 && elapsed_ >= d.duration) stopSystem();
    }
    for (Particle& p : particles_) advance(p, dt);
    std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity) {
    if (particles_.empty() || !texture_) return;
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        const float half = p.size / 2;
        const float c = std::cos(toRadians(p.rotation)), s = std::sin(toRadians(p.rotation));
        const Color4B color{toByte(p.color.r), toByte(p.color.g), toByte(p.color.b),
                            static_cast<uint8_t>(toByte(p.color.a) * opacity / 255)};
        // Where the emitter stood at birth, so that moving it leaves this particle behind.
        const Vec2 centre = p.position - (getPosition() - p.birthplace);
        // The third particle starts at vertex 8 and gets the indices 8, 9, 10 and 8, 10, 11: two
        // triangles sharing a diagonal.
        const int base = static_cast<int>(vertices_.size());
        const Vec2 corners[4] = {{-half, half}, {half, half}, {half, -half}, {-half, -half}};
        const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            // Clockwise rotation, as for nodes.
            const Vec2 local(corners[i].x * c + corners[i].y * s, -corners[i].x * s + corners[i].y * c);
            vertices_.push_back({transform.apply(centre + local), color, uv[i]});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    renderer.drawTriangles(texture_.get(), vertices_, indices_,
                           description_.additive ? BlendMode::Additive : BlendMode::Normal);
}

}  // namespace engine
