/*
 * Opens bundles from a file or from memory and loads assets out of them by name. The index is read
 * once on opening, and each later read finds its entry there and goes back to the stream. The
 * asynchronous calls wrap the plain ones in Defer, which posts the work to the Dispatcher and
 * returns a request to be watched.
 */
#include "engine/assets/AssetBundle.h"

#include "base/Format.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Dispatcher.h"

namespace Engine {
namespace {

template <class T, class Work>
std::shared_ptr<const BundleRequest<T>> Defer(Work work) {
    auto request = std::make_shared<BundleRequest<T>>();
    // Only a weak reference is posted, so dropping the request before its turn cancels the work.
    Dispatcher::Post([weak = std::weak_ptr(request), work = std::move(work)]() mutable {
        if (const auto wanted = weak.lock()) {
            try {
                wanted->result = work();
            } catch (const std::exception& error) {
                wanted->error = error.what();
            }
            // Set last and after a failure too, so whoever sees it finds either the result or the
            // error filled in.
            wanted->isDone = true;
        }
    });
    return request;
}

} // namespace

// The index is read through the member, as the parameter has been moved from by then. The class
// must therefore declare m_Stream before m_Index.
AssetBundle::AssetBundle(std::unique_ptr<Base::Stream> stream)
    : m_Stream(std::move(stream)), m_Index(BundleFormat::ReadIndex(*m_Stream)) {}

std::shared_ptr<AssetBundle> AssetBundle::OpenFile(const std::string& path, std::int64_t offset) {
    auto file = std::make_unique<Base::FileStream>(path, Base::FileMode::Read);
    // The index is read from here, so a bundle may lie inside a larger file.
    file->SetPosition(offset);
    return Base::Within(path, [&] { return std::make_shared<AssetBundle>(std::move(file)); });
}

std::shared_ptr<AssetBundle> AssetBundle::OpenMemory(Base::Bytes bytes) {
    return std::make_shared<AssetBundle>(std::make_unique<Base::MemoryStream>(std::move(bytes)));
}

std::shared_ptr<const AssetBundle::OpenRequest> AssetBundle::OpenFileAsync(std::string path, std::int64_t offset) {
    return Defer<AssetBundle>([path = std::move(path), offset] { return OpenFile(path, offset); });
}

std::shared_ptr<const AssetBundle::OpenRequest> AssetBundle::OpenMemoryAsync(Base::Bytes bytes) {
    // The bytes are moved out when it runs, so this work can be done only once.
    return Defer<AssetBundle>([bytes = std::move(bytes)]() mutable { return OpenMemory(std::move(bytes)); });
}

std::shared_ptr<const AssetBundle::LoadRequest> AssetBundle::LoadAssetAsync(std::string name, Base::Type type) {
    // Holding the bundle keeps it open until the load has run, but requires that it is already
    // owned by a shared pointer.
    return Defer<Asset>(
        [self = shared_from_this(), name = std::move(name), type] { return self->LoadAsset(name, type); });
}

std::vector<std::string> AssetBundle::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_Index) {
        names.push_back(name);
    }
    return names;
}

Base::Bytes AssetBundle::Read(std::string_view name) {
    return BundleFormat::ReadEntry(*m_Stream, EntryOf(name));
}

const BundleFormat::Entry& AssetBundle::EntryOf(std::string_view name) const {
    const auto entry = m_Index.find(name);
    if (entry == m_Index.end()) {
        throw Base::Error(Base::Format("The bundle does not hold '{0}'.", name));
    }
    return entry->second;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& name, Base::Type type) {
    // Looked up first, so that a missing name throws before any importer is considered.
    const BundleFormat::Entry& entry = EntryOf(name);
    // Without a wanted type or an importer for the name, the raw bytes are given as a TextAsset. A
    // wanted type always goes through Assets::Load, with this bundle passed along.
    if (!type && Assets::FindImporter(name) == nullptr) {
        return std::make_shared<TextAsset>(BundleFormat::ReadEntry(*m_Stream, entry));
    }
    return Assets::Load(name, type ? type : Base::Type::Of<Asset>(), this);
}

} // namespace Engine
