/*
 * Scrolls, shortens and refills a recycling list, and checks that cells exist only for the part in
 * view. The fixture shows a list two cells wide, names each cell after its index and records every
 * fill in order. The tests then look cells up by index under the content object.
 */
#include "app/ui/list/UICircularScrollView.h"
#include "tests/app/ui/widgets/WidgetsTest.h"

namespace GM {
namespace {

using Engine::SceneObject;
using Engine::Vec2;
using Engine::UI::RectTransform;

class RecyclingListTest : public Testing::WidgetsTest {
protected:
    RecyclingListTest() {
        list.Init([this](SceneObject* cell, int index) {
            EXPECT_EQ(cell->Name(), std::to_string(index));
            filled.push_back(index);
        });
    }

    // The pattern cell is itself a child of the content, so it is left out of the count.
    [[nodiscard]] int CellCount() const { return content.ChildCount() - 1; }

    // Declared first, because the references below are taken from it during construction.
    SceneObject& object = Show(R"({"template": "Assets/GameMain/UI/Common/RecyclingList.template",
        "components": {"RectTransform": {"size": [400, 300]}, "UICircularScrollView": {"row": 2, "spacing": 10, "leftOrTopSpace": 60}},
        "overrides": {"Viewport/Content/Cell": {"components": {"RectTransform": {"size": [100, 50]}}}}})");
    UICircularScrollView& list = *object.Get<UICircularScrollView>();
    SceneObject& content = *object.Find("Viewport/Content");
    std::vector<int> filled;
};

TEST_F(RecyclingListTest, TenThousandRowsHaveObjectsOnlyInView) {
    list.ShowList(20000);
    // Lines start at 60, 120, 180, 240 and 300; the one at the lower edge counts too, giving five
    // lines of two.
    EXPECT_EQ(CellCount(), 10);
    EXPECT_EQ(content.Require<RectTransform>("3")->AnchoredPosition(), Vec2(170, -120));

    visitor.Send(Engine::MouseMoveEvent{{400, 300}});
    visitor.Send(Engine::WheelEvent{{0, -1e6}});
    // A 300 high view can touch six lines of pitch 60 at once.
    EXPECT_LE(CellCount(), 12);
    EXPECT_EQ(content.Find("0"), nullptr);
    int clicked = -1;
    list.GridClickEvent.Add([&](IScrollViewGrid& grid, const auto&) { clicked = grid.GridIndex(); });
    visitor.Click(content.Require("19999"));
    EXPECT_EQ(clicked, 19999);
    EXPECT_EQ(list.SelectGridIndex(), 19999);

    filled.clear();
    list.MoveToLeft();
    Step();
    EXPECT_THAT(filled, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(RecyclingListTest, AShorterListKeepsItsFirstCellsAndGoesBackToTheStart) {
    list.ShowList(20);
    // Leaves the start, so that the zero below can only come from a reset.
    visitor.Drag({550, 200}, {550, 260});
    const Base::Ref kept = content.Find("2");
    list.ShowList(5);
    EXPECT_EQ(content.Find("2"), kept);
    EXPECT_EQ(CellCount(), 5);
    EXPECT_EQ(content.Get<RectTransform>()->AnchoredPosition().y, 0);
    EXPECT_EQ(content.Get<RectTransform>()->Size().y, 420);
}

TEST_F(RecyclingListTest, TheFirstListStartsAtTheStartEvenWhenItIsEmpty) {
    content.Get<RectTransform>()->SetAnchoredPosition({0, 80});
    list.ShowList(0);
    EXPECT_EQ(content.Get<RectTransform>()->AnchoredPosition().y, 0);
    EXPECT_EQ(CellCount(), 0);
}

TEST_F(RecyclingListTest, BadSettingsIndicesAndCallbacksDoNoHarm) {
    list.SetFields(Base::Value::Map({{"row", 0}, {"direction", "Horizontal"}}));
    bool shortened = false;
    list.Init([&](SceneObject*, int index) {
        // Shortens the list from inside its own fill; the flag limits this to once.
        if (index == 3 && !std::exchange(shortened, true)) {
            list.ShowList(3);
        }
    });
    list.ShowList(100);
    for (const int index : {-1, 0, 4, 100}) {
        list.UpdateCell(index);
        list.UpdateShowCell(index);
    }
    EXPECT_EQ(CellCount(), 3);
    // Zero rows are laid out as one: 60 + 2 * (100 + 10) = 280.
    EXPECT_EQ(content.Require<RectTransform>("2")->AnchoredPosition(), Vec2(280, 0));
}

} // namespace
} // namespace GM
