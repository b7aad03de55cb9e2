/*
 * Fits the shared loading states to the drum. DrumLoading gathers the next states, log texts,
 * scene number and delay, and each final class hands it to one of the templates.
 */
#pragma once

#include "app/drum/states/StartPState.h"
#include "app/shell/procedures/experience/LoadingStates.h"

// A second way to the workshop's scene, by loading panels. Nothing leads into it: StartPState does the same work.

namespace GM {

// Declared ahead because each side needs the other: DrumLoading names these classes, and they
// derive from templates over DrumLoading. An alias needs no more than a declaration.
class TransferPState;
class UpdateResPState;
class PreloadPState;
class ChangeDrumScenePState;

struct DrumLoading {
    using State = BaseEditDrumPState;
    using Transfer = TransferPState;
    using Update = UpdateResPState;
    using Preload = PreloadPState;
    using ChangeScene = ChangeDrumScenePState;
    using Start = StartPState;
    using AfterPreload = StartPState;

    // Constants of the type itself, so the templates can use them without an object of
    // DrumLoading.
    static constexpr std::string_view kTransferLog = "State >> DrumTransfer...";
    static constexpr std::string_view kUpdateLog = "State >> [Drum]UpdateRes...";
    static constexpr std::string_view kPreloadLog = "State >> [Drum]Preload...";
    static constexpr std::string_view kLogName = " 'Drum'";
    static constexpr int kSceneId = EditDrumProcedure::EditDrumSceneID;
    static constexpr float kLoadDelay = 0;
};

class TransferPState final : public TransferState<DrumLoading> {};
class UpdateResPState final : public UpdateResState<DrumLoading> {};
class PreloadPState final : public PreloadState<DrumLoading> {};
class ChangeDrumScenePState final : public ChangeSceneState<DrumLoading> {};

} // namespace GM
