#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Judges the Debian package that `make package` built, with Debian's own tools, on the files as the
# package installs them; then builds the package again from the same sources in a fresh folder and
# compares the two byte for byte. Prints each tool's verdict; exits non-zero if any of them fails,
# and any error or warning from a tool is a failure.
#   tools/check-package.sh BUILD_FOLDER [PRESET]   the package in BUILD_FOLDER, built again with the
#                                                  configure preset PRESET (release by default)
#   make check-package: build/release release      make check-arm64: build/arm64 arm64
set -uo pipefail
cd "$(dirname "$0")/.."

build=${1:?usage: tools/check-package.sh BUILD_FOLDER [PRESET]}
preset=${2:-release}
: "${SOURCE_DATE_EPOCH:?must be set, as make sets it, for the second build to match the first}"
second=build/package-rebuild-$preset

debs=("$build"/orvanta_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "check-package: need exactly one package in $build" >&2
    exit 1
fi
deb=${debs[0]}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

failed=()
# verdict NAME STATUS OUTPUT: shows what the tool said and whether it passed.
verdict() {
    [ -n "$3" ] && printf '%s\n' "$3" | sed 's/^/    /'
    if [ "$2" -eq 0 ]; then
        echo "check-package: $1: passed"
    else
        echo "check-package: $1: FAILED"
        failed+=("$1")
    fi
}

echo "check-package: $deb"

# Every tag is shown, the pedantic and experimental ones too; all but the informational ones fail.
# The one informational tag left, binary-has-unneeded-section .comment, is the compiler's name and
# version that GCC writes into the program, which CPack's strip keeps (Debian's dh_strip removes it).
out=$(lintian --pedantic --display-info --display-experimental \
    --fail-on error,warning,pedantic,experimental "$deb" 2>&1)
verdict lintian $? "$out"

# The program finds Qt where the system keeps it: no search path of its own.
out=$(readelf -d "$root"/usr/bin/orvanta 2>&1)
status=$?
if grep -qE 'R(UN)?PATH' <<<"$out"; then
    status=1
    out=$(grep -E 'R(UN)?PATH' <<<"$out")
else
    out="usr/bin/orvanta: no RUNPATH or RPATH"
fi
verdict "no RUNPATH" $status "$out"

# The validator is silent on a good entry: any hint, warning or error fails.
out=$(desktop-file-validate "$root"/usr/share/applications/*.desktop 2>&1)
status=$?
[ -z "$out" ] || status=1
verdict desktop-file-validate $status "$out"

# validate judges the metadata; validate-tree also finds the desktop entry and icon it names.
for command in validate validate-tree; do
    if [ $command = validate ]; then
        out=$(appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml 2>&1)
    else
        out=$(appstreamcli validate-tree --no-net "$root" 2>&1)
    fi
    status=$?
    grep -qE '^ *[EW]: ' <<<"$out" && status=1
    verdict "appstreamcli $command" $status "$out"
done

# The C start files of Debian 12, 13 and testing carry no control-flow protection marks, so no
# program built on them shows them (from 13 on the compiler's own marks are there, and the linker
# drops them). The program makes no libc call that fortification could check (its
# memcpy, memmove and memset come from the standard library's templates with sizes unknown at
# compile time), so hardening-check finds no fortified function; that the flag reached every
# compile is checked on the second build below. Every other check must pass. (Its search for stack
# clash probes reads x86 code only: on an arm64 program the machine's objdump says it cannot
# disassemble it, and that check stays unknown, as it does for amd64.)
# From devscripts 2.25 (Debian 13) on, hardening-check also asks every program for arm64's branch
# protection, which an amd64 program cannot have; it then takes --nobranchprotection, which Debian
# 12's does not know. So the option is given where the tool knows it, for a program not for arm64.
options=(--nocfprotection --nofortify)
arch=$(dpkg-deb -f "$deb" Architecture)
usage=$(hardening-check --help 2>&1) # its help ends with a failing status
if [ "$arch" != arm64 ] && grep -q -- --nobranchprotection <<<"$usage"; then
    options+=(--nobranchprotection)
    echo "check-package: this hardening-check looks for arm64's branch protection, not asked of an $arch program"
fi
out=$(hardening-check "${options[@]}" "$root"/usr/bin/orvanta 2>&1)
verdict hardening-check $? "$out"

# Single and Double steps round as written only where no multiply and add are fused into one: every
# compile of the build, tests included, ends with -ffp-contract=off, and the packaged program holds
# no fused multiply-add instruction (arm64's fmadd, fmsub, fnmadd, fnmsub, fmla, fmls; x86's vfmadd
# and the like), which an arm64 compiler would otherwise emit by default. Disassembled with the
# build's own objdump, for the architecture it built for.
database=$build/compile_commands.json
commands=$(grep -c '"command":' "$database" 2>/dev/null)
unfused=$(grep '"command":' "$database" 2>/dev/null | sed -nE 's/.* -ffp-contract=([a-z]+).*/\1/p' | grep -cx off)
objdump=$(sed -n 's/^CMAKE_OBJDUMP:FILEPATH=//p' "$build/CMakeCache.txt" 2>/dev/null)
fused=$("${objdump:-objdump}" -d "$root"/usr/bin/orvanta 2>&1 |
    grep -E "[[:space:]](fn?m(add|sub)|fml[as]|vfn?m(add|sub)[a-z0-9]*)[[:space:]]")
status=$?
out="${unfused:-0} of ${commands:-0} compiles end with -ffp-contract=off"
if [ $status -eq 0 ]; then
    out+=$'\n'"fused multiply-adds in usr/bin/orvanta:"$'\n'"$(head -n 5 <<<"$fused")"
    status=1
elif [ $status -eq 1 ] && [ "${commands:-0}" -gt 0 ] && [ "${unfused:-0}" -eq "$commands" ]; then
    out+="; no fused multiply-add in usr/bin/orvanta"
    status=0
else
    status=1
fi
verdict "unfused arithmetic" $status "$out"

# The second build makes only what the package holds.
rm -rf "$second"
configured=$(cmake --preset "$preset" -B "$second" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON 2>&1)
status=$?
out=$({ [ $status -eq 0 ] && cmake --build "$second" --target orvanta orvanta_package_files &&
    (cd "$second" && cpack -G DEB); } 2>&1)
status=$((status | $?))
again=$second/$(basename "$deb")
if [ $status -ne 0 ]; then
    out=$(tail -n 20 <<<"$out")
elif cmp -s "$deb" "$again"; then
    out="$(sha256sum "$deb" "$again")"
else
    status=1
    out="$deb and $again differ"
fi
verdict "reproducible build" $status "$out"

# The package's configure needs no test or benchmark package: it never looks for one.
looked=$(grep -E '^(GTest|GMock|benchmark|Qt6Test|Qt6Svg)_DIR' "$second/CMakeCache.txt" 2>/dev/null)
status=0
[ -z "$looked" ] && ! grep -qiE 'gtest|benchmark|Qt6Test' <<<"$configured" || status=1
verdict "configure without test packages" $status "$(grep -E '^-- (Found|Configuring|Build files)' <<<"$configured")
${looked:-no test, mock or benchmark package in its cache}"

database=$second/compile_commands.json
commands=$(grep -c '"command":' "$database" 2>/dev/null)
fortified=$(grep -c '"command":.* -D_FORTIFY_SOURCE=2 ' "$database" 2>/dev/null)
status=0
[ "${commands:-0}" -gt 0 ] && [ "${fortified:-0}" -eq "$commands" ] || status=1
verdict "fortified compiles" $status "$fortified of $commands compiles with -D_FORTIFY_SOURCE=2"

if [ ${#failed[@]} -ne 0 ]; then
    echo "check-package: FAILED: ${failed[*]}"
    exit 1
fi
echo "check-package: all checks passed"
