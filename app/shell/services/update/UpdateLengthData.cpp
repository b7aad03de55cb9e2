#include "app/shell/services/update/UpdateLengthData.h"

#include "framework/host/ZellDebug.h"

namespace GM {

std::int64_t SumOf(const UpdateLengths& lengths) {
    std::int64_t sum = 0;
    for (const auto& [name, data] : lengths) {
        sum += data.Length;
    }
    return sum;
}

std::string Describe(const ZellFramework::ResourceUpdateFailureEventArgs& e) {
    return Base::Format("资源更新失败 '{0}' ,下载地址 '{1}' ,错误信息 '{2}', 重复尝试次数 '{3}'.", e.Name,
                        e.DownloadUri, e.ErrorMessage, e.RetryCount);
}

void LogGroupResult(const std::string& groupName, bool result) {
    if (result) {
        ZellStage::Runtime::ZellDebug::Log("'{0}' 资源组更新完成", groupName);
    } else {
        ZellStage::Runtime::ZellDebug::LogError("'{0}' 资源组更新部分有错误!!!", groupName);
    }
}

} // namespace GM
