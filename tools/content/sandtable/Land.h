#pragma once

#include "tools/content/sandtable/Documents.h"
#include "tools/content/sandtable/Relief.h"

namespace Content::SandTable {

/// The land is made in two rows of two tiles, each with a picture of its own.
inline constexpr int kTileCount = 4;

/// A tile's model, and its picture: tints by height, shading, contours, rivers and roads.
void WriteTile(Job& job, int tile);

/// The object that shows that tile.
[[nodiscard]] Value TileObject(int tile);

} // namespace Content::SandTable
