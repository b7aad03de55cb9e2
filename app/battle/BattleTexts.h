#pragma once

#include "base/Fields.h"

namespace GM {

/// An entry of the text "BattleIntroduce".
struct BattleIntroduce {
    static constexpr int kEndTextId = 1001;

    int ID = 0; ///< A battle's index, or kEndTextId.
    std::string Title;
    std::string Content;

    void DeclareFields(Base::Fields& fields);
};

/// An entry of the text "HotspotInfo".
struct HotspotData {
    std::string Title; ///< The same as its hotspot's in the scene.
    std::string Url;   ///< A web address, or a page's path below the streaming folder.
    std::string Content;

    void DeclareFields(Base::Fields& fields);
};

/// The battle's two texts. One that could not be read is empty.
struct BattleTexts {
    std::vector<BattleIntroduce> list_BattleIntroduce;
    std::vector<HotspotData> list_HotspotDatas;

    /// An entry with no title and no content when there is none.
    [[nodiscard]] BattleIntroduce Introduction(int id) const;
    /// The first with that title; null when there is none.
    [[nodiscard]] const HotspotData* FindHotspot(std::string_view title) const;
};

} // namespace GM
