/*
 * Builds the callback sets and refuses one without a success callback as it is made, not when it
 * is used. Each constructor passes its base a plain bool and its own message, so one check serves
 * delegates of different types.
 */
#include "framework/resource/manager/ResourceCallbacks.h"

#include "framework/core/Require.h"

namespace ZellFramework {

// The flag is set before the check, but a failed check throws and leaves no object that could
// carry it. It records how the set was made and does not follow later changes to `onSuccess`.
CallbackSet::CallbackSet(bool hasSuccessCallback, const char* refusal) : m_IsGiven(true) {
    Require(hasSuccessCallback, refusal);
}

// The base is initialised first, so an empty success callback throws before any delegate is
// copied. The other three are stored as given, perhaps empty, so they need a test before being
// called.
LoadAssetCallbacks::LoadAssetCallbacks(const LoadAssetSuccessCallback& success, const LoadFailureCallback& failure,
                                       const LoadUpdateCallback& update, const LoadDependencyCallback& dependency)
    : CallbackSet(static_cast<bool>(success), "Load asset success callback is invalid."),
      onSuccess(success),
      onFailure(failure),
      onUpdate(update),
      onDependency(dependency) {}

LoadSceneCallbacks::LoadSceneCallbacks(const LoadSceneSuccessCallback& success, const LoadFailureCallback& failure,
                                       const LoadUpdateCallback& update, const LoadDependencyCallback& dependency)
    : CallbackSet(static_cast<bool>(success), "Load scene success callback is invalid."),
      onSuccess(success),
      onFailure(failure),
      onUpdate(update),
      onDependency(dependency) {}

// Success and failure have the same delegate type here, so the compiler does not notice swapped
// arguments.
UnloadSceneCallbacks::UnloadSceneCallbacks(const UnloadSceneCallback& success, const UnloadSceneCallback& failure)
    : CallbackSet(static_cast<bool>(success), "Unload scene success callback is invalid."),
      onSuccess(success),
      onFailure(failure) {}

LoadBinaryCallbacks::LoadBinaryCallbacks(const LoadBytesSuccessCallback& success, const LoadFailureCallback& failure)
    : CallbackSet(static_cast<bool>(success), "Load binary success callback is invalid."),
      onSuccess(success),
      onFailure(failure) {}

LoadBytesCallbacks::LoadBytesCallbacks(const LoadBytesSuccessCallback& success, const LoadBytesFailureCallback& failure)
    : CallbackSet(static_cast<bool>(success), "Load bytes success callback is invalid."),
      onSuccess(success),
      onFailure(failure) {}

// This refusal text is in Chinese and says that the update success callback is null.
UpdateVersionListCallbacks::UpdateVersionListCallbacks(const UpdateVersionListSuccessCallback& success,
                                                       const UpdateVersionListFailureCallback& failure)
    : CallbackSet(static_cast<bool>(success), "更新成功回调函数为null"), onSuccess(success), onFailure(failure) {}

} // namespace ZellFramework
