// quorvane: the game's executable. Opens the window and runs the engine's loop until the window
// closes, then runs the application's exit.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/HostCommand.h"
#include "app/LaunchOptions.h"
#include "app/LaunchSettings.h"
#include "app/StartUp.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlBackend.h"
#include "ui/system/GameSetting.h"

namespace {

// Filled by the option callbacks while the command line is parsed, then read by main.
struct Run {
    bool help = false;
    bool stats = false;
    bool host = false;
    std::string screenshot;
    int frames = 10;
    engine::sdl::BackendOptions backend;
};

// Frame counts and both window sides share these bounds, 1 to 1000000.
bool positiveInt(const std::string& s, int& out) {
    return app::intOption(s, 1, 1000000, out);
}

// The callbacks capture run by reference and are called later, by the parse in main, so run must
// outlive the returned object.
app::CommandLine options(Run& run) {
    app::CommandLine cl;
    // The assignment yields true, so one expression both sets the flag and reports the option as
    // accepted.
    cl.add({"--help", "", "show this help", [&](const std::string&) { return run.help = true; }});
    app::addLaunchOptions(cl);
    cl.add({"--screenshot", "FILE",
            "draw --frames frames without showing a window, write the last to FILE (PNG)",
            [&](const std::string& v) {
                run.screenshot = v;
                return !v.empty();
            }});
    cl.add({"--frames", "N", "frames before the screenshot (default 10)",
            [&](const std::string& v) { return positiveInt(v, run.frames); }});
    cl.add({"--size", "WxH", "the window size, e.g. 1600x900 (default 1280x720)", [&](const std::string& v) {
                // "1600x900" splits at the first x into 1600 and 900. Both halves go into locals
                // first, so a refused half leaves the backend's size and the size for this run as
                // they were.
                int w = 0, h = 0;
                auto x = v.find('x');
                if (x == std::string::npos || !positiveInt(v.substr(0, x), w) ||
                    !positiveInt(v.substr(x + 1), h))
                    return false;
                run.backend.window.width = w, run.backend.window.height = h;
                GameSetting::sizeForThisRun() = std::make_pair(w, h);  // over the stored size, not stored
                return true;
            }});
    cl.add({"--fullscreen", "", "start in full screen",
            [&](const std::string&) { return run.backend.window.fullscreen = true; }});
    cl.add({"--font", "FILE", "the font file (default $QUORVANE_FONT or WenQuanYi Micro Hei)",
            [&](const std::string& v) {
                run.backend.fontPath = v;
                return !v.empty();
            }});
    cl.add({"--host", "", "serve local-network matches without a window, until stopped (Ctrl+C)",
            [&](const std::string&) { return run.host = true; }});
    cl.add({"--stats", "", "print the frame times at the end",
            [&](const std::string&) { return run.stats = true; }});
    return cl;
}

void printStats(const engine::sdl::FrameStats& s) {
    // Without a frame there is no average, and the divisions below would divide by zero. For
    // example, 0.5 s over 100 frames prints as 5.000 ms.
    if (s.frames == 0) return;
    std::printf("frames %lld, engine %.3f ms a frame, drawing %.3f ms a frame\n", s.frames,
                s.engineSeconds * 1000 / double(s.frames), s.drawSeconds * 1000 / double(s.frames));
}

}  // namespace

// The exit status is 2 for a refused command line, 1 when the backend cannot open or the
// screenshot fails, and otherwise 0, except that host mode returns its command's own result.
int main(int argc, char** argv) {
    Run run;
    app::CommandLine cl = options(run);
    std::string error;
    if (!cl.parse(argc, argv, &error)) {
        std::fprintf(stderr, "quorvane: %s\n%s", error.c_str(), cl.usage("quorvane").c_str());
        return 2;
    }
    if (run.help) {
        std::printf("%s", cl.usage("quorvane").c_str());
        return 0;
    }
    // Host mode leaves before an engine or a window exists, so the screenshot, window and stats
    // options have no effect with it.
    if (run.host) return app::runHostCommand(app::launchSettings().dataDir);

    bool shot = !run.screenshot.empty();
    if (shot) {
        // A screenshot needs no display and no sound, and repeats exactly: frames of 1/60 s on a
        // manual clock.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The setenv above passes 0 for overwrite, so a video driver already set in the
        // environment stays in force.
        run.backend.window.hidden = true;
        run.backend.sound = false;
        engine::setClock(std::make_shared<engine::ManualClock>());
    }

    engine::Engine eng;
    // The scene must be registered before it can be loaded by its name.
    app::registerFirstScene(eng);
    eng.loadSceneNow(app::kFirstScene);

    // Declared after eng, the backend is destroyed before the engine it was opened on.
    auto backend = engine::sdl::SdlBackend::open(eng, run.backend, &error);
    if (!backend) {
        std::fprintf(stderr, "quorvane: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    if (shot) {
        if (!backend->runForScreenshot(run.frames, run.screenshot, &error)) {
            std::fprintf(stderr, "quorvane: %s\n", error.c_str());
            status = 1;
        }
        // This path does not go through run, so it calls the application's exit itself, even when
        // the screenshot failed.
        eng.applicationExit();
    } else {
        backend->run();  // ends with the application's exit
    }
    if (run.stats) printStats(backend->stats());
    return status;
}
