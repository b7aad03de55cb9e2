/*
 * Brings in the data tables first and the fonts named by the Font and RichFont tables second,
 * because the font rows can be read only once their tables are there. One counter, m_PendingLoads,
 * covers both phases: a request raises it, a success lowers it, and a failure is logged and leaves
 * it raised. OnUpdate watches the counter, asks for the fonts when the tables are done, and moves
 * to TransferProcedure when the fonts are done too. A single failed load therefore holds the
 * procedure here.
 */
#include "app/shell/procedures/startup/PreloadProcedure.h"

#include "app/shell/procedures/TransferProcedure.h"
#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GMUtility.h"
#include "app/shell/services/tables/DataTableExtension.h"
#include "app/ui/panels/BaseCanvasPanel.h"
#include "engine/ui/Font.h"
#include "framework/host/EventComp.h"
#include "framework/presentation/host/ui/UIComp.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {
namespace {

using namespace ZellStage::Runtime;
using FontAsset = std::shared_ptr<Engine::UI::Font>;

// A row with this tag supplies the default font as well; rows with other tags are only added under
// their tag.
constexpr std::string_view kMainFontTag = "Font0";

void LogTableFailure(const std::string& assetName, std::string_view reason) {
    ZellDebug::LogError("加载数据表资源 '{0}' 失败, 原因 '{1}'", assetName, reason);
}

void InstallFont(const std::string& tag, const FontAsset& font) {
    GameFacade::UI()->AddFont(tag, font);
    if (tag == kMainFontTag) {
        BaseCanvasPanel::SetMainFont(font);
        GameFacade::UI()->SetMainFont(font);
    }
}

void InstallRichFont(const std::string& tag, const FontAsset& font) {
    BaseCanvasPanel::AddFont(tag, font);
    if (tag == kMainFontTag) {
        BaseCanvasPanel::SetDefaultRichTextFont(font);
    }
}

} // namespace

void PreloadProcedure::OnEnter() {
    ZellDebug::Log("Pro >> Preload...");
    // The event bus also carries tables that others load, so only events whose UserData is this
    // procedure count. LoadDataTable passes that pointer.
    const auto onSuccess = [this](Base::Object*, const LoadDataTableSuccessEventArgs& e) {
        m_PendingLoads -= e.UserData == this ? 1 : 0;
    };
    const auto onFailure = [this](Base::Object*, const LoadDataTableFailureEventArgs& e) {
        if (e.UserData == this) {
            LogTableFailure(e.DataTableAssetName, e.ErrorMessage);
        }
    };
    GameFacade::Event()->Register(MsgEvent::DataTable::LoadDataTableSuccess, this, onSuccess);
    GameFacade::Event()->Register(MsgEvent::DataTable::LoadDataTableFailure, this, onFailure);
    m_PendingLoads = 0;
    for (const std::string_view name : DataTableNames) {
        LoadDataTable(name);
    }
}

void PreloadProcedure::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // Stays above zero after a failed load, which is what keeps the app from going on with a table
    // or font missing.
    if (m_PendingLoads > 0) {
        return;
    }
    // The exchange is true only the first time, so the fonts are requested once. The return leaves
    // the new loads to the next update; if both font tables are empty, that update finds zero
    // pending and goes on.
    if (!std::exchange(m_HasRequestedFonts, true)) {
        LoadFonts<DRFont>(FontKind::Plain);
        LoadFonts<DRRichFont>(FontKind::Rich);
        return;
    }
    performFsm->SetData<ZellFramework::VarBool>(GMConstant::FsmData_HasLoadBaseRes, true);
    ChangeState<TransferProcedure>();
}

void PreloadProcedure::LoadDataTable(std::string_view name) {
    const std::string className = std::string(DataTableExtension::DataRowClassPrefixName).append(name);
    // A table that is already there is not counted, so coming back here does not wait for it.
    if (GameFacade::DataTable()->HasDataTable(Base::TypeRegistry::Find(className))) {
        return;
    }
    const std::string assetName = GMUtility::Asset::GetDataTableAsset(name);
    // Counted before the call, so that a success reported during it finds its own load in the
    // count. If the call throws, the count stays up, just as after a reported failure.
    ++m_PendingLoads;
    try {
        DataTableExtension::LoadDataTable(name, assetName, this);
    } catch (const std::exception& error) {
        LogTableFailure(assetName, error.what());
    }
}

template <class Row>
void PreloadProcedure::LoadFonts(FontKind kind) {
    for (const Row* row : GameFacade::DataTable()->GetDataTable<Row>()->GetAllDataRows()) {
        LoadFont(kind, row->AssetName, row->FontTag);
    }
}

void PreloadProcedure::LoadFont(FontKind kind, const std::string& assetName, const std::string& tag) {
    const auto onSuccess = [this, kind, tag](const std::string&, const Base::UserData& asset, float,
                                             const Base::UserData&) {
        // Both installers have the same signature, so the kind simply picks which of them receives
        // the tag and the font.
        --m_PendingLoads;
        (kind == FontKind::Plain ? InstallFont : InstallRichFont)(tag, asset.Share<Engine::UI::Font>());
    };
    const auto onFailure = [kind, assetName](const std::string& fullName, ZellFramework::LoadResourceStatus,
                                             const std::string& message, const Base::UserData&) {
        ZellDebug::LogWarning(kind == FontKind::Plain ? "无法从资源 '{1}' 加载字库 '{0}' ,错误原因 '{2}'."
                                                      : "无法从资源 '{1}' 加载富文本字库 '{0}' ,错误原因 '{2}'.",
                              assetName, fullName, message);
    };
    ++m_PendingLoads;
    GameFacade::Resource()->LoadAsset(GMUtility::Asset::GetFontAsset(assetName), Base::Type::Of<Engine::UI::Font>(),
                                      GMConstant::AssetPriority::FontAsset,
                                      ZellFramework::LoadAssetCallbacks({this, onSuccess}, onFailure));
}

} // namespace GM
