/*
 * Covers the parts of the engine that face the device: keys, screen mapping, clipboard, audio
 * output, particle effects and lines. Input is simulated through the engine's Input object, and
 * sound goes to a NullAudioOutput whose list of calls is compared as text. Nothing here needs a
 * real window or sound device.
 */
#include "EngineFixture.h"

#include "engine/Audio.h"
#include "engine/Effects.h"

using namespace engine;
using namespace enginetest;

namespace {

struct Device : EngineTest {};

struct EscapeWatcher : Behaviour {
    int seen = 0;
    // Adds 1 in each frame that reports the key as newly pressed, so a key reported for longer
    // than one frame would show as a higher count.
    void update() override { seen += node()->engine()->input().getKeyDown(Key::Escape); }
};

TEST_F(Device, EscapeIsDownForOneFrameAndTheBackKeyCountsAsEscape) {
    auto* w = eng.createObject("w")->addComponent<EscapeWatcher>();
    eng.runFrames(1);
    input().tapKey(Key::Escape);
    eng.runFrames(3);
    EXPECT_EQ(w->seen, 1);
    input().keyDown(Key::Back);
    EXPECT_TRUE(input().getKey(Key::Escape));
    eng.runFrames(2);
    // One from the tap and one from the first frame of the hold; the second held frame adds
    // nothing.
    EXPECT_EQ(w->seen, 2);  // held: down only in its first frame
}

TEST_F(Device, ScreenPointsMapOntoTheReferenceCanvas) {
    input().setResolution(1280, 720, false);
    // 1280 pixels span 1920 canvas units, a factor of 1.5. Screen y grows downwards from the top
    // left corner, canvas y upwards from the centre, so pixel (0, 0) becomes (-960, 540).
    EXPECT_EQ(input().screenToCanvas({640, 360}), Vec2(0, 0));
    EXPECT_EQ(input().screenToCanvas({0, 0}), Vec2(-960, 540));
    EXPECT_EQ(input().canvasToScreen({960, -540}), Vec2(1280, 720));
    // a taller window keeps the width and shows more height
    input().setScreenSize(1000, 1000);
    EXPECT_NEAR(input().screenToCanvas({1000, 0}).x, 960, 1e-9);
    // 1000 pixels of width still span 1920 units, a factor of 1.92. Half of the height is 500
    // pixels, so the top edge lies at 960 instead of 540.
    EXPECT_NEAR(input().screenToCanvas({1000, 0}).y, 960, 1e-9);
    int asked = 0;
    // The sign carries the full screen flag, so one number checks all three arguments.
    input().setResolutionHandler([&](int w, int h, bool full) { asked = w * h * (full ? -1 : 1); });
    input().setResolution(1920, 1080, true);
    EXPECT_EQ(asked, -1920 * 1080);
    EXPECT_TRUE(input().fullScreen());
    input().setClipboard("复制");
    EXPECT_EQ(input().clipboard(), "复制");
}

TEST_F(Device, AudioSourcesPlayThroughThePluggedOutput) {
    auto* src = eng.createObject("music")->addComponent<AudioSource>();
    auto* out = dynamic_cast<NullAudioOutput*>(&eng.audio());
    ASSERT_NE(out, nullptr);
    src->play();  // no clip: nothing
    EXPECT_TRUE(out->calls.empty());
    src->setClip(resources().loadAudio("Sound/click"));
    src->loop = true;
    src->setVolume(0.5);
    src->play();
    EXPECT_TRUE(src->isPlaying());
    src->setVolume(0.25);
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    const std::string id = std::to_string(src->id());
    // The volume set before play travels with the play call. Only the change made while the source
    // is playing is sent by itself.
    EXPECT_EQ(out->calls, (std::vector<std::string>{"play " + id + " Sound/click loop=1 volume=0.5",
                                                    "volume " + id + " 0.25", "stop " + id}));
    // a new output takes over
    eng.setAudioOutput(std::make_unique<NullAudioOutput>());
    src->play();
    EXPECT_EQ(dynamic_cast<NullAudioOutput&>(eng.audio()).calls.size(), 1u);
}

TEST_F(Device, ParticleEffectsAndLineRenderersAreData) {
    Node* n = eng.createObject("useskill");
    auto* p = n->addComponent<ParticleEffect>();
    p->duration = 0.5;
    p->play();
    EXPECT_TRUE(logged("Particle effect useskill plays"));
    EXPECT_TRUE(p->isPlaying());
    eng.runFrames(40);
    EXPECT_FALSE(p->isPlaying());  // its duration has passed
    // A looping effect does not end with its duration, so stop has to end it.
    p->loop = true;
    p->play();
    p->stop();
    EXPECT_FALSE(p->isPlaying());
    auto* line = n->addComponent<LineRenderer>();
    line->setPosition(1, {3, 4, 0});
    line->setWidth(0.04, 0.08);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->position(1), Vec3(3, 4, 0));
    EXPECT_FALSE(line->raycastTarget);
}

}  // namespace
