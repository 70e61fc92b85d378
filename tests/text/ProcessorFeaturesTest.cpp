// The library's own question to the processor agrees with the compiler's,
// which the kernel tests use to decide which vector kernels they may run.
#include "quillbox/text/ProcessorFeatures.h"

#include <gtest/gtest.h>

TEST(ProcessorFeaturesTest, AgreesWithTheCompilersProbe)
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    EXPECT_EQ(quillbox::processor_features().avx2, bool(__builtin_cpu_supports("avx2")));
    EXPECT_EQ(quillbox::processor_features().avx512bw, bool(__builtin_cpu_supports("avx512bw")));
#else
    GTEST_SKIP() << "no vector kernels on this processor";
#endif
}
