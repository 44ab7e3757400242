#pragma once

namespace vemora {

// `vemora --import-usda DIR [--home HOME]`: imports the USDA SR files of DIR into the nutrient
// table without opening a window. Returns the exit code, or -1 when the command line asks for
// something else.
int RunUsdaImportCommand(int argc, char** argv);

} // namespace vemora
