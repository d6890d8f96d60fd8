// SPDX-License-Identifier: GPL-3.0-or-later
// A file that includes one header, built against one library's view of the tree
// (tests/CMakeLists.txt): a layer may include what it links, and nothing else.
#include PROBED_HEADER
