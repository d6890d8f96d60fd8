// SPDX-License-Identifier: GPL-3.0-or-later
// A file that includes one header, built against one library's view of the tree
// (tests/CMakeLists.txt): a layer may include what it links, and nothing else. A header out of
// the library's sight stops the build with the line below, the same from every compiler.
#if __has_include(PROBED_HEADER)
#include PROBED_HEADER
#else
#error "layer probe: the header is out of this library's sight"
#endif
