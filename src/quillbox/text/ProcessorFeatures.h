// The vector instructions the processor has and the system saves across
// context switches, asked once, on first use.
//
// The compiler's own __builtin_cpu_supports links a probe that runs when
// the library is loaded, in every process, whether or not it ever scans
// text; in a virtual machine each of its CPUID instructions is a trip to
// the hypervisor, which made it a visible part of a command's start-up.
#pragma once

namespace quillbox {

struct ProcessorFeatures {
    bool avx2 = false;
    bool avx512bw = false;  // with AVX-512F and the 512-bit state enabled
};

const ProcessorFeatures& processor_features() noexcept;

} // namespace quillbox
