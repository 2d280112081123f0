// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fstream>
#include <string>
#include <string_view>

// The memory figures of a process, from its /proc status file.
namespace bench {

// A field of kB ("VmRSS:", "VmHWM:") in bytes; 0 when the file or the field is missing.
inline double statusBytes(const std::string &statusFile, std::string_view field)
{
    std::ifstream status(statusFile);
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) * 1024;
    }
    return 0;
}

// The resident set of this process, in bytes.
inline double residentBytes()
{
    return statusBytes("/proc/self/status", "VmRSS:");
}

// Peak memory: resets this process's high-water mark of resident memory, and reads it.
inline void resetPeakResident()
{
    // "5" resets the peak (VmHWM) to the present resident set.
    std::ofstream("/proc/self/clear_refs") << "5";
}

inline double peakResidentBytes()
{
    return statusBytes("/proc/self/status", "VmHWM:");
}

} // namespace bench
