/*
 * Hands out one shared default-built Locale, created on the first call.
 */
#include "core/shared/locale.h"

namespace core {

const Locale& Locale::English() {
    static const Locale english;
    return english;
}

} // namespace core
