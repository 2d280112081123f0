// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Hands the heap's free pages back to the system where the C library can (glibc keeps freed
// pages for reuse); elsewhere it does nothing. For the moment a large buffer has just been let go.
void returnFreeMemory();

} // namespace platform
