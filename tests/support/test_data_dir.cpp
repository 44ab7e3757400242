// The one file of the tests compiled with the path of this checkout, so that every other test file
// compiles the same in any checkout and ccache shares them.
#include "support/test_files.h"

namespace testfiles {

std::filesystem::path DataDir() {
    return TEST_DATA_DIR;
}

} // namespace testfiles
