// Which build of the kernels' element-wise passes runs: the portable one (two
// lanes, SSE2, every x86-64 processor) or one for processors with AVX2 (four
// lanes). Both perform the same IEEE operations in every lane and no fused
// multiply-add, so they give the same bits; the AVX2 build is chosen where the
// processor has it.
#pragma once

enum class KRVVectorPath { kPortable, kAvx2 };

KRVVectorPath krvVectorPath();
bool krvVectorPathSupported(KRVVectorPath path);
// For tests that run each build: false (and no change) when the processor lacks it.
bool krvUseVectorPath(KRVVectorPath path);
