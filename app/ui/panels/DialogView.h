#pragma once

#include "app/ui/panels/DialogParams.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace Engine::UI {
class Text;
} // namespace Engine::UI

namespace GM {

enum class DialogButton { Confirm, Cancel, Other };

/// The texts and buttons of a dialog, filled from a DialogParams. A member of the component that shows the dialog.
class DialogView {
public:
    /// These find their parts by path below `root`, and throw for one that is missing.
    void Bind(const Engine::SceneObject& root, std::string_view titlePath, std::string_view messagePath);
    /// Its caption is the first text below it.
    void AddButton(DialogButton role, const Engine::SceneObject& root, std::string_view path,
                   const Base::Action& onClick);

    /// Also pauses the game, if the record says so.
    void Show(const DialogParams& params);
    /// Resumes the game if Show paused it.
    void EndPause();
    /// Ends the pause, forgets the record and puts back the default texts.
    void Clear();

    [[nodiscard]] const DialogParams& Params() const { return m_Params; }

    /// That button's action with its user data, good whatever becomes of the dialog.
    [[nodiscard]] Base::Action ActionOf(DialogButton role) const;

private:
    struct Caption {
        DialogButton role;
        Base::Ref<Engine::UI::Text> text;
    };

    DialogParams m_Params;
    Base::Ref<Engine::UI::Text> m_TitleText;
    Base::Ref<Engine::UI::Text> m_MessageText;
    std::vector<Caption> m_Captions;
};

} // namespace GM
