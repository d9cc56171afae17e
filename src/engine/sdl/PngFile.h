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
#include <functional>
#include <string>

struct SDL_Surface;

namespace engine::sdl {

// The picture in the file as a new surface (the caller frees it); null with the reason in *error.
SDL_Surface* readPicture(const std::string& file, std::string* error = nullptr);

// The PNG in the bytes when it is of the kind decoded here; null otherwise, or when it is damaged
// (*error says which).
SDL_Surface* decodePng(const unsigned char* bytes, size_t size, std::string* error = nullptr);

// Reads an RGBA PNG file of the kind above, of that size, straight into `pixels` (rows width * 4 bytes
// apart), which must hold rgbaInPlaceBytes(width, height): the packed rows are inflated there and
// moved into place as they are undone, so no other buffer is touched. False when the file is of
// another kind or size, or damaged.
size_t rgbaInPlaceBytes(int width, int height);
bool readRgbaPngInPlace(const std::string& file, unsigned char* pixels, size_t capacity, int width,
                        int height, std::string* error = nullptr);

// The size and kind of a PNG file from its header, without decoding it; false when the file is not a
// PNG of the kind decoded here. `rgba`: with an alpha channel.
bool peekPng(const std::string& file, int* width, int* height, bool* rgba);

// Writes a PNG file of the RGB rows that `rows` puts into the buffer it is handed (`pitch` bytes
// apart); false when `rows` does, or the file cannot be written.
bool writeRgbPng(const std::string& file, int width, int height,
                 const std::function<bool(uint8_t* rgb, int pitch)>& rows, std::string* error = nullptr);

}  // namespace engine::sdl
