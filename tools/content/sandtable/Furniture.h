#pragma once

namespace Content {
class Job;
}

namespace Content::SandTable {

/// The table, the floor and the pontoon bridge.
void WriteFurniture(Job& job);

} // namespace Content::SandTable
