/*
 * Looks a helper type up by name and builds the scene object only after all checks have passed, so
 * a refused name leaves no empty object behind.
 */
#include "framework/host/Helper.h"

#include "framework/host/ZellDebug.h"

namespace ZellStage::Runtime::Helper {

Engine::Component* CreateHelper(std::string_view helperTypeName, Base::Type base, std::string_view objectName,
                                Engine::SceneObject* parent) {
    const Base::Type type = Base::TypeRegistry::Find(helperTypeName);
    // Tested first, so that an empty name gets its own warning instead of the one for an unknown
    // type.
    if (helperTypeName.empty()) {
        ZellDebug::LogWarning("创建的辅助器名字为空");
    } else if (!type) {
        ZellDebug::LogWarning("找不到辅助器'{0}'对应的类型", helperTypeName);
    } else if (!type.DerivesFrom(base)) {
        ZellDebug::LogWarning("'{0}'类型 并非继承或实现至'{1}'.", type, base);
    } else {
        return Engine::SceneObject::Create(std::string(objectName), parent)->Add(type);
    }
    return nullptr;
}

} // namespace ZellStage::Runtime::Helper
