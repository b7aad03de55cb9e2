#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A loaded scene. Keep one in a Base::Ref, which reads as none once it is unloaded.
class Scene final : public Base::Object {
public:
    Scene(std::string name, std::shared_ptr<Asset> source);
    ~Scene() override;

    /// The file's name without folder and extension.
    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] std::vector<SceneObject*> Roots() const { return m_Holder->Children(); }
    /// The hidden parent of the roots; good for searches.
    [[nodiscard]] SceneObject& Holder() const { return *m_Holder; }

private:
    friend class SceneList;

    std::string m_Name;
    std::shared_ptr<Asset> m_Source;
    std::unique_ptr<SceneObject> m_Holder;
};

/// A load or an unload under way. Dropping it does not stop it.
struct SceneOperation {
    float progress = 0; ///< 0 to 1.
    bool isDone = false;
    std::string error; ///< Empty unless it failed. Nothing is logged: that is for whoever asked.
};

/// The loaded scenes. Loads and unloads take place at the ends of frames, in the order in which they were asked for.
namespace Scenes {

/// Adds a scene, by asset name or by bare name from any mounted store, over as many frames as its assets need.
std::shared_ptr<const SceneOperation> LoadAdditive(std::string_view name);
/// By bare name. Null when no such scene is loaded.
std::shared_ptr<const SceneOperation> Unload(std::string_view name);

/// At the end of the frame, replaces every scene with that one of the settings' first scenes. Throws for a bad index.
void LoadByIndex(int index);
/// Adds a scene at once. Throws an Error that names the file and the object at fault.
Scene* LoadNow(std::string_view name);

/// In the order of loading.
[[nodiscard]] int Count();
[[nodiscard]] Scene* At(int index);
/// By bare name; null when it is not loaded.
[[nodiscard]] Scene* Find(std::string_view name);

/// Where new root objects go: the first scene, until another is set or when that one goes. Never null.
[[nodiscard]] Scene* Active();
void SetActive(Scene* scene);

/// After the scene's creation hooks.
[[nodiscard]] Base::Signal<Scene&>& Loaded();
/// After its objects have gone.
[[nodiscard]] Base::Signal<Scene&>& Unloaded();

/// The first active object, in any scene, with that name or whose path ends so; "/Root/Child" starts at a root.
[[nodiscard]] SceneObject* FindObject(std::string_view path);
[[nodiscard]] SceneObject* FindWithTag(std::string_view tag);

/// Across all scenes, in order. Disabled components count.
template <class T>
[[nodiscard]] T* FindComponent(Search search = Search::ActiveOnly) {
    for (int i = 0; i < Count(); ++i) {
        if (T* found = At(i)->Holder().FindInChildren<T>(search)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
[[nodiscard]] std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<T*> all;
    for (int i = 0; i < Count(); ++i) {
        const std::vector<T*> found = At(i)->Holder().FindAllInChildren<T>(search);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

} // namespace Scenes
} // namespace Engine
