// Milliseconds to checksum 64 MiB, against zlib.

#include "bench/support/Row.h"
#include "framework/core/utility/Random.h"
#include "framework/core/utility/Verifier.h"

#include <zlib.h>

#include <cstdio>

int main() {
    using namespace ZellFramework::Utility;
    constexpr int kRuns = 9;

    // 64 << 20 is 67,108,864 bytes.
    Base::Bytes bytes(std::size_t{64} << 20);
    Random::GetRandomBytes(bytes);

    // The sums live outside the timed calls so that they can be compared afterwards.
    std::int32_t ourSum = 0;
    uLong theirSum = 0;
    const double ours = Bench::BestSeconds(kRuns, [&] { ourSum = Verifier::GetCrc32(bytes); });
    const double reference = Bench::BestSeconds(kRuns, [&] { theirSum = crc32_z(0, bytes.data(), bytes.size()); });
    // The cast comes first because a sum of -1 must compare as 0xFFFFFFFF, not be widened to 64
    // set bits where uLong is that wide.
    if (static_cast<std::uint32_t>(ourSum) != theirSum) {
        std::fputs("crc32: the checksums differ\n", stderr);
        return 1;
    }
    return Bench::PrintRow("crc32", ours * 1e3, reference * 1e3, 1.5) ? 0 : 1;
}
