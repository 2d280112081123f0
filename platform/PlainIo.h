// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

// Reading a file to its end and writing bytes out with plain read() and write() calls, each
// repeated where a signal cut it short: the score list, the launcher's copy of the shipped files,
// the word-file checker and the text files' writes. Errors come back as errno values, so that
// each caller reports them in its own words.
namespace platform {

// Reads `fd` from where it stands to its end, `chunkSize` bytes at a time, and hands each chunk
// to `take`; once `take` returns false nothing more is read. A read interrupted by a signal is
// repeated. Returns 0 at the end or when `take` stopped, else the errno of the failed read.
int readChunks(int fd, std::size_t chunkSize, const std::function<bool(std::string_view)> &take);

// The whole of the file at `path` into `bytes`. Returns 0, EFBIG when the file holds more than
// `limit` bytes (read no further than the chunk that shows it, which is not kept), or the errno
// of the open or the read that failed (`bytes` then holds what was read before).
int readWholeFile(const std::string &path, std::string &bytes,
    std::size_t limit = std::numeric_limits<std::size_t>::max());

// Writes all of `bytes` to `fd`. Returns 0, or the errno of the write that failed (EIO for one
// that made no progress and gave no reason).
int writeAll(int fd, std::string_view bytes);

// A file-size limit (ulimit -f) reached inside a write must fail that write with EFBIG like any
// other write error. The default action of SIGXFSZ would end the program instead, with the file
// half written and nothing said, so it is ignored, as servers that write files do; a handler
// that the program installed itself is left alone. One cheap call: callers make it before they
// write.
void ignoreFileSizeSignal();

} // namespace platform
