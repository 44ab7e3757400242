#pragma once

// A durable save's writer that fails part way, as a full disk would. Linking
// failing_writes.cpp into a test program puts it in place of the real one.
namespace core::testing {

// Makes the next durable saves fail with ENOSPC after `bytes` bytes have been written; a
// negative value switches the fault off.
void FailWritesAfter(long long bytes);

} // namespace core::testing
