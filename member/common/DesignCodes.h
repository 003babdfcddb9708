// The design codes as the byte Norms holds them.
#pragma once

inline constexpr int CodeEC3 = 1;
inline constexpr int CodeAISI = 2;
inline constexpr int CodeSP16 = 3;
inline constexpr int CodeSP260 = 4;
