#pragma once

#include "app/shell/procedures/ProcedureBasics.h"

#include <array>

namespace GM {

/// The end of the start-up chain: loads the tables and then the fonts that they list, each once a run. What fails to
/// load is logged, and the app waits here.
class PreloadProcedure final : public ListeningProcedure {
public:
    static constexpr std::array<std::string_view, 9> DataTableNames = {
        "Scene", "Entity", "UIPanel", "BGM", "Sound", "UISound", "Drum", "Font", "RichFont"};

    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    enum class FontKind { Plain, Rich };

    void LoadDataTable(std::string_view name);
    template <class Row>
    void LoadFonts(FontKind kind);
    void LoadFont(FontKind kind, const std::string& assetName, const std::string& tag);

    int m_PendingLoads = 0;
    bool m_HasRequestedFonts = false;
};

} // namespace GM
