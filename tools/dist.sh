#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The source release (make dist): the files of the last commit under orvanta-VERSION/, each dated by
# that commit and owned by root, as git archive writes them, compressed by one thread, so that two
# runs give the same bytes. What is not committed is left out, and said so.
#   tools/dist.sh VERSION OUTPUT
set -eu
cd "$(dirname "$0")/.."
version=${1:?usage: tools/dist.sh VERSION OUTPUT} output=${2:?usage: tools/dist.sh VERSION OUTPUT}
git diff --quiet HEAD -- || echo "dist: changes not committed are left out of the tarball" >&2
mkdir -p "$(dirname "$output")"
git archive --format=tar --prefix="orvanta-$version/" HEAD | xz -9 --threads=1 >"$output.new"
mv "$output.new" "$output"
