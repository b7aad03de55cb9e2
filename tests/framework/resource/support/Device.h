#pragma once

#include "engine/scene/Runtime.h"
#include "framework/resource/host/DownloadComp.h"
#include "framework/resource/host/ResourceComp.h"
#include "framework/resource/update/Verification.h"

#include <functional>

namespace Testing {

/// One run of an app that has only the framework's resource components, on a folder that outlives it. Time is stepped
/// by hand, and downloads never time out unless a test says so. Each wait throws after a minute of real time.
class Device {
public:
    struct Options {
        /// Unspecified for editor-resource mode, on the folder's "Assets".
        ZellFramework::ResourceMode mode = ZellFramework::ResourceMode::Updatable;
        /// More of ResourceComp's settings, as JSON members that each end in a comma.
        std::string settings;
        /// Waits take a sixtieth of a real second a frame, as the app does.
        bool isPaced = false;
    };
    struct Checked {
        int moved = 0;
        int removed = 0;
        int toUpdate = 0;

        bool operator==(const Checked&) const = default;
    };
    struct Loaded {
        ZellFramework::LoadResourceStatus status = ZellFramework::LoadResourceStatus::Success;
        Base::UserData asset;
        /// The failure's message, or a text asset's or a binary's contents.
        std::string text;
    };

    Device(const std::string& folder, const Options& options);
    explicit Device(const std::string& folder) : Device(folder, Options()) {}
    ~Device();

    [[nodiscard]] static std::string ReadOnlyArea(const std::string& folder) { return folder + "/Streaming/Package"; }
    [[nodiscard]] static std::string ReadWriteArea(const std::string& folder) { return folder + "/Persistent/Test"; }

    [[nodiscard]] ZellStage::Runtime::ResourceComp& Resources() const;
    [[nodiscard]] ZellStage::Runtime::DownloadComp& Downloads() const;

    void Step(int frames = 1, float seconds = 1.0F / 60);
    /// Also throws what a frame logged as an error, if `stopOnError` is set.
    void Await(const std::function<bool()>& condition);
    bool stopOnError = false;

    void Init();
    /// Fetches the list if the stored one is another, or damaged. Returns why that failed; empty on success.
    std::string FetchList(const std::string& serverAddress, int version, const ZellFramework::ListedMeasures& list);
    Checked Check();
    bool Update(const std::string& group = {});

    Loaded Load(const std::string& assetName);
    Loaded LoadScene(const std::string& sceneAssetName);
    bool UnloadScene(const std::string& sceneAssetName);
    Loaded LoadBinary(const std::string& assetName);

private:
    std::unique_ptr<Engine::Runtime> m_Runtime;
    bool m_IsPaced;
};

} // namespace Testing
