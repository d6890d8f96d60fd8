// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EndingQt.h"

#include <cstdio>
#include <cstdlib>

#include "platform/WindowSystem.h"

namespace orvanta {

// Passes status through, except on Wayland, where the call never returns.
int EndQt(int status)
{
    if (OnWayland()) {
        // _Exit skips destructors and atexit handlers and may drop buffered output; null flushes
        // every output stream.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace orvanta
