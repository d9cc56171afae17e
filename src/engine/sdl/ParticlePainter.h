#pragma once
// The simple emitter behind a particle effect when it is drawn: particles leave the effect's position
// in seeded random directions at the start speed, and shrink and fade over their lifetime.

#include <map>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"

namespace engine {
class ParticleEffect;
}

namespace engine::sdl {

struct Particle {
    Vec2 position, velocity;  // world units
    double age = 0, lifetime = 1, size = 10;
};

class ParticleEmitters {
  public:
    // Advances the effect's particles by dt seconds (emitting while it plays) and answers them.
    const std::vector<Particle>& step(const ParticleEffect& fx, Vec2 origin, double dt, long long frame);
    // Forgets the emitters not stepped in the last `frames` frames.
    void prune(long long frame, int frames = 120);
    size_t size() const { return emitters_.size(); }

  private:
    struct Emitter {
        std::vector<Particle> particles;
        int plays = 0;
        double owed = 0;  // particles due but not yet emitted
        Random random{0};
        long long lastFrame = 0;
    };
    std::map<const ParticleEffect*, Emitter> emitters_;
    unsigned long long seed_ = 1;
};

}  // namespace engine::sdl
