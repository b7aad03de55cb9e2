#include "app/battle/BattleTexts.h"

#include "app/shell/procedures/experience/ExperienceResources.h"
#include "app/shell/services/GameFacade.h"
#include "framework/host/ZellTools.h"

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
    return found != list_HotspotDatas.end() ? &*found : nullptr;
}

BattleTextsLoad::BattleTextsLoad(BattleTexts& texts) {
    Load("BattleIntroduce", "战场旁白文档", texts.list_BattleIntroduce);
    Load("HotspotInfo", "战场热点文档", texts.list_HotspotDatas);
}

template <class Entry>
void BattleTextsLoad::Load(std::string_view configName, std::string_view kind, std::vector<Entry>& entries) {
    const auto parse = [=, this, &entries](std::string_view text) {
        try {
            auto parsed = ZellStage::Runtime::ZellTools::Json::ToObject<std::optional<std::vector<Entry>>>(text);
            ZellFramework::Require(parsed.has_value(), "解析Json文件失败");
            entries = std::move(*parsed);
            ++m_Read;
        } catch (const Base::Error& error) {
            ZellDebug::LogError("加载 '{0}' {1}失败，原因：{2}", configName, kind, error);
            ++m_Failed;
        }
    };
    const auto report = [this, kind](const std::string& assetName, const std::string& error) {
        ZellDebug::LogError("加载 '{0}' {1}失败 ,错误原因 '{2}'.", assetName, kind, error);
        ++m_Failed;
    };
    ExperienceResources::LoadConfigText(configName, {this, parse}, {this, report});
}

} // namespace GM
