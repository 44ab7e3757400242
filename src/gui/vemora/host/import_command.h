#pragma once

namespace vemora {

// `vemora --import FILE [--home DIR] [--replace] [--use-average]`: imports drip's CSV export or
// a CSV of periods without a window, printing what it imported. Returns the exit code, or -1
// when the command line asks for no import.
int RunCycleImportCommand(int argc, char** argv);

} // namespace vemora
