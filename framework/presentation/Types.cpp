#include "framework/presentation/Types.h"

#include "framework/presentation/entity/EntityManager.h"
#include "framework/presentation/scene/SceneManager.h"
#include "framework/presentation/sound/SoundManager.h"
#include "framework/presentation/ui/UIManager.h"

namespace ZellFramework {

void RegisterPresentationTypes() {
    Base::TypeRegistry::Register<EntityManager, SceneManager, SoundManager, UIManager>();
}

} // namespace ZellFramework
