/*
 * Turns scene names into live object trees and takes those trees down again. Queued requests
 * become jobs that Advance handles from the front; a load may span several frames in ContinueLoad
 * and ends in the same Load that an immediate request uses. Removal goes through Destroy, which
 * lets Lifecycle finish with the objects before the scene leaves the list. The operation handed to
 * a caller is shared with its job, and that is where progress and failure are reported.
 */
#include "engine/scene/SceneList.h"

#include "base/ReleaseLater.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Log.h"
#include "engine/scene/ObjectBuilder.h"

#include <chrono>

namespace Engine {
namespace {

/// How long a frame spends importing a scene's assets, so that a loading screen stays alive.
constexpr std::chrono::milliseconds kImportBudget{25};

// With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole name is used:
// "levels/Intro.scene" and "Intro.scene" both give "Intro".
std::string BareName(std::string_view assetName) {
    const std::string_view file = assetName.substr(assetName.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

// The '/' in the suffix keeps "Intro" from matching "levels/OldIntro.scene". When several folders
// hold the same bare name, the first in the order of Names() wins.
std::string AssetNameOf(const std::string& name) {
    if (name.ends_with(".scene") && Assets::Locate(name) != nullptr) {
        return name;
    }
    for (const std::string& candidate : Assets::Names()) {
        if (candidate.ends_with("/" + name + ".scene")) {
            return candidate;
        }
    }
    throw Base::Error(name + ": there is no such scene");
}

} // namespace

Scene::Scene(std::string name, std::shared_ptr<Asset> source)
    : m_Name(std::move(name)), m_Source(std::move(source)), m_Holder(SceneObject::MakeHolder(this)) {}

Scene::~Scene() = default;

// The scene is built outside the list, so an exception while loading or copying leaves the list as
// it was. It joins the list before its hooks run, so they can already find it.
Scene& SceneList::Load(const std::string& name) {
    const std::string assetName = AssetNameOf(name);
    const auto source = Assets::Load<SceneAsset>(assetName);
    auto fresh = std::make_unique<Scene>(BareName(assetName), source);
    const std::vector<SceneObject*> roots = source->Holder().Children();
    ObjectBuilder::Copy({roots.data(), roots.size()}, fresh->Holder());

    Scene& scene = *scenes.emplace_back(std::move(fresh));
    Use<Lifecycle>().Refresh(scene.Holder());
    Log::Guard([&] { loaded.Raise(scene); });
    return scene;
}

Scene& SceneList::Active() {
    if (scenes.empty()) {
        // Made on demand, so that a root object has somewhere to go; this path raises no loaded
        // signal.
        scenes.push_back(std::make_unique<Scene>("Untitled", nullptr));
    }
    return active ? *active : *scenes.front();
}

Scene* SceneList::Find(std::string_view name) const {
    const auto found = std::ranges::find(scenes, name, &Scene::Name);
    return found != scenes.end() ? found->get() : nullptr;
}

// The name is not looked up here: an unknown one ends up as the operation's error instead of an
// exception.
std::shared_ptr<const SceneOperation> SceneList::QueueLoad(std::string_view name) {
    return m_Jobs.emplace_back(Job{.toLoad = std::string(name)}).operation;
}

// The job holds a Ref, so if the scene has gone by its turn, the job completes without doing
// anything.
std::shared_ptr<const SceneOperation> SceneList::QueueUnload(Scene& scene) {
    return m_Jobs.emplace_back(Job{.toUnload = &scene}).operation;
}

void SceneList::Advance() {
    // Those that a hook queues meanwhile wait for the next frame.
    for (std::size_t left = m_Jobs.size(); left > 0; --left) {
        Job& job = m_Jobs.front();
        try {
            if (job.toUnload) {
                Destroy({job.toUnload});
            } else if (job.toLoad && !ContinueLoad(job)) {
                // An unfinished load stays at the front and holds back the jobs behind it, which
                // keeps the order of requests.
                return;
            }
        } catch (const std::exception& error) {
            job.operation->error = error.what();
        }
        // Reached after a failure too, so that whoever polls isDone does not wait forever.
        job.operation->progress = 1;
        job.operation->isDone = true;
        m_Jobs.pop_front();
    }
}

// Resumable: the size of `imported` is the index of the next reference, so a later call goes on
// where the last one stopped.
bool SceneList::ContinueLoad(Job& job) {
    const auto deadline = std::chrono::steady_clock::now() + kImportBudget;
    const std::string& name = *(job.toLoad = AssetNameOf(*job.toLoad));
    AssetStore* store = Assets::Locate(name);
    try {
        if (!job.references) {
            job.references = Assets::ReferencesIn(Json::Parse(Base::AsText(store->Read(name))));
        }
        while (job.imported.size() < job.references->size()) {
            job.imported.push_back(Assets::Load((*job.references)[job.imported.size()], store));
            // The extra 1 stands for building the scene: with 4 references the imports end at 0.8,
            // and Advance sets the final 1.
            job.operation->progress =
                static_cast<float>(job.imported.size()) / static_cast<float>(job.references->size() + 1);
            // Checked after an import, so a call with references left gets through at least one
            // unless it throws, however slow it is.
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
        }
    } catch (const Base::Error&) { // NOLINT(bugprone-empty-catch)
        // The load below meets the same fault, and can name the object that it belongs to.
    }
    Load(name);
    return true;
}

void SceneList::Destroy(const std::vector<Scene*>& doomed) {
    std::vector<SceneObject*> holders;
    holders.reserve(doomed.size());
    for (const Scene* scene : doomed) {
        holders.push_back(&scene->Holder());
    }
    Use<Lifecycle>().DestroyDoomed(holders);

    for (Scene* scene : doomed) {
        const auto place = std::ranges::find(scenes, scene, &std::unique_ptr<Scene>::get);
        // ReleaseLater takes over ownership, because the signal and Expire below still use the
        // scene.
        Base::ReleaseLater(std::move(*place));
        scenes.erase(place);
        if (active == scene) {
            active = nullptr;
        }
    }
    // A second loop, so that handlers find none of the doomed scenes in the list.
    for (Scene* scene : doomed) {
        Log::Guard([&] { unloaded.Raise(*scene); });
        scene->Expire();
    }
}

void SceneList::DestroyAll() {
    do { // A handler that makes an object also makes a scene for it.
        std::vector<Scene*> all(scenes.size());
        std::ranges::transform(scenes, all.begin(), &std::unique_ptr<Scene>::get);
        Destroy(all);
    } while (!scenes.empty());

    // The queue is emptied first. Unloads count as done, since their scenes are gone; loads fail.
    for (const Job& job : std::exchange(m_Jobs, {})) {
        *job.operation = {.progress = 1, .isDone = true, .error = job.toLoad ? "every scene was replaced" : ""};
    }
}

void SceneList::LoadReplacement() {
    try {
        // The request is cleared before loading, so a hook that asks for another replacement is
        // not overwritten. One must be pending on entry.
        Load(*std::exchange(replacement, std::nullopt));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        Application::Quit(1); // Nothing is left to show.
    }
}

} // namespace Engine
