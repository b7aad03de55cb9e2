/*
 * The public face of the scene list: calls are passed to the SceneList service, and searches walk
 * the scenes in list order. Loads and unloads made through the queue return an operation to poll,
 * while LoadNow works at once.
 */
#include "engine/scene/Scenes.h"

#include "base/Format.h"
#include "engine/scene/SceneList.h"

namespace Engine::Scenes {
namespace {

/// The first that `match` gives for an active object.
template <class Matcher>
SceneObject* FindFirst(Matcher match) {
    SceneObject* found = nullptr;
    for (const auto& scene : Use<SceneList>().scenes) {
        scene->Holder().Walk(Search::ActiveOnly, [&](SceneObject& object) {
            // Walk cannot be stopped, so once something is found the matcher is no longer called.
            SceneObject* candidate = found == nullptr ? match(object) : nullptr;
            // A path can lead from an active start to an inactive object, so the result is checked
            // too. The holder is ruled out because an empty path or the default tag would match
            // it.
            if (candidate != nullptr && candidate != &scene->Holder() && candidate->IsActive()) {
                found = candidate;
            }
        });
    }
    return found;
}

} // namespace

std::shared_ptr<const SceneOperation> LoadAdditive(std::string_view name) {
    return Use<SceneList>().QueueLoad(name);
}

// When two loaded scenes share a name, the one earlier in the list is queued.
std::shared_ptr<const SceneOperation> Unload(std::string_view name) {
    Scene* scene = Find(name);
    return scene != nullptr ? Use<SceneList>().QueueUnload(*scene) : nullptr;
}

// Just notes the name, so a later call before the replacement takes place overrides this one.
void LoadByIndex(int index) {
    const auto& names = Application::Settings().firstScenes;
    if (index < 0 || index >= std::ssize(names)) {
        throw Base::Error(Base::Format("There is no scene with index {0}.", index));
    }
    Use<SceneList>().replacement = names[index];
}

// Bypasses the queue, so this scene can arrive before loads that were requested earlier.
Scene* LoadNow(std::string_view name) {
    return &Use<SceneList>().Load(std::string(name));
}

int Count() {
    return static_cast<int>(Use<SceneList>().scenes.size());
}

Scene* At(int index) {
    return index >= 0 && index < Count() ? Use<SceneList>().scenes[index].get() : nullptr;
}

Scene* Find(std::string_view name) {
    return Use<SceneList>().Find(name);
}

Scene* Active() {
    return &Use<SceneList>().Active();
}

// Null goes back to using the first scene.
void SetActive(Scene* scene) {
    Use<SceneList>().active = scene;
}

Base::Signal<Scene&>& Loaded() {
    return Use<SceneList>().loaded;
}

Base::Signal<Scene&>& Unloaded() {
    return Use<SceneList>().unloaded;
}

// "/Root/Child" is tried as "Root/Child" from the holders alone. "Child" is tried from the holder,
// which finds roots, and then from the active objects below it.
SceneObject* FindObject(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    return FindFirst([&](SceneObject& start) {
        const bool mayStartHere = !fromRoot || &start == &start.GetScene()->Holder();
        return mayStartHere ? start.Find(path.substr(fromRoot ? 1 : 0)) : nullptr;
    });
}

SceneObject* FindWithTag(std::string_view tag) {
    return FindFirst([&](SceneObject& object) { return object.Tag() == tag ? &object : nullptr; });
}

} // namespace Engine::Scenes
