// Any bytes as a bundle, and as what follows a header whose checksum is right: they are read, or refused with an Error.

#include "base/Error.h"
#include "engine/assets/BundleFormat.h"
#include "framework/core/utility/Verifier.h"

namespace {

void Read(Base::Stream& bundle) try {
    bundle.SetPosition(0);
    for (const auto& [name, entry] : Engine::BundleFormat::ReadIndex(bundle)) {
        static_cast<void>(Engine::BundleFormat::ReadEntry(bundle, entry));
    }
} catch (const Base::Error&) { // NOLINT(bugprone-empty-catch): a refusal is a right answer
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Base::ByteView input(data, size);
    Base::MemoryStream raw(input);
    Read(raw);

    const Base::ByteView index = input.first(size / 2);
    Base::MemoryStream sealed;
    sealed.Write(Base::AsBytes("LVB\1"));
    sealed.WriteLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(index.size()));
    sealed.WriteLittleEndian<std::int32_t>(ZellFramework::Utility::Verifier::GetCrc32(index));
    sealed.Write(input);
    Read(sealed);
    return 0;
}
