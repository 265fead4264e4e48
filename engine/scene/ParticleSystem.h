// A particle effect from a description file. It emits while active; stopSystem() stops
// new particles (live ones finish), resetSystem() starts the emission over. Particles
// fly free of the emitter: moving the node moves where new particles appear, not the
// ones already in the air. The node's rotation and scale turn and size the whole effect.
#pragma once

#include "engine/assets/ParticleDescription.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleDescription description);
    ParticleSystem() = default;

    // A description that cannot be loaded gives a system that never emits, after one error.
    static std::unique_ptr<ParticleSystem> create(const std::string& descriptionPath);

    void stopSystem();
    void resetSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    const ParticleDescription& getDescription() const { return description_; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity) override;
    Texture* getDrawnTexture() const override { return texture_.get(); }

private:
    struct Particle {
        Vec2 position;    // in the node's space, relative to the emitter
        Vec2 birthplace;  // the node's position when the particle was born
        ColorF color, colorStep;
        float size, sizeStep;
        float rotation, rotationStep;
        float life;
        // gravity mode
        Vec2 velocity;
        float radialAcceleration, tangentialAcceleration;
        // radius mode
        float angle, angleStep, radius, radiusStep;
    };

    void emit();
    void advance(Particle& p, float dt) const;

    ParticleDescription description_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    bool active_ = false;
    double elapsed_ = 0;
    double emitBudget_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
