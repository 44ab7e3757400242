// The one GUI test file compiled with the paths of the built programs, so that every other test
// file compiles the same in any build folder and ccache shares them.
#include "support/test_support.h"

namespace testsupport {

QString VemoraExe() {
    return QStringLiteral(VEMORA_EXE);
}

QString PelloryExe() {
    return QStringLiteral(PELLORY_EXE);
}

} // namespace testsupport
