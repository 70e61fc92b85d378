// The kernel sets of the text scans that this processor can run, the plain
// loops first: the tests run each against the reference.
#pragma once

#include "quillbox/text/ProcessorFeatures.h"
#include "quillbox/text/TextScan.h"

#include <vector>

namespace text_test {

inline std::vector<quillbox::text_scan::KernelSet> runnable_kernel_sets()
{
    using quillbox::text_scan::KernelSet;
    std::vector<KernelSet> sets = {KernelSet::Plain};
#if defined(__x86_64__)
    sets.push_back(KernelSet::Sse2);
    if (quillbox::processor_features().avx2)
        sets.push_back(KernelSet::Avx2);
    if (quillbox::processor_features().avx512bw)
        sets.push_back(KernelSet::Avx512);
#endif
    return sets;
}

} // namespace text_test
