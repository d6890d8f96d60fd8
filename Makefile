# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands a newcomer needs: `make run` and `make test`. Both install what is missing first,
# each only what it needs (tools/install-deps.sh: make run the build and the program, make test the
# tests too; each check its own).
.PHONY: all deps deps-test deps-bench deps-package build tests run test test-debug test-clang bench bench-instructions \
	bench-build asan assets package check-package soak memcheck fingerprints fingerprints-x11 clean deps-arm64 build-arm64 \
	test-arm64 package-arm64 check-arm64 check-releases prepare-releases lint dist check-dist

# The version, written once: the CMake project's.
VERSION := $(shell sed -n 's/^project.Orvanta VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)

# Builds are reproducible: times written into the program and the package are the last commit's.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

all: build

deps:
	@tools/install-deps.sh

deps-test:
	@tools/install-deps.sh --test

deps-bench:
	@tools/install-deps.sh --bench

deps-package:
	@tools/install-deps.sh --package

# The program alone, as it is packaged.
build: deps
	cmake --preset release
	cmake --build --preset release

# The same release flags with the tests, the helpers, and the benchmarks where Google Benchmark is
# installed (build/tests).
tests: deps-test
	cmake --preset tests
	cmake --build --preset tests

run: build
	build/release/window/orvanta

test: tests
	ctest --preset tests

# The tests of the debug build, where the toolkit's and the program's assertions run.
test-debug: deps-test
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug

# The tests build made with the machine's Clang (build/clang), and its tests.
test-clang:
	@tools/install-deps.sh --clang
	cmake --preset clang
	cmake --build --preset clang
	ctest --preset clang

# clazy, clang-tidy and clang-format over the project's C++ files (tools/lint.sh), on the Clang
# build's compile commands.
lint:
	@tools/install-deps.sh --lint
	cmake --preset clang
	cmake --build --preset clang
	tools/lint.sh build/clang

# The benchmarks, with what they need installed (build/tests).
bench-build: deps-bench
	cmake --preset tests -DORVANTA_BENCHMARKS=ON
	cmake --build --preset tests

bench: bench-build
	@for b in build/tests/bench/*_bench; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

# The instructions of the drawing's heaviest actions, counted by callgrind on the release flags:
# one zoom-5 year-view DrawDiagram (also at device pixel ratios 2 and 3), the month bar from June to
# July and the year button after it, one view-direction step at zoom 5 and the year button there,
# with their repaints (at ratios 1, 2 and 3), Copy > Picture at zoom 5 and two requests for its PNG,
# and the start-up beside a bare Qt window's.
bench-instructions: bench-build
	sh bench/instructions/run.sh build/tests

asan: deps-test
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# The randomized event test at length: 200 000 events, with the resident memory at the start and the
# end. Each run draws a new seed, which it prints; ORVANTA_SEED=<seed> make soak replays one.
soak: tests
	ORVANTA_EVENTS=$${ORVANTA_EVENTS:-200000} ORVANTA_SEED=$${ORVANTA_SEED:-$$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')} \
		build/tests/tests/window_tests --gtest_filter='RandomEvents.*'

# The program under valgrind's memcheck: start-up, 300 scripted events, the help messages, Exit.
memcheck: deps-bench tests
	sh tests/memcheck/run.sh build/tests

# Fingerprints of the window's output over 500 random states, at device pixel ratios 1, 1.5, 2 and 3:
# code that is only moved or made faster leaves every line as it was. fingerprints-x11 prints them on
# a real X server, where the screen itself can be read at every ratio. Like the picture generator,
# they are built with the tests (build/tests, on the release flags), and never installed.
fingerprints: tests
	for ratio in 1 1.5 2 3; do \
		QT_QPA_PLATFORM=offscreen:configfile=tools/fingerprints/screen-ratio$$ratio.json \
			build/tests/tools/fingerprints 500 || exit 1; \
	done

fingerprints-x11: tests
	sh tools/fingerprints/on-x11.sh build/tests 500

# Draws the program's pictures into assets/ again (the generated files are committed).
assets: tests
	build/tests/tools/generate-assets assets

# The Debian package, build/release/orvanta_<version>_<arch>.deb (install it with apt-get install ./<file>).
package: build deps-package
	cd build/release && cpack -G DEB

# Judges the package with lintian, desktop-file-validate, appstreamcli and hardening-check, and
# builds it again in another folder to show that both builds give the same bytes.
check-package: package
	tools/check-package.sh build/release release

# The arm64 build: cross compiled on another machine, where its tests run under qemu-aarch64-static,
# and built natively on an arm64 one. tools/install-deps.sh --arm64 adds the cross tools and the
# arm64 libraries for these targets only. The program alone in build/arm64, as it is packaged; with
# the tests and benchmarks in build/arm64-tests.
deps-arm64:
	@tools/install-deps.sh --arm64

build-arm64: deps-arm64
	cmake --preset arm64
	cmake --build --preset arm64

# ARM64_TESTS=model-and-drawing builds and runs only the tests of the model, the texts and the
# drawing, which show that the numbers and the pictures come out as on amd64 (CI runs them so; the
# window's, slow under qemu, run by default).
ARM64_TESTS ?= all
test-arm64: deps-arm64
	cmake --preset arm64-tests -DORVANTA_TESTS=$(ARM64_TESTS)
	cmake --build --preset arm64-tests
	ctest --preset arm64-tests

# build/arm64/orvanta_<version>_arm64.deb
package-arm64: build-arm64
	cd build/arm64 && cpack -G DEB

# Builds, tests and packages for arm64, and judges the package as check-package does.
check-arm64: test-arm64 package-arm64
	tools/check-package.sh build/arm64 arm64

# The README's make test and make check-package on fresh minimal roots of Debian 13 and testing,
# made with debootstrap and removed afterwards (needs root or sudo); one line per release.
# RELEASES="trixie" chooses others.
RELEASES ?= trixie testing
check-releases:
	tools/check-releases.sh $(RELEASES)

# Only makes those roots, installs their packages and begins make test's build in each, for the next
# check-releases to use; CI runs it beside its other stages, at the lowest priority.
prepare-releases:
	tools/check-releases.sh --prepare $(RELEASES)

# The source release, build/orvanta-<version>.tar.xz: the files of the last commit, dated by it
# (tools/dist.sh).
dist:
	tools/dist.sh $(VERSION) build/orvanta-$(VERSION).tar.xz
	@echo "dist: build/orvanta-$(VERSION).tar.xz"

# That tarball made twice, the same bytes, and built as a distribution builds it, in a fresh
# Debian 13 root with only the packages the README lists: plain CMake, offline, its tests, the
# install without RUNPATH (tools/check-dist.sh; make check-releases does the same in its Debian 13
# root). DIST_RELEASE=testing chooses another release.
DIST_RELEASE ?= trixie
check-dist: dist
	tools/check-dist.sh build/orvanta-$(VERSION).tar.xz $(DIST_RELEASE)

clean:
	rm -rf build
