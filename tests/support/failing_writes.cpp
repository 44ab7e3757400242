/*
 * Writes for the durable saves while counting down a budget, then fails with ENOSPC. Budget and
 * last file name outlive each call.
 */
#include "support/failing_writes.h"

#include "core/shared/file_write.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <unistd.h>

namespace {
long long g_budget = -1;
std::string g_lastFile;
} // namespace

namespace core {

long WriteBytes(int fd, const char* data, std::size_t size) {
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    g_lastFile.assign(target, length > 0 ? static_cast<std::size_t>(length) : 0);
    if (g_budget < 0)
        return ::write(fd, data, size);
    if (g_budget == 0) {
        errno = ENOSPC;
        return -1;
    }
    // A request that crosses the limit is first cut short: with a budget of 10, 16 bytes become a
    // write returning 10, and the next call fails.
    const std::size_t chunk = std::min<std::size_t>(size, static_cast<std::size_t>(g_budget));
    const long n = ::write(fd, data, chunk);
    if (n > 0)
        g_budget -= n;
    return n;
}

namespace testing {
void FailWritesAfter(long long bytes) {
    g_budget = bytes;
}

std::string LastWrittenFile() {
    return g_lastFile;
}
} // namespace testing

} // namespace core
