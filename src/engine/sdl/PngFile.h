#pragma once
// Pictures from files, and screenshots to PNG files.
//
// Reading: 8-bit RGB and RGBA PNG files without interlacing (every picture the game ships) are
// decoded here with libdeflate, several times faster than through libpng, into the surface SDL_image
// would give (RGB24 or RGBA32, the file's byte order); any other file goes to SDL_image, which is
// loaded only then. Writing: an opaque frame as an 8-bit RGB PNG at the fastest compression level
// (a screenshot is written once and read back by tests and people).

#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace engine::sdl {

// The picture in the file as a new surface (the caller frees it); null with the reason in *error.
SDL_Surface* readPicture(const std::string& file, std::string* error = nullptr);

// The PNG in the bytes when it is of the kind decoded here; null otherwise, or when it is damaged
// (*error says which).
SDL_Surface* decodePng(const unsigned char* bytes, size_t size, std::string* error = nullptr);

// Writes rows of RGB bytes (`pitch` bytes apart) as a PNG file.
bool writeRgbPng(const std::string& file, const uint8_t* rgb, int width, int height, int pitch,
                 std::string* error = nullptr);

}  // namespace engine::sdl
