#include "framework/resource/datatable/DataProvider.h"

#include "framework/core/Require.h"
#include "framework/resource/manager/IResourceManager.h"

namespace ZellFramework {
namespace {

Base::Bytes& CachedBytes() {
    static Base::Bytes bytes;
    return bytes;
}

} // namespace

int DataProvider::CachedBytesSize() {
    return static_cast<int>(CachedBytes().size());
}

void DataProvider::EnsureCachedBytesSize(int size) {
    Require(size >= 0, "要确保二进制流缓存分配的内存小于0");
    if (std::ssize(CachedBytes()) < size) {
        CachedBytes() = Base::Bytes((std::int64_t{size} - 1 + BlockSize) / BlockSize * BlockSize);
    }
}

void DataProvider::FreeCachedBytes() {
    CachedBytes() = Base::Bytes();
}

void DataProvider::SetResourceManager(IResourceManager* resourceManager) {
    Require(resourceManager, "传参资源管理器ResourceManager为null");
    m_ResourceManager = resourceManager;
}

void DataProvider::SetDataProviderHelper(IDataProviderHelper* helper) {
    Require(helper, "传参数据提供者辅助器DataProviderhelper为null.");
    m_DataProviderHelper = helper;
}

template <class Content>
void DataProvider::Deliver(const std::string& name, const Content& content, float duration,
                           const Base::UserData& userData) {
    try {
        Require(m_DataProviderHelper->ReadData(*this, name, content, userData),
                "数据提供者辅助器读取数据失败, 数据资源名称 '{0}'.", name);
        ReadDataSuccess.Raise({name, duration, userData});
    } catch (const std::exception& error) {
        ReportFailure({name, error.what(), userData});
    }
}

void DataProvider::ReadData(const std::string& dataAssetName, int priority, const Base::UserData& userData) {
    Require(m_ResourceManager, "未设置资源管理器ResourceManager");
    Require(m_DataProviderHelper, "未设置数据提供者辅助器m_DataProviderHelper");
    switch (const HasAssetResult result = m_ResourceManager->HasAsset(dataAssetName)) {
    case HasAssetResult::AssetOnDisk:
    case HasAssetResult::AssetOnFileSystem:
        LoadAsset(dataAssetName, priority, userData);
        break;
    case HasAssetResult::BinaryOnDisk:
        m_ResourceManager->LoadBinary(
            dataAssetName,
            LoadBinaryCallbacks({this, &DataProvider::OnBinaryLoaded}, {this, &DataProvider::OnLoadFailure}), userData);
        break;
    case HasAssetResult::BinaryOnFileSystem:
        ReadFromFileSystem(dataAssetName, userData);
        break;
    default:
        Fail("数据资源 '{0}' '{1}'.", dataAssetName, result);
    }
}

bool DataProvider::ParseData(std::string_view dataString, const Base::UserData& userData) {
    Require(m_DataProviderHelper, "未设置数据提供者辅助器DataProviderHelper");
    return m_DataProviderHelper->ParseData(*this, dataString, userData);
}

bool DataProvider::ParseData(Base::ByteView dataBytes, const Base::UserData& userData) {
    Require(m_DataProviderHelper, "未设置数据提供者辅助器DataProviderHelper");
    return m_DataProviderHelper->ParseData(*this, dataBytes, userData);
}

void DataProvider::LoadAsset(const std::string& name, int priority, const Base::UserData& userData) {
    // Owned by the helper, so that the asset is given back even if this provider has gone by then.
    const auto onLoaded = [self = Base::Ref(this),
                           helper = m_DataProviderHelper](const std::string& assetName, const Base::UserData& asset,
                                                          float duration, const Base::UserData& data) {
        try {
            if (self) {
                self->Deliver(assetName, asset, duration, data);
            }
        } catch (...) {
            helper->ReleaseDataAsset(asset);
            throw;
        }
        helper->ReleaseDataAsset(asset);
    };
    const auto onUpdate = [this](const std::string& assetName, float progress, const Base::UserData& data) {
        ReadDataUpdate.Raise({assetName, progress, data});
    };
    const auto onDependency = [this](const std::string& assetName, const std::string& dependency, int loadedCount,
                                     int totalCount, const Base::UserData& data) {
        ReadDataDependencyAsset.Raise({assetName, dependency, loadedCount, totalCount, data});
    };
    const LoadAssetCallbacks callbacks({m_DataProviderHelper.Get(), onLoaded}, {this, &DataProvider::OnLoadFailure},
                                       {this, onUpdate}, {this, onDependency});
    m_ResourceManager->LoadAsset(name, priority, callbacks, userData);
}

void DataProvider::ReadFromFileSystem(const std::string& name, const Base::UserData& userData) {
    const int length = m_ResourceManager->GetBinaryLength(name);
    EnsureCachedBytesSize(length);
    const std::span buffer = std::span(CachedBytes()).first(length);
    Require(m_ResourceManager->LoadBinaryFromFileSystem(name, buffer) == length,
            "从内部文件系统中加载二进制资源 '{0}' 失败", name);
    OnBinaryLoaded(name, buffer, 0, userData);
}

void DataProvider::OnBinaryLoaded(const std::string& name, Base::ByteView bytes, float duration,
                                  const Base::UserData& userData) {
    Deliver(name, bytes, duration, userData);
}

void DataProvider::OnLoadFailure(const std::string& name, LoadResourceStatus status, const std::string& errorMessage,
                                 const Base::UserData& userData) {
    const std::string text = Base::Format("异步加载资源失败, 资源名称 '{0}', 加载资源状态 '{1}', 失败原因 '{2}'.", name,
                                          status, errorMessage);
    ReportFailure({name, text, userData});
}

void DataProvider::ReportFailure(const ReadDataFailureEventArgs& failure) const {
    Require(!ReadDataFailure.IsEmpty(), failure.ErrorMessage);
    ReadDataFailure.Raise(failure);
}

} // namespace ZellFramework
