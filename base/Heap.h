#pragma once

namespace Base {

/// Sets the C library's heap up for a process that loads and frees large blocks on several threads, as the app does
/// on every visit. Call it once, early in main, before other threads start.
///
/// By default every thread that allocates may get a heap of its own, and ever larger blocks stay in those heaps, so the
/// process grows from visit to visit and with the number of cores. Here there are two heaps, and blocks of a mebibyte
/// or more (pictures, sounds, a bundle's entries, downloads) are mapped on their own and go back to the system when
/// freed: left in a heap, they left holes that the app grew round by tens of megabytes between visits. A quarter of
/// that threshold made a visit three times as slow.
void LimitHeaps();

} // namespace Base
