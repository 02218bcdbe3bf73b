#pragma once

// The thumbnail a file manager shows for a texture, on libpng and the C++
// standard library alone: both converters make it here.

#include <vector>

// For the 65,536 bytes of a texture (scenery bytes white): at `size` 256 or
// more the PNG of its indices at its own size, every pixel exact; smaller,
// its colours shrunk smoothly to `size` x `size`, as an RGB PNG. Empty when
// libpng cannot make it.
std::vector<unsigned char> textureThumbnailPng(const unsigned char* texture, int size);
