/*
 * Runs the editing pages from shared code: the option pages are each described by one OptionPage
 * record, while the alloy, result, stamp and name pages have their own methods. Showing an option
 * page stores its descriptions, opens it and passes the initial index to Select, which a tap
 * reaches too; Select raises the page's signal, writes the text and lights the button.
 * m_Introduces and the three text lines are shared, so each page overwrites what the former one
 * left. OnCreate binds the controls once, while OnEnter and OnExit reset what belongs to a single
 * opening.
 */
#include "app/drum/panels/EditDrumPanel.h"

#include "app/drum/panels/ClickSound.h"
#include "app/drum/panels/Pictures.h"
#include "app/ui/widgets/BtnToggleController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/host/ZellUtilityExtension.h"
#include "framework/host/tools/DateTool.h"

namespace GM {

using namespace Engine;

struct EditDrumPanel::OptionPage {
    // Which of the two lines takes an option's description; Select blanks the other.
    enum class Line { Introduce, Tip };

    std::string_view path;
    std::string_view title;
    int uiSound; ///< 0 for none.
    // A pointer to member, so that one constant record serves every instance of the panel.
    Base::Signal<int> EditDrumPanel::* chosen;
    Line description;

    static const OptionPage kType, kSize, kThickness, kDecorate, kEar, kPattern, kEducate;

    [[nodiscard]] BtnToggleController& Group(const EditDrumPanel& panel) const {
        return *RequireInside<BtnToggleController>(panel.Owner().Require(path), "Scroll View");
    }
};

// clang-format off
using Panel = EditDrumPanel;
const Panel::OptionPage Panel::OptionPage::kType      {"bg/typeList",      "请选择铸造的铜鼓类型", 10001, &Panel::ClickType,      Line::Introduce};
const Panel::OptionPage Panel::OptionPage::kSize      {"bg/sizeList",      "请选择铸造尺寸",       10002, &Panel::ClickPart,      Line::Tip};
// Sound 0 keeps this page silent, and also leaves the first-selection flag as it was.
const Panel::OptionPage Panel::OptionPage::kThickness {"bg/thicknessList", "请选择铸造厚度",       0,     &Panel::ClickThickness, Line::Tip};
const Panel::OptionPage Panel::OptionPage::kDecorate  {"bg/decorateList",  "请选择立体装饰物",     10003, &Panel::ClickDecorate,  Line::Introduce};
const Panel::OptionPage Panel::OptionPage::kEar       {"bg/earList",       "安装实心耳",           10004, &Panel::ClickEar,       Line::Introduce};
const Panel::OptionPage Panel::OptionPage::kPattern   {"bg/patternList",   "搭配纹饰",             10005, &Panel::ClickPattern,   Line::Introduce};
const Panel::OptionPage Panel::OptionPage::kEducate   {"bg/educateList",   "调节定音",             10007, &Panel::ClickEducate,   Line::Tip};
// clang-format on

namespace {

constexpr std::string_view kExitButton = "SafeArea/btns/Button_Exit";
constexpr std::string_view kReturnButton = "SafeArea/btns/Button_Return";
constexpr std::string_view kSubmitButton = "SafeArea/Button_Submit";
constexpr std::string_view kAlloyPage = "bg/materialList";
constexpr std::string_view kFailedPage = "SafeArea/SmeltFailed";
constexpr std::string_view kSuccessPage = "SafeArea/SmeltSuccess";
constexpr std::string_view kStampPage = "bg/stampDrum";
constexpr std::string_view kNamePage = "bg/nameDrum";
constexpr int kAlloySound = 10006;

std::string Today() {
    const auto now = ZellStage::Runtime::ZellTools::DateTool::Now();
    return Base::Format("{0}年{1}月{2}日", now.year, now.month, now.day);
}

} // namespace

void EditDrumPanel::OnCreate() {
    m_Title = Owner().Require<UI::Text>("SafeArea/Title");
    m_Tip = Owner().Require<UI::Text>("SafeArea/Tip");
    m_Introduce = Owner().Require<UI::Text>("SafeArea/Introduce");
    ForwardClick(*this, kExitButton, ClickExit);
    ForwardClick(*this, kReturnButton, ClickReturn);
    ForwardClick(*this, kSubmitButton, ClickSubmit);
    OnClick(*this, "SafeArea/SmeltFailed/btnAgain", [this] { SmeltAgain.Raise(); });
    OnClick(*this, "SafeArea/SmeltSuccess/btnComfirm", [this] { SmeltComfirm.Raise(); });

    for (const OptionPage* page :
         {&OptionPage::kType, &OptionPage::kSize, &OptionPage::kThickness, &OptionPage::kDecorate, &OptionPage::kEar,
          &OptionPage::kPattern, &OptionPage::kEducate}) {
        BindOptions(*page);
    }
    m_Alloy.Bind(Owner().Require(kAlloyPage));
    BindTeaching();
    BindInscriptions();
    for (const std::string_view page : {kAlloyPage, kFailedPage, kSuccessPage, kStampPage, kNamePage}) {
        AddChildPanel(&Owner().Require(page));
    }
    // After the last AddChildPanel, so that every page starts closed.
    CloseAllChildPanel();
    SetStampTexture(nullptr);
}

void EditDrumPanel::BindOptions(const OptionPage& page) {
    // The handlers keep a reference to the record, which must therefore outlive the panel, as the
    // static ones do.
    page.Group(*this).beClick.Add(this, [this, &page](int index) { Select(page, index); });
    // Puts out the button that loses the selection; Select lights only the new one.
    page.Group(*this).unSelect.Add(this, [this, &page](int index) { Mark(page, index, false); });
    AddChildPanel(&Owner().Require(page.path));
}

void EditDrumPanel::BindTeaching() {
    OnSoundingClick(*this, "bg/educateList/Button_Teach", [this] { OpenTeaching(); });
    // Raises no ClickTeach: the listener hears true when the teaching begins and false when it
    // ends.
    OnSoundingClick(*this, "teach1", [this] { OpenPage("teach2"); });
    OnSoundingClick(*this, "teach2", [this] {
        CloseCurrentChildPanel();
        ClickTeach.Raise(false);
    });
    AddChildPanel(&Owner().Require("teach1"));
    AddChildPanel(&Owner().Require("teach2"));
}

void EditDrumPanel::BindInscriptions() {
    const Base::Ref frame = &Owner().Require("bg/stampDrum/BG/TextMask/targetStamp");
    // The date goes when the text is emptied, so an empty stamp shows neither. It is taken at each
    // change, not when the page opens.
    m_Stamp.Changed.Add(this, [frame](const std::string& text) {
        frame->Require<UI::Text>("Text_Stamp")->SetText(text);
        frame->Require<UI::Text>("Text_Date")->SetText(text.empty() ? "" : Today());
    });
    m_Stamp.Bind(Owner().Require(kStampPage), "BG/Button_CreateStamp");
    OnSoundingClick(*this, "bg/stampDrum/BG/Button_CreateStamp",
                    [this, frame] { ClickCreateStamp.Raise(*frame->Require<UI::RectTransform>()); });
    ForwardClick(*this, "bg/stampDrum/BG/Button_SubmitStamp", ClickSubmitStamp);

    m_Name.Bind(Owner().Require(kNamePage), "BG/Button_SubmitName");
    OnSoundingClick(*this, "bg/nameDrum/BG/Button_SubmitName", [this] { ClickSubmitName.Raise(m_Name.Text()); });
}

void EditDrumPanel::ShowSelectTypePanel(Introduces introduces) {
    ShowOptions(OptionPage::kType, std::move(introduces), 0);
}

void EditDrumPanel::ShowChangeSizePanel(Introduces introduces) {
    ShowOptions(OptionPage::kSize, std::move(introduces), 0);
}

void EditDrumPanel::ShowChangeThicknessPanel(Introduces introduces) {
    ShowOptions(OptionPage::kThickness, std::move(introduces), 0);
}

void EditDrumPanel::ShowSelectDecoratePanel(Introduces introduces, int initSelection) {
    ShowOptions(OptionPage::kDecorate, std::move(introduces), initSelection);
}

void EditDrumPanel::ShowSelectEarPanel(Introduces introduces, int initSelection) {
    ShowOptions(OptionPage::kEar, std::move(introduces), initSelection);
}

void EditDrumPanel::ShowSelectPatternPanel(Introduces introduces, int initSelection) {
    ShowOptions(OptionPage::kPattern, std::move(introduces), initSelection);
}

void EditDrumPanel::ShowEducatePanel(Introduces introduces, bool isFirst) {
    ShowOptions(OptionPage::kEducate, std::move(introduces), 0);
    // After ShowOptions, so that the teaching lies over the opened page and ClickEducate is raised
    // before ClickTeach.
    if (isFirst) {
        OpenTeaching();
    }
}

void EditDrumPanel::ShowOptions(const OptionPage& page, Introduces introduces, int selection) {
    // Stored before Select runs, which reads the descriptions from here.
    m_Introduces = std::move(introduces);
    SetLines(page.title, "", "");
    OpenPage(page.path);
    page.Group(*this).Reset(selection);
    // Called directly, so that the initial option goes through the same steps as a tap: signal,
    // text and mark.
    Select(page, selection);
}

void EditDrumPanel::Select(const OptionPage& page, int index) {
    // The signal below is raised before the text and the mark change, so a handler runs while they
    // still show the former state.
    PlaySelectionSound(page.uiSound);
    (this->*page.chosen).Raise(index);
    // With three descriptions, index 3 or -1 gives an empty text rather than a read outside the
    // list; the signal has gone out all the same.
    const std::string description = index >= 0 && index < std::ssize(m_Introduces) ? m_Introduces[index] : "";
    if (page.description == OptionPage::Line::Tip) {
        SetLines(page.title, description, "");
    } else {
        SetLines(page.title, "", std::string(8, ' ') + description);
    }
    Mark(page, index, true);
}

void EditDrumPanel::Mark(const OptionPage& page, int index, bool selected) {
    const auto& buttons = page.Group(*this).btns;
    // An index without a button, such as -1, marks nothing.
    if (index < 0 || index >= std::ssize(buttons)) {
        return;
    }
    SceneObject& mark = buttons[index]->Owner().Require("on");
    selected ? EnableUI(&mark) : DisableUI(&mark);
    // The clip is optional. It plays only after the mark has been enabled, and is stopped when the
    // button loses the selection.
    if (auto* animation = mark.FindInChildren<ClipPlayer>()) {
        selected ? void(animation->Play()) : animation->Stop();
    }
}

void EditDrumPanel::PlaySelectionSound(int uiSoundId) {
    // The order of the tests matters: a 0 stops before the exchange, so the flag is used up by the
    // first selection that has a sound. If the type page comes first after OnEnter, its initial
    // selection is silent and the next tap plays 10001.
    if (uiSoundId != 0 && !std::exchange(m_IsFirstSelect, false)) {
        PlayUISound(uiSoundId);
    }
}

void EditDrumPanel::OpenTeaching() {
    // False, where OpenPage passes true: the teaching lies over the page already open.
    OpenChildPanel(&Owner().Require("teach1"), false);
    ClickTeach.Raise(true);
}

void EditDrumPanel::ShowSelectMaterialPanel(Introduces introduces, int initSelection) {
    m_Introduces = std::move(introduces);
    SetLines("请选择铸造辅材", "请调节铜锡铅三元合金的金属比例，和熔炼金属的温度", "");
    OpenPage(kAlloyPage);
    PlaySelectionSound(kAlloySound);
    // The index is only passed on; the sliders get their values from InitMaterialPanel.
    ClickMaterial.Raise(initSelection);
}

void EditDrumPanel::ShowDrumSmeltStatePanel() {
    SetLines("浇铸铜鼓", "请对准模具浇口进行浇铸", "");
    ShowPart(kSubmitButton, false);
}

void EditDrumPanel::ShowDrumSmeltSuccessPanel() {
    ShowResult(kSuccessPage, "<size=80>恭喜你浇铸成功</size>");
    // Must follow ShowResult, whose SetLines call empties the tip and centres it. The long text
    // then stays aligned left until the next SetLines.
    ZellStage::Runtime::ZellUtilityExtension::TableText(
        *m_Tip, "经过冷却之后拆开模具，浇铸好的铜鼓总算露出了雏形，接下来还需要进行定音和打磨就可以完成制作了。");
    m_Tip->SetAlignment(UI::Align::Left);
}

void EditDrumPanel::ShowDrumSmeltFailedPanel() {
    ShowResult(kFailedPage, "<size=80>浇铸失败</size>");
}

void EditDrumPanel::ShowResult(std::string_view page, std::string_view title) {
    SetLines(title, "", "");
    OpenPage(page);
    // The result page's own button is the way on. Within this panel, only OnEnter shows these
    // three again.
    for (const std::string_view button : {kExitButton, kReturnButton, kSubmitButton}) {
        ShowPart(button, false);
    }
}

void EditDrumPanel::ShowDrumStampPanel(std::string_view drumStamp) {
    ShowInscriptionPage(kStampPage);
    m_Stamp.SetText(drumStamp);
}

void EditDrumPanel::ShowDrumNamePanel(std::string_view drumName) {
    ShowInscriptionPage(kNamePage);
    m_Name.SetText(drumName);
}

void EditDrumPanel::ShowInscriptionPage(std::string_view page) {
    SetLines("", "", "");
    ShowPart(kSubmitButton, false);
    OpenPage(page);
}

void EditDrumPanel::SetStampTexture(const std::shared_ptr<Texture>& texture) {
    const SceneObject& page = Owner().Require(kStampPage);
    ShowPicture(*this, *page.Require<UI::RawImage>("BG/RawImage_Stamp"), texture);
    page.Require<UI::Button>("BG/Button_SubmitStamp")->SetInteractable(texture != nullptr);
}

void EditDrumPanel::ShowPart(std::string_view path, bool shown) {
    shown ? EnableUI(&Owner().Require(path)) : DisableUI(&Owner().Require(path));
}

void EditDrumPanel::SetLines(std::string_view title, std::string_view tip, std::string_view introduce) {
    m_Title->SetText(title);
    // An empty title also switches its object off, whereas the other two lines just go blank.
    m_Title->Owner().SetActive(!title.empty());
    m_Tip->SetText(tip);
    m_Tip->SetAlignment(UI::Align::Center);
    m_Introduce->SetText(introduce);
}

void EditDrumPanel::OnEnter(const Base::UserData& userData) {
    BaseCanvasPanel::OnEnter(userData);
    CloseAllChildPanel();
    for (const std::string_view button : {kExitButton, kReturnButton, kSubmitButton}) {
        // The smelting, result and inscription pages may have hidden some or all of these in the
        // former opening.
        ShowPart(button, true);
    }
    for (UI::ScrollView* list : Owner().FindAllInChildren<UI::ScrollView>()) {
        // Brings the lists back to one end, so that no scroll position is carried over from the
        // former opening.
        list->SetNormalizedPosition(UI::kAxisY, 1);
    }
    m_IsFirstSelect = true;
    SetMask(false);
}

void EditDrumPanel::OnExit(bool isShutdown, const Base::UserData& userData) {
    // Blocks taps while the panel closes; OnEnter lifts it.
    SetMask(true);
    BaseCanvasPanel::OnExit(isShutdown, userData);
    // Covers every public signal, those of the alloy page through their references, and a new one
    // must be added here too. The handlers that OnCreate gave to buttons, sliders and fields are
    // not in the list, since they are bound once and have to last for later openings.
    ClearAll(ClickReturn, ClickSubmit, ClickExit, ClickType, ClickPart, ClickThickness, ClickDecorate, ClickEar,
             ClickPattern, ClickMaterial, ClickEducate, MaterialChange, MaterialTemperatureChange, ClickCreateStamp,
             ClickSubmitStamp, ClickSubmitName, ClickTeach, SmeltAgain, SmeltComfirm);
    m_Introduces.clear();
    SetLines("", "", "");
}

} // namespace GM
