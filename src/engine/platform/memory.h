#pragma once

#include <cstddef>

namespace bonko {

/// Sets how the allocator takes memory from the system and gives it back, before the first scene. Called again, it
/// changes nothing.
void TuneAllocator();

/// Hands the memory that the program has freed but the allocator still holds back to the system, so that what was
/// built and thrown away while loading a scene stops counting as resident. Takes a millisecond or two.
void ReturnFreedMemory();

/// Does what ReturnFreedMemory does once the resident memory has grown by several megabytes since then. Between scene
/// loads, the first frames of a scene, atlas pages packed afresh and shaders compiled on first use free megabytes in
/// the middle of the heap, which the allocator keeps resident. Reads a line from the system: call it now and then, not
/// at every allocation.
void ReturnFreedMemoryOnceGrown();

/// What the allocator holds, in bytes: to tell a leak (live bytes grow) from fragmentation (only the held bytes do).
/// Both read 0 under a sanitizer, which brings an allocator of its own.
struct HeapFigures {
    /// In blocks that the program has asked for and not yet freed.
    std::size_t live = 0;
    /// Taken from the system, live or free, in every arena and in mapped blocks.
    std::size_t held = 0;
};
HeapFigures MeasureHeap();

/// The memory of the process that is resident now, in bytes, as the system counts it; 0 where it cannot be read.
std::size_t ResidentBytes();

}
