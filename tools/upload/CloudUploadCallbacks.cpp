/*
 * Stores the three callbacks and insists on the first.
 */
#include "tools/upload/CloudUploadCallbacks.h"

#include "base/Error.h"

namespace GM {

CloudUploadCallbacks::CloudUploadCallbacks(const CloudUploadSuccessCallback& success,
                                           const CloudUploadFailureCallback& failure,
                                           const CloudUploadUpdateCallback& update)
    : m_UploadSuccessCallback(success), m_UploadFailureCallback(failure), m_UploadUpdateCallback(update) {
    // Only `success` is checked: an empty failure or update callback is accepted and stored as it
    // is.
    if (!success) {
        throw Base::Error("参数:云存储上传文件成功回调函数为null");
    }
}

} // namespace GM
