/*
 * Passes the arguments unchanged to write(2) and returns its result.
 */
#include "core/shared/file_write.h"

#include <unistd.h>

namespace core {

long WriteBytes(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}

} // namespace core
