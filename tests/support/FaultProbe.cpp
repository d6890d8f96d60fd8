// SPDX-License-Identifier: GPL-3.0-or-later
// One fault of each kind that the sanitizer build and valgrind's memcheck must report, chosen by the
// first argument: "overflow" (a signed overflow), "float" (a float too large for the integer it is
// converted to), "heap" (a write past the end of an array), "leak" (memory never freed). After the
// fault it says so and goes on, which a halting sanitizer never lets it do.
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// A block whose only pointer is gone when this returns.
[[gnu::noinline]] void Lose()
{
    volatile int* volatile kept = new int[64];
    kept[0] = 1;
    kept = nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* fault = argc > 1 ? argv[1] : "";
    volatile int largest = INT_MAX;
    volatile int past = 4;
    volatile float huge = 1e10f;
    if (std::strcmp(fault, "overflow") == 0) {
        const int sum = largest + 1;
        std::printf("%d\n", sum);
    } else if (std::strcmp(fault, "float") == 0) {
        const int whole = static_cast<int>(huge);
        std::printf("%d\n", whole);
    } else if (std::strcmp(fault, "heap") == 0) {
        volatile int* volatile four = new int[4]; // out of the optimiser's sight, so the write is made
        four[past] = 1;
        delete[] four;
    } else if (std::strcmp(fault, "leak") == 0) {
        Lose();
    }
    std::puts("carried on after the fault");
    return 0;
}
