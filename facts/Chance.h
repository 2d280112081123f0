// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// The chances of a pick, which takes two random draws: a category draw of 1 to 18 (the cap and
// the forward search turn it into a category), then a line draw of 1 to 254, so only the first
// 254 lines of a word file can ever be the word.
namespace facts {

inline constexpr unsigned kCategoryDraw = 18;
inline constexpr unsigned kLineDraw = 254;
inline constexpr std::size_t kPickableLines = kLineDraw;

} // namespace facts
