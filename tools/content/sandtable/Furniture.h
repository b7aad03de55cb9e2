#pragma once

namespace Content {
class Job;
}

namespace Content::SandTable {

/// The table and the floor, the cut edge of the land, and the pontoon bridge.
void WriteFurniture(Job& job);

} // namespace Content::SandTable
