// SPDX-License-Identifier: GPL-3.0-or-later
// One fault of each kind that the sanitizer build must stop at, chosen by the first argument:
// "overflow" (a signed overflow), "heap" (a write past the end of an array), "leak" (memory never
// freed). After the fault it says so and goes on, which a halting sanitizer never lets it do.
#include <climits>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    const char* fault = argc > 1 ? argv[1] : "";
    volatile int largest = INT_MAX;
    volatile int past = 4;
    if (std::strcmp(fault, "overflow") == 0) {
        const int sum = largest + 1;
        std::printf("%d\n", sum);
    } else if (std::strcmp(fault, "heap") == 0) {
        volatile int* volatile four = new int[4]; // out of the optimiser's sight: left to AddressSanitizer
        four[past] = 1;
        delete[] four;
    } else if (std::strcmp(fault, "leak") == 0) {
        int* kept = new int[64];
        kept[0] = largest;
        std::printf("%p\n", static_cast<void*>(kept));
        kept = nullptr;
    }
    std::puts("carried on after the fault");
    return 0;
}
