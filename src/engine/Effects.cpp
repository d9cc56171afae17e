/*
 * Hands the fields of line renderers and particle effects to a visitor and keeps an effect's
 * playing state. Nothing ticks an effect here: play stores the engine time, and isPlaying compares
 * it with the time now.
 */
#include "engine/Effects.h"

#include <atomic>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Fields.h"

namespace engine {

namespace {
std::atomic<bool> g_logPlays{true};
double engineTime(const Component& c) {
    Engine* e = c.node() && c.node()->engine() ? c.node()->engine() : Engine::current();
    return e ? e->time() : 0;
}
}  // namespace

void LineRenderer::fields(FieldVisitor& v) {
    Graphic::fields(v);
    v.field("positions", positions);
    v.field("startWidth", startWidth);
    v.field("endWidth", endWidth);
    v.field("useWorldSpace", useWorldSpace);
}

void LineRenderer::setPosition(int i, Vec3 p) {
    if (i < 0) return;
    // A gap is filled: setting index 4 in a list of 2 makes 5 entries, with 2 and 3
    // value-initialised.
    if (i >= positionCount()) positions.resize(static_cast<size_t>(i) + 1);
    positions[i] = p;
}

void ParticleEffect::fields(FieldVisitor& v) {
    Graphic::fields(v);
    v.field("duration", duration);
    v.field("loop", loop);
    v.field("emissionRate", emissionRate);
    v.field("startLifetime", startLifetime);
    v.field("startSpeed", startSpeed);
    v.field("startSize", startSize);
}

void ParticleEffect::setLogPlays(bool on) {
    g_logPlays = on;
}

void ParticleEffect::play() {
    playing_ = true;
    startedAt_ = engineTime(*this);
    ++plays_;
    if (g_logPlays)
        EngineLog::info("Particle effect " + (node() ? node()->name() : std::string("?")) + " plays");
}

void ParticleEffect::stop() {
    playing_ = false;
}

bool ParticleEffect::isPlaying() const {
    if (!playing_) return false;
    // Started at 3.0 with a duration of 1, it plays at 3.9 but not at 4.0; playing_ itself stays
    // true until stop.
    return loop || engineTime(*this) - startedAt_ < duration;
}

}  // namespace engine
