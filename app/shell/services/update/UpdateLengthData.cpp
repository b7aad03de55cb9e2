#include "app/shell/services/update/UpdateLengthData.h"

#include "app/shell/services/GMUtility.h"
#include "framework/host/ZellDebug.h"

namespace GM {
namespace {

bool WarnOfUnknown(const std::string& name) {
    ZellStage::Runtime::ZellDebug::LogWarning("资源无效更新 '{0}' ", name);
    return false;
}

} // namespace

std::int64_t SumOf(const UpdateLengths& lengths) {
    std::int64_t sum = 0;
    for (const auto& [name, data] : lengths) {
        sum += data.Length;
    }
    return sum;
}

bool SetLength(UpdateLengths& lengths, const std::string& name, int length) {
    UpdateLengthData* data = lengths.Find(name);
    if (data == nullptr) {
        return WarnOfUnknown(name);
    }
    data->Length = length;
    return true;
}

bool ForgetAttempt(UpdateLengths& lengths, const std::string& name) {
    return lengths.Remove(name) || WarnOfUnknown(name);
}

bool TakeStart(UpdateLengths& lengths, const std::string& name) {
    if (lengths.Add(name, {})) {
        return false;
    }
    ZellStage::Runtime::ZellDebug::Log("重复更新资源 '{0}' ", name);
    return SetLength(lengths, name, 0);
}

bool TakeFailure(UpdateLengths& lengths, const ZellFramework::ResourceUpdateFailureEventArgs& e) {
    if (e.IsFinal()) {
        ZellStage::Runtime::ZellDebug::LogError(Describe(e));
        return false;
    }
    ZellStage::Runtime::ZellDebug::Info(Describe(e));
    return ForgetAttempt(lengths, e.Name);
}

std::string Describe(const ZellFramework::ResourceUpdateFailureEventArgs& e) {
    // The app's download agents fetch a resource from where the cloud resource map puts it, not from the address that
    // the resource manager handed them; the line names the one that was asked.
    return Base::Format("资源更新失败 '{0}' ,下载地址 '{1}' ,错误信息 '{2}', 重复尝试次数 '{3}'.", e.Name,
                        GMUtility::AB::GetCloudUri(e.DownloadUri).uri, e.ErrorMessage, e.RetryCount);
}

void LogGroupResult(const std::string& groupName, bool result) {
    if (result) {
        ZellStage::Runtime::ZellDebug::Log("'{0}' 资源组更新完成", groupName);
    } else {
        ZellStage::Runtime::ZellDebug::LogError("'{0}' 资源组更新部分有错误!!!", groupName);
    }
}

} // namespace GM
