// picture_diff A.png B.png: how many pixels of two pictures differ (compared as opaque colours, the
// way a screenshot is written). Exit status 0 when they are the same size and no pixel differs.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_diff A.png B.png\n");
        return 2;
    }
    SDL_Surface* pictures[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        SDL_Surface* s = IMG_Load(argv[i + 1]);
        if (!s) {
            std::fprintf(stderr, "picture_diff: cannot read %s: %s\n", argv[i + 1], IMG_GetError());
            return 2;
        }
        pictures[i] = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
    }
    SDL_Surface *a = pictures[0], *b = pictures[1];
    if (a->w != b->w || a->h != b->h) {
        std::printf("sizes differ: %dx%d and %dx%d\n", a->w, a->h, b->w, b->h);
        return 1;
    }
    long differ = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < a->h; ++y) {
        auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x)
            if ((ra[x] & 0xffffffu) != (rb[x] & 0xffffffu) && differ++ == 0) firstX = x, firstY = y;
    }
    std::printf("%ld of %d pixels differ", differ, a->w * a->h);
    if (differ) std::printf(", the first at (%d, %d)", firstX, firstY);
    std::printf("\n");
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return differ ? 1 : 0;
}
