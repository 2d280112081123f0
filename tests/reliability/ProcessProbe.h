// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace reliability {

// Open descriptors of this process: an error path that leaks one shows here.
inline int openDescriptors()
{
    int count = 0;
    using std::filesystem::directory_iterator;
    for (auto it = directory_iterator("/proc/self/fd"); it != directory_iterator(); ++it)
        ++count;
    return count;
}

// Bytes this process has taken through read() so far (the kernel's "rchar"), or -1 where the
// kernel keeps no such count.
inline std::int64_t bytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    std::int64_t value;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    return -1;
}

} // namespace reliability
