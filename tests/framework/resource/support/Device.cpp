/*
 * Runs an app inside the test process and turns the resource calls that answer through callbacks
 * into calls that block and return a value. The constructor writes a scene from the options,
 * mounts the folder and loads the scene; later calls reach the components through the facade. A
 * blocking method starts its request with callbacks that fill a local optional, then passes Await
 * a condition that looks at it. Await steps the runtime frame by frame until the condition holds,
 * and throws if it takes too long.
 */
#include "tests/framework/resource/support/Device.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Types.h"
#include "framework/host/RunTimeFacade.h"
#include "framework/host/Types.h"
#include "framework/resource/host/Types.h"

#include <thread>

namespace Testing {
namespace {

using namespace ZellFramework;
using namespace ZellStage::Runtime;
using Text = const std::string&;
using Any = const Base::UserData&;

// Not valid JSON until the constructor has put the ResourceComp members in place of SETTINGS.
constexpr std::string_view kScene = R"({"objects": [{"name": "Framework", "components": {
    "FacadeComp": {}, "EditorResourceComp": {}, "EventComp": {}, "ObjectPoolComp": {}, "FileSystemComp": {},
    "DataTableComp": {}, "DownloadComp": {"timeout": 1e30}, "ResourceComp": {SETTINGS}}}]})";

// The callback holds a reference to the caller's optional, so that must still exist when the
// failure arrives. The asset of a failed load stays empty.
LoadFailureCallback FailureInto(std::optional<Device::Loaded>& result) {
    return [&result](Text, LoadResourceStatus status, Text message, Any) { result = {status, {}, message}; };
}

/// Keeps the first error that is logged while it lives.
struct ErrorTrap : Base::Object {
    // The destructor has to name the same object and method as this line, or the log would go on
    // calling a trap that is gone.
    ErrorTrap() { Engine::Log::AddListener({this, &ErrorTrap::OnMessage}); }
    ~ErrorTrap() override { Engine::Log::RemoveListener({this, &ErrorTrap::OnMessage}); }

    void OnMessage(Engine::Log::Level level, std::string_view text) {
        if (level == Engine::Log::Level::Error && error.empty()) {
            error = text;
        }
    }
    std::string error;
};

} // namespace

// The types are registered before the scene that names them is loaded, and the scene file is
// written before the load that reads it.
Device::Device(const std::string& folder, const Options& options) : m_IsPaced(options.isPaced) {
    Engine::Log::SetPrintLevel(Engine::Log::Level::Error);
    Engine::RegisterSceneTypes();
    RegisterHostTypes();
    RegisterResourceHostTypes();

    const bool isEditor = options.mode == ResourceMode::Unspecified;
    m_Runtime =
        std::make_unique<Engine::Runtime>(Engine::ApplicationSettings{.isEditor = isEditor,
                                                                      .projectFolder = folder,
                                                                      .streamingFolder = folder + "/Streaming",
                                                                      .persistentFolder = folder + "/Persistent",
                                                                      .cacheFolder = folder + "/Cache"});
    // The caller's members come first, which is why each ends in a comma: `"a": 1,` becomes `"a":
    // 1, "resourceMode": "..."`. Empty settings leave just the mode.
    const std::string settings = Base::Format(R"({0} "resourceMode": "{1}")", options.settings, options.mode);
    Base::File::Write(folder + "/Assets/First.scene", Base::Text::Replace(kScene, "SETTINGS", settings));
    Engine::Assets::Mount(std::make_shared<Engine::FolderStore>(folder));
    Engine::Scenes::LoadNow("Assets/First.scene");
    Step();
}

Device::~Device() = default;

ResourceComp& Device::Resources() const {
    return *RunTimeFacade::GetComp<ResourceComp>();
}

DownloadComp& Device::Downloads() const {
    return *RunTimeFacade::GetComp<DownloadComp>();
}

// The seconds are app time, given to each frame in full; no real time is waited for here.
void Device::Step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) {
        m_Runtime->Step(seconds, Engine::Drawing::Skipped);
    }
}

// The condition is tested before the first frame, so one that already holds costs no step.
void Device::Await(const std::function<bool()>& condition) {
    using Clock = std::chrono::steady_clock;
    // The trap hears only what is logged during this wait. An error logged by the call that
    // started the request, before Await, is not in it.
    const ErrorTrap trap;
    const Clock::time_point deadline = Clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        const Clock::time_point start = Clock::now();
        // An error logged in the frame that fulfils the condition does not throw, as the condition
        // is looked at first. With `stopOnError` unset, an error still shows up in the message
        // when the wait runs out.
        if (start > deadline || (stopOnError && !trap.error.empty())) {
            throw Base::Error(start > deadline ? "The wait ran out. " + trap.error : trap.error);
        }
        Step();
        // The pause counts from the start of the frame, so a slow frame shortens it or skips it.
        // Unpaced, 200 microseconds allow up to 5000 frames a real second, which is about 83
        // seconds of app time.
        std::this_thread::sleep_until(start + std::chrono::microseconds(m_IsPaced ? 16'667 : 200));
    }
}

void Device::Init() {
    bool isDone = false;
    Resources().InitResources([&] { isDone = true; });
    Await([&] { return isDone; });
}

std::string Device::FetchList(const std::string& serverAddress, int version, const ListedMeasures& list) {
    Resources().SetUpdatePrefixUri(serverAddress);
    if (Resources().CheckVersionList(version, list.length, list.hashCode) == CheckVersionListResult::Updated) {
        return {};
    }
    // Empty text means success here, so the wait has to ask whether there is a value and not
    // whether there is text.
    std::optional<std::string> error;
    Resources().UpdateVersionList(
        list.length, list.hashCode, list.compressedLength, list.compressedHashCode,
        UpdateVersionListCallbacks([&](Text, Text) { error = ""; }, [&](Text, Text message) { error = message; }));
    Await([&] { return error.has_value(); });
    return *error;
}

Device::Checked Device::Check() {
    std::optional<Checked> result;
    Resources().CheckResources(
        [&](int moved, int removed, int toUpdate, std::int64_t, std::int64_t) { result = {moved, removed, toUpdate}; });
    Await([&] { return result.has_value(); });
    return *result;
}

bool Device::Update(const std::string& group) {
    std::optional<bool> result;
    Resources().UpdateResources(group, [&](IResourceGroup&, bool succeeded) { result = succeeded; });
    // A failed update comes back as false through the same callback; only the wait itself throws.
    Await([&] { return result.has_value(); });
    return *result;
}

Device::Loaded Device::Load(const std::string& assetName) {
    std::optional<Loaded> result;
    const auto onLoaded = [&](Text, Any asset, float, Any) {
        // An asset that is no text asset still counts as loaded; it is returned with empty text.
        const auto* text = asset.As<Engine::TextAsset>();
        result = {LoadResourceStatus::Success, asset, text != nullptr ? std::string(text->Text()) : ""};
    };
    Resources().LoadAsset(assetName, LoadAssetCallbacks(onLoaded, FailureInto(result)));
    Await([&] { return result.has_value(); });
    return *result;
}

Device::Loaded Device::LoadScene(const std::string& sceneAssetName) {
    std::optional<Loaded> result;
    // On success a default Loaded is enough: its status is Success, and a scene hands over no
    // asset or text.
    Resources().Manager().LoadScene(
        sceneAssetName, 0, LoadSceneCallbacks([&](Text, float, Any) { result = Loaded(); }, FailureInto(result)), {});
    Await([&] { return result.has_value(); });
    return *result;
}

bool Device::UnloadScene(const std::string& sceneAssetName) {
    std::optional<bool> result;
    Resources().Manager().UnloadScene(
        sceneAssetName, UnloadSceneCallbacks([&](Text, Any) { result = true; }, [&](Text, Any) { result = false; }),
        {});
    Await([&] { return result.has_value(); });
    return *result;
}

Device::Loaded Device::LoadBinary(const std::string& assetName) {
    std::optional<Loaded> result;
    const auto onLoaded = [&](Text, const Base::Bytes& bytes, float, Any) {
        result = Loaded{.text = std::string(Base::AsText(bytes))};
    };
    Resources().LoadBinary(assetName, LoadBinaryCallbacks(onLoaded, FailureInto(result)));
    Await([&] { return result.has_value(); });
    return *result;
}

} // namespace Testing
