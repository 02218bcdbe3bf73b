#pragma once

inline constexpr int canvasSize = 256;
inline constexpr int quadrantSize = 128;
inline constexpr int textureBytes = canvasSize * canvasSize;
// Window layouts are given in twips; at 96 dots per inch 15 make a pixel.
inline constexpr int twipsPerPixel = 15;
