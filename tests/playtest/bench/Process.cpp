/*
 * Counts the heap requests of the calling thread by standing in front of the C library's
 * allocation functions, or through a hook where the address sanitizer is built in. It also reads
 * the process's resident memory from the kernel's status text. The counter is kept per thread, so
 * a reader sees the requests of its own thread alone.
 */
#include "playtest/bench/Process.h"

#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace {

thread_local std::int64_t allocations = 0;

double StatusMiB(const std::string& field) {
    constexpr double kKiBToAMiB = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            // From "VmRSS: 2048 kB" this gives 2.0: stod skips the blanks and stops at the unit.
            return std::stod(line.substr(field.size())) / kKiBToAMiB;
        }
    }
    throw std::runtime_error("the system does not tell " + field);
}

}  // namespace

#if __has_feature(address_sanitizer)

// The sanitizer has the allocator to itself, and calls this.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*memory*/, std::size_t /*size*/) {
    ++allocations;
}

#else

// A program's own definitions come before the C library's, for every library that it loads.
extern "C" void* malloc(std::size_t size) noexcept {
    // Looked up once, at the first call. RTLD_NEXT finds the definition after this one; a plain
    // call would recurse.
    static const auto next = reinterpret_cast<decltype(&malloc)>(dlsym(RTLD_NEXT, "malloc"));
    ++allocations;
    return next(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    static const auto next = reinterpret_cast<decltype(&calloc)>(dlsym(RTLD_NEXT, "calloc"));
    ++allocations;
    return next(count, size);
}

extern "C" void* realloc(void* memory, std::size_t size) noexcept {
    static const auto next = reinterpret_cast<decltype(&realloc)>(dlsym(RTLD_NEXT, "realloc"));
    ++allocations;
    return next(memory, size);
}

#endif

namespace qh::playtest::process {

std::int64_t Allocations() {
    return allocations;
}

double ResidentMiB() {
    return StatusMiB("VmRSS:");
}

double PeakMiB() {
    return StatusMiB("VmHWM:");
}

}  // namespace qh::playtest::process
