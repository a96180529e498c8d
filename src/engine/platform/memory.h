#pragma once

namespace bonko {

/// Hands the memory that the program has freed but the allocator still holds back to the system, so that what was
/// built and thrown away while loading a scene stops counting as resident. Takes a millisecond or two.
void ReturnFreedMemory();

}
