// Which build of the kernels' passes runs: the portable one (two lanes, SSE2,
// every x86-64 processor), one for processors with AVX2 (four lanes), or one
// whose element-wise passes take eight lanes with AVX-512 (its serial loops are
// the AVX2 build). All perform the same IEEE operations in every lane and no
// fused multiply-add, so they give the same bits; the widest build the
// processor has is chosen.
#pragma once

enum class KRVVectorPath { kPortable, kAvx2, kAvx512 };

KRVVectorPath krvVectorPath();
bool krvVectorPathSupported(KRVVectorPath path);
// For tests that run each build: false (and no change) when the processor lacks it.
bool krvUseVectorPath(KRVVectorPath path);
