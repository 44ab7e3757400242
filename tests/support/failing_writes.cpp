#include "support/failing_writes.h"

#include "core/shared/file_write.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {
long long g_budget = -1;
} // namespace

namespace core {

long WriteBytes(int fd, const char* data, std::size_t size) {
    if (g_budget < 0)
        return ::write(fd, data, size);
    if (g_budget == 0) {
        errno = ENOSPC;
        return -1;
    }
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
} // namespace testing

} // namespace core
