#pragma once

#include "app/shell/procedures/experience/ExperienceState.h"

namespace GM {

class EditDrumController;
class EditDrumProcedure;

/// The base of the workshop's states.
class BaseEditDrumPState : public ExperienceState<EditDrumProcedure> {
public:
    void OnLeave(bool isShutdown) override;

protected:
    /// By its row of the "Sound" table. It replaces the state's last one, and ends when the state is left.
    void PlaySelectionSound(int id);

    /// Asks the visitor whether to leave for the home page.
    void OnExit();

    /// Goes on once the drum is there and in sight, showing it again from its record if need be. Without a record it
    /// logs an error and does not go on.
    void WithDrum(const Base::Action& next);
    /// Shows the drum of the procedure's record, and goes on when it has become the current one.
    void ShowDrum(const Base::Action& next);

    [[nodiscard]] EditDrumController& Workshop() const;

private:
    std::optional<int> m_CurrentSoundID;
};

/// Where the machine starts, and where it goes when asked for a state that it lacks. Nothing happens in it.
class DefaultEditDrumPState final : public BaseEditDrumPState {};

} // namespace GM
