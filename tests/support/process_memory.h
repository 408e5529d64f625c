// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

namespace lampe::testing {

// Resident memory of this process, in KiB: /proc on Linux, the working set
// on Windows.
long ResidentKiB();

// Heap blocks allocated and not yet freed (live_heap_blocks.cpp; linking it
// counts every allocation of the program), by anyone in the process (Qt
// included), or -1 where they cannot be counted (under AddressSanitizer,
// which owns the allocator). Unlike resident memory this does not depend on
// how an allocator keeps its arenas, so one block leaked per action shows,
// whatever its size.
long LiveHeapBlocks();

}  // namespace lampe::testing
