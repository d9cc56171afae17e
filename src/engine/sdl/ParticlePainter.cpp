/*
 * Keeps one emitter for each effect address and, at every step, ages and moves its particles,
 * drops the expired ones and then emits new ones at the origin. The caller's frame number marks an
 * emitter as used, and prune drops those whose mark has grown too old.
 */
#include "engine/sdl/ParticlePainter.h"

#include <cmath>

#include "engine/Effects.h"

namespace engine::sdl {

const std::vector<Particle>& ParticleEmitters::step(const ParticleEffect& fx, Vec2 origin, double dt,
                                                    long long frame) {
    auto [it, added] = emitters_.try_emplace(&fx);
    Emitter& em = it->second;
    if (added) em.random.setSeed(seed_++);
    em.lastFrame = frame;
    if (fx.playCount() != em.plays) {  // played again: start over
        em.plays = fx.playCount();
        em.owed = 0;
    }
    for (auto& p : em.particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(em.particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (fx.isPlaying()) {
        // The fraction carries over to later steps: a rate of 50 with dt 0.03 owes 1.5, so one
        // particle leaves now and 0.5 waits. At 2000 live particles the rest stays owed.
        em.owed += fx.emissionRate * dt;
        for (; em.owed >= 1 && em.particles.size() < 2000; em.owed -= 1) {
            double a = em.random.NextDouble() * 2 * 3.14159265358979323846;
            double speed = fx.startSpeed * (0.5 + em.random.NextDouble());
            em.particles.push_back({origin,
                                    {std::cos(a) * speed, std::sin(a) * speed},
                                    0,
                                    fx.startLifetime * (0.7 + 0.6 * em.random.NextDouble()),
                                    fx.startSize});
        }
    }
    return em.particles;
}

void ParticleEmitters::prune(long long frame, int frames) {
    std::erase_if(emitters_, [&](const auto& e) { return frame - e.second.lastFrame > frames; });
}

}  // namespace engine::sdl
