#pragma once
// Line renderers and particle effects. Both are graphics (they take their place in the draw order)
// that the pointer never hits. Headless they are data: a particle effect's play writes a log line;
// the drawn backend draws the line and runs a simple emitter.

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ui.h"

namespace engine {

class LineRenderer : public Graphic {
  public:
    LineRenderer() { raycastTarget = false; }
    std::vector<Vec3> positions;  // in the node's local units unless useWorldSpace
    double startWidth = 1, endWidth = 1;
    bool useWorldSpace = false;

    void fields(FieldVisitor& v) override;
    int positionCount() const { return static_cast<int>(positions.size()); }
    void setPositionCount(int n) { positions.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
    // Grows the list when i is past its end.
    void setPosition(int i, Vec3 p);
    Vec3 position(int i) const { return i >= 0 && i < positionCount() ? positions[i] : Vec3{}; }
    void setWidth(double start, double end) {
        startWidth = start;
        endWidth = end;
    }
};

class ParticleEffect : public Graphic {
  public:
    ParticleEffect() { raycastTarget = false; }
    double duration = 1;  // seconds of emission
    bool loop = false;
    double emissionRate = 20;  // particles a second
    double startLifetime = 0.5, startSpeed = 100, startSize = 10;

    void fields(FieldVisitor& v) override;
    void play();
    void stop();
    // Playing from play until stop, or until its duration has passed when it does not loop.
    bool isPlaying() const;
    double startedAt() const { return startedAt_; }  // engine time of the last play
    int playCount() const { return plays_; }
    // Headless runs log every play; the drawn backend turns this off.
    static void setLogPlays(bool on);

  private:
    bool playing_ = false;
    double startedAt_ = 0;
    int plays_ = 0;
};

}  // namespace engine
