#pragma once

#include <cstddef>

namespace core {

// The one call through which a durable save puts bytes into its temporary file: write(2), with
// its result and errno. It has a translation unit of its own so that tests can link a writer
// that fails part way in its place.
long WriteBytes(int fd, const char* data, std::size_t size);

} // namespace core
