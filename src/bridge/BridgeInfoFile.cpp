/*
 * Writes the text to a uniquely named temporary file and renames it into place; a failed step
 * leaves an earlier info file untouched.
 */
#include "bridge/BridgeInfoFile.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

void WriteBridgeInfoFile(const std::string& path, const std::string& text)
{
    if (path.empty())
        return;
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return;
    bool written = true;
    for (std::size_t done = 0; written && done < text.size();)
    {
        // One write may take only part of the text, so the loop goes on from there.
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        written = n > 0;
        done += written ? std::size_t(n) : 0;
    }
    // close stands first so that it also runs after a failed write.
    written = close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0)
        std::remove(temporary.c_str());
}
