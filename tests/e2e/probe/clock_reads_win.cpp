// Reads the wall clock from several threads at once for a while, as the
// clock's tick and its other threads do, and prints the earliest and the
// latest reading (seconds since 1970, UTC) and how many were made:
//
//   orlimo_clock_reads SECONDS THREADS
//
// Under the end-to-end tests' faked clock every reading must lie in the
// faked span; one from the real clock shows the faking is not safe for
// threads.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cwchar>
#include <thread>
#include <vector>

namespace {

long long secondsNow() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const long long steps = (static_cast<long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return steps / 10000000 - 11644473600LL;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 2;
    const DWORD milliseconds = static_cast<DWORD>(_wtoi(argv[1])) * 1000;
    const int threadCount = std::max(1, _wtoi(argv[2]));
    std::atomic<long long> earliest = secondsNow(), latest = earliest.load(), reads = 0;
    const ULONGLONG end = GetTickCount64() + milliseconds;
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([&] {
            while (GetTickCount64() < end) {
                const long long now = secondsNow();
                for (long long seen = earliest; now < seen && !earliest.compare_exchange_weak(seen, now);) {}
                for (long long seen = latest; now > seen && !latest.compare_exchange_weak(seen, now);) {}
                ++reads;
            }
        });
    for (std::thread& thread : threads) thread.join();
    wprintf(L"%lld\t%lld\t%lld\n", earliest.load(), latest.load(), reads.load());
    return 0;
}
