#pragma once

#include "framework/core/Require.h"
#include "framework/resource/datatable/DataProvider.h"

#include <memory>

/// Makes providers that are ready to read. DataProvider has the operations on their shared buffer.
namespace ZellFramework::DataProviderCreator {

/// `Owner` derives from DataProvider, and is constructed from `args`.
template <class Owner, class... Args>
[[nodiscard]] std::unique_ptr<Owner> Create(IResourceManager* resourceManager, IDataProviderHelper* dataProviderHelper,
                                            Args&&... args) {
    auto owner = std::make_unique<Owner>(std::forward<Args>(args)...);
    owner->SetResourceManager(resourceManager);
    Require(dataProviderHelper, "传参数据提供者辅助器DataProviderHelper为null");
    owner->SetDataProviderHelper(dataProviderHelper);
    return owner;
}

} // namespace ZellFramework::DataProviderCreator
