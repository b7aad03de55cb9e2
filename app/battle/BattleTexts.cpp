/*
 * Maps the entries of the battle's two texts to their named fields, and looks entries up by id or
 * title with a linear search.
 */
#include "app/battle/BattleTexts.h"

namespace GM {

void BattleIntroduce::DeclareFields(Base::Fields& fields) {
    fields("ID", ID);
    fields("Title", Title);
    fields("Content", Content);
}

void HotspotData::DeclareFields(Base::Fields& fields) {
    fields("Title", Title);
    fields("Url", Url);
    fields("Content", Content);
}

BattleIntroduce BattleTexts::Introduction(int id) const {
    const auto found = std::ranges::find(list_BattleIntroduce, id, &BattleIntroduce::ID);
    return found != list_BattleIntroduce.end() ? *found : BattleIntroduce{.ID = id};
}

const HotspotData* BattleTexts::FindHotspot(std::string_view title) const {
    const auto found = std::ranges::find(list_HotspotDatas, title, &HotspotData::Title);
    // Points into the list itself, so it dangles once the list is refilled or cleared.
    return found != list_HotspotDatas.end() ? &*found : nullptr;
}

} // namespace GM
