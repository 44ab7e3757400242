#pragma once

// A durable save's writer that fails part way, as a full disk would. Linking
// failing_writes.cpp into a test program puts it in place of the real one.
#include <string>

namespace core::testing {

// Makes the next durable saves fail with ENOSPC after `bytes` bytes have been written; a
// negative value switches the fault off.
void FailWritesAfter(long long bytes);

// The file the last durable save wrote into (its temporary file, by then renamed or removed),
// as the system named it while it was open; empty before the first write.
std::string LastWrittenFile();

} // namespace core::testing
