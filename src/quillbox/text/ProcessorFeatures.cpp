#include "quillbox/text/ProcessorFeatures.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <cstdint>
#endif

namespace quillbox {
namespace {

#if defined(__x86_64__) || defined(__i386__)
// XCR0: which register state the system saves (bits 1-2: SSE and AVX; bits
// 5-7: the AVX-512 mask and upper registers).
uint64_t saved_state() noexcept
{
    uint32_t low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (uint64_t(high) << 32) | low;
}

ProcessorFeatures ask() noexcept
{
    ProcessorFeatures features;
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX))
        return features;
    const uint64_t state = saved_state();
    if ((state & 0x06) != 0x06 || !__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return features;
    features.avx2 = (b & bit_AVX2) != 0;
    features.avx512bw = features.avx2 && (state & 0xE6) == 0xE6 && (b & bit_AVX512F) && (b & bit_AVX512BW);
    return features;
}
#else
ProcessorFeatures ask() noexcept { return {}; }
#endif

} // namespace

const ProcessorFeatures& processor_features() noexcept
{
    static const ProcessorFeatures features = ask();
    return features;
}

} // namespace quillbox
