#pragma once

#include "base/Bytes.h"
#include "base/Signal.h"
#include "base/UserData.h"
#include "framework/resource/manager/ResourceTypes.h"

#include <string>

namespace ZellFramework {

class DataProvider;
class IResourceManager;

struct ReadDataSuccessEventArgs {
    std::string DataAssetName;
    float Duration = 0;
    Base::UserData UserData;
};

struct ReadDataFailureEventArgs {
    std::string DataAssetName;
    std::string ErrorMessage;
    Base::UserData UserData;
};

struct ReadDataUpdateEventArgs {
    std::string DataAssetName;
    float Progress = 0;
    Base::UserData UserData;
};

struct ReadDataDependencyAssetEventArgs {
    std::string DataAssetName;
    std::string DependencyAssetName;
    int LoadedCount = 0;
    int TotalCount = 0;
    Base::UserData UserData;
};

/// Knows the format of one kind of data: it turns what was loaded into the contents of `owner`.
class IDataProviderHelper {
public:
    virtual ~IDataProviderHelper() = default;

    virtual bool ReadData(DataProvider& owner, const std::string& dataAssetName, const Base::UserData& dataAsset,
                          const Base::UserData& userData) = 0;
    virtual bool ReadData(DataProvider& owner, const std::string& dataAssetName, Base::ByteView dataBytes,
                          const Base::UserData& userData) = 0;
    virtual bool ParseData(DataProvider& owner, std::string_view dataString, const Base::UserData& userData) = 0;
    virtual bool ParseData(DataProvider& owner, Base::ByteView dataBytes, const Base::UserData& userData) = 0;
    virtual void ReleaseDataAsset(const Base::UserData& dataAsset) = 0;
};

/// The base of whatever is filled from an asset: it loads the asset in the way that its kind needs, and hands it to a
/// helper. Main thread only.
class DataProvider : public Base::Object {
public:
    static constexpr int BlockSize = 4096;

    Base::Signal<const ReadDataSuccessEventArgs&> ReadDataSuccess;
    /// While it has no handler, failures are thrown.
    Base::Signal<const ReadDataFailureEventArgs&> ReadDataFailure;
    Base::Signal<const ReadDataUpdateEventArgs&> ReadDataUpdate;
    Base::Signal<const ReadDataDependencyAssetEventArgs&> ReadDataDependencyAsset;

    /// One buffer, grown in blocks, serves every read from a virtual file system.
    [[nodiscard]] static int CachedBytesSize();
    static void EnsureCachedBytesSize(int size);
    static void FreeCachedBytes();

    /// Both are held weakly.
    void SetResourceManager(IResourceManager* resourceManager);
    void SetDataProviderHelper(IDataProviderHelper* helper);

    /// Throws at once if the asset is missing or not yet downloaded; otherwise the events tell how it went.
    void ReadData(const std::string& dataAssetName, int priority = 0, const Base::UserData& userData = {});

    bool ParseData(std::string_view dataString, const Base::UserData& userData = {});
    bool ParseData(Base::ByteView dataBytes, const Base::UserData& userData = {});

private:
    void LoadAsset(const std::string& name, int priority, const Base::UserData& userData);
    void ReadFromFileSystem(const std::string& name, const Base::UserData& userData);
    void OnBinaryLoaded(const std::string& name, Base::ByteView bytes, float duration, const Base::UserData& userData);
    void OnLoadFailure(const std::string& name, LoadResourceStatus status, const std::string& errorMessage,
                       const Base::UserData& userData);
    template <class Content>
    void Deliver(const std::string& name, const Content& content, float duration, const Base::UserData& userData);
    void ReportFailure(const ReadDataFailureEventArgs& failure) const;

    Base::Ref<IResourceManager> m_ResourceManager;
    Base::Ref<IDataProviderHelper> m_DataProviderHelper;
};

} // namespace ZellFramework
