// Any bytes, as each kind of list, and on into the catalogue: they are read, or refused with an Error.

#include "base/Error.h"
#include "framework/resource/lists/BuiltinVersionListSerializer.h"
#include "framework/resource/manager/ListEntries.h"
#include "framework/resource/manager/ResourceCatalogue.h"

#include <cstdlib>
#include <filesystem>

namespace {

using namespace ZellFramework;

/// The header is supplied here, so that the input's first byte is the version.
template <class Serializer>
void Read(std::string_view header, Base::ByteView input) try {
    Base::MemoryStream file;
    file.Write(Base::AsBytes(header));
    file.Write(input);
    file.SetPosition(0);
    Serializer serializer;
    ZellStage::Runtime::BuiltinVersionListSerializer::Register(serializer);
    const ListContents list = serializer.Deserialize(file).Contents();

    ResourceCatalogue catalogue;
    for (const ResourceInfo* resource : catalogue.Fill(list, CheckedEntries(list), "")) {
        for (const std::string& name : {resource->name.FullName(), resource->fileSystemName + ".dat"}) {
            if (!(std::filesystem::path("/area") / name).lexically_normal().string().starts_with("/area/")) {
                std::abort();
            }
        }
    }
} catch (const Base::Error&) { // NOLINT(bugprone-empty-catch): a refusal is a right answer
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Read<PackageVersionListSerializer>("GFP", {data, size});
    Read<UpdatableVersionListSerializer>("GFU", {data, size});
    Read<ReadWriteVersionListSerializer>("GFW", {data, size});
    Read<ResourcePackVersionListSerializer>("GFK", {data, size});
    return 0;
}
