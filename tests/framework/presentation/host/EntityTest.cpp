/*
 * Follows entities through showing, attaching, hiding and recycling, including calls made from
 * inside their own hooks. A show loads a template, takes or makes an instance and runs the logic's
 * hooks, which write lines such as "1.hide" to the shared trace; results arrive as events kept in
 * shown, failed and hidden. Settle lets loads finish and Step advances a frame, so checks on
 * events come after one of them.
 */
#include "tests/framework/presentation/host/PresentationTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kBox = "Assets/Box.template";

// Adds no behaviour; being a distinct type is enough to force new logic onto a recycled instance.
struct OtherEntity : TracedEntity {};

class EntityTest : public PresentationTest {
protected:
    /// Shows the entities 1 to `count`, each attached to the one before if `isChain`.
    void Show(int count, bool isChain = false) {
        for (int id = 1; id <= count; ++id) {
            entities->ShowEntity<TracedEntity>(id, kBox, "Props");
            // Loading has to finish before the next round, because attaching needs both entities
            // to be present.
            Settle();
            if (isChain && id > 1) {
                entities->AttachEntity(id, id - 1);
            }
        }
        trace.Take();
    }

    std::vector<int> HiddenIds() {
        // A step is run first so that completed hides are reported. The list is emptied as it is
        // read, so each call returns only what is new since the last.
        Step();
        std::vector<int> ids;
        for (const auto& e : std::exchange(hidden, {})) {
            ids.push_back(e.EntityId);
        }
        return ids;
    }

    std::vector<ShowEntitySuccessEventArgs>& shown =
        Record<ShowEntitySuccessEventArgs>(MsgEvent::Entity::ShowEntitySuccess);
    std::vector<ShowEntityFailureEventArgs>& failed =
        Record<ShowEntityFailureEventArgs>(MsgEvent::Entity::ShowEntityFailure);
    std::vector<HideEntityCompleteEventArgs>& hidden =
        Record<HideEntityCompleteEventArgs>(MsgEvent::Entity::HideEntityComplete);
};

TEST_F(EntityTest, AnInstanceIsRecycledAndItsLogicInitialisedOncePerType) {
    Show(1);
    Entity* entity = entities->GetEntity(1);
    EXPECT_EQ(entity->Owner().Path(), "Framework/Entity Instances/EntityGroup - Props/Box");
    EXPECT_REFUSED(entities->ShowEntity<TracedEntity>(1, kBox, "Props"), "实体 id '1' 已存在.");
    entities->HideEntity(entity);
    EXPECT_FALSE(entity->Owner().IsActive());
    // The instance goes back for reuse during this step; showing 5 before it would not find it.
    Step();
    entities->ShowEntity<TracedEntity>(5, kBox, "Props", 0, ui);
    Step();
    EXPECT_THAT(shown.at(1), testing::FieldsAre(Base::Type::Of<TracedEntity>(), entity, 0, Base::UserData(ui)));

    entities->HideEntity(5);
    Step();
    Base::TypeRegistry::Register<OtherEntity>();
    entities->ShowEntity<OtherEntity>(6, kBox, "Props");
    // There is no "5.init": the same logic type came with the instance and was kept. Entity 6 has
    // another type, so its logic is created and initialised, and the old one is removed from the
    // object.
    EXPECT_EQ(trace.Take(), "1.hide 1.recycle 5.show 5.hide 5.recycle 6.init 6.show");
    EXPECT_THAT(entity->Owner().GetAll<EntityLogic>(), ElementsAre(entity->Logic<OtherEntity>()));
}

TEST_F(EntityTest, ChildrenFollowTheirParentAndHideBeforeIt) {
    Show(3, true);
    Engine::SceneObject& third = entities->GetEntity(3)->Owner();
    // 3 hangs below 2, which hangs below 1, so this would close a loop.
    EXPECT_REFUSED(entities->AttachEntity(1, 3), "后代");
    EXPECT_REFUSED(entities->AttachEntity(1, 1), "id相同");
    entities->AttachEntity(3, 1, "Socket", Base::UserData::Box(std::string("the caller's")));
    EXPECT_EQ(trace.Take(), "3.move 1.gain");
    EXPECT_EQ(third.Parent(), entities->GetEntity(1)->Owner().Find("Socket"));
    EXPECT_EQ(entities->GetChildEntityCount(1), 2);
    // An unknown node is logged and the child is attached to the parent's own object instead.
    entities->AttachEntity(3, 2, "Nowhere");
    EXPECT_TRUE(log.Contains("找到子节点 ‘Nowhere'."));
    EXPECT_EQ(third.Parent(), &entities->GetParentEntity(3)->Owner());

    trace.Take();
    entities->HideEntity(1);
    // The chain is again 1, 2, 3. It is taken apart from the deepest child upwards, each child
    // leaving its parent before it hides.
    EXPECT_EQ(trace.Take(), "3.leave 3.hide 2.leave 2.hide 1.hide");
    EXPECT_THAT(HiddenIds(), ElementsAre(3, 2, 1));
    EXPECT_EQ(third.Parent()->Name(), "EntityGroup - Props");
}

TEST_F(EntityTest, WhicheverHookHidesWhicheverEntityEachIsHiddenOnce) {
    for (const char* hook : {"3.leave", "3.hide", "2.leave", "2.hide"}) {
        // 0 stands for hiding everything. The twelve runs reuse the ids 1 to 3, so a run that left
        // an entity behind would make the next Show fail.
        for (const int victim : {0, 1, 2}) {
            Show(3, true);
            trace.Once(hook, [&] { victim == 0 ? entities->HideAllLoadedEntities() : entities->HideEntity(victim); });
            entities->HideEntity(2);
            entities->HideAllLoadedEntities();
            // The order depends on which hook strikes, but an id reported twice or not at all
            // fails.
            EXPECT_THAT(HiddenIds(), testing::UnorderedElementsAre(1, 2, 3)) << hook << " hides " << victim;
        }
    }
}

TEST_F(EntityTest, HooksMayHideAndThrowDuringATickOrAShow) {
    Show(3);
    trace.Once("1.tick", [&] { entities->HideEntity(2); });
    trace.ThrowAt("2.hide");
    // Entity 2 is hidden before its turn, so it has no tick, and its exception is logged without
    // keeping 3 from ticking.
    EXPECT_EQ(Tick(), "1.tick 2.hide 3.tick");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("实体Entity '[2]Assets/Box.template' 调用OnHide时报错 'boom'."));
    Step();

    trace.Once("4.show", [&] { entities->HideEntity(4); });
    entities->ShowEntity<TracedEntity>(4, kBox, "Props");
    EXPECT_THAT(HiddenIds(), ElementsAre(2, 4));
    // Entity 4 hid itself while being shown, so no success event follows; the three are from Show.
    EXPECT_EQ(shown.size(), 3);
}

TEST_F(EntityTest, AFailedOrCancelledShowLeavesNothingBehind) {
    entities->ShowEntity<TracedEntity>(1, "Assets/Missing.template", "Props", 0, ui);
    entities->ShowEntity<TracedEntity>(2, "Assets/Note.txt", "Props");
    // The template loads, but a panel cannot serve as entity logic, so the new instance has to be
    // thrown away again.
    entities->ShowEntity<TracedPanel>(3, kBox, "Props");
    entities->ShowEntity<TracedEntity>(4, "Assets/A.template", "Props");
    EXPECT_REFUSED(entities->ShowEntity<TracedEntity>(4, kBox, "Props"), "正在加载中");
    // Hiding while the load is under way cancels it and frees the id for the next show.
    entities->HideEntity(4);
    entities->ShowEntity<TracedEntity>(4, "Assets/B.template", "Props");
    Settle();

    ASSERT_EQ(failed.size(), 3);
    // Loads may finish in any order, so the failures are sorted before they are picked by index.
    // The cancelled show of 4 is not among them.
    std::ranges::sort(failed, {}, &ShowEntityFailureEventArgs::EntityId);
    EXPECT_EQ(failed[0].UserData, ui);
    EXPECT_THAT(failed[2].ErrorMessage, HasSubstr("无法添加逻辑类 'Testing.TracedPanel'"));
    EXPECT_THAT(entities->GetAllLoadedEntities(), ElementsAre(entities->GetEntity("Assets/B.template")));
    // The one child is B's instance; nothing from the failed shows stays under the group, and
    // their assets are released.
    EXPECT_EQ(entities->GetEntity(4)->Owner().Parent()->ChildCount(), 1);
    EXPECT_EQ(LoadCount("Assets/Note.txt") + LoadCount(kBox) + LoadCount("Assets/A.template"), 0);
    EXPECT_TRUE(HiddenIds().empty());
}

TEST_F(EntityTest, OneThatWasDestroyedFromOutsideCanStillBeHidden) {
    Show(2, true);
    // Entity 2 is attached below 1, so its object goes too. Both ids must still be reported as
    // hidden, and 1 must be free to show again.
    Engine::Destroy(&entities->GetEntity(1)->Owner());
    Step();
    entities->HideAllLoadedEntities();
    EXPECT_THAT(HiddenIds(), ElementsAre(2, 1));
    Show(1);
    EXPECT_TRUE(entities->HasEntity(1));
}

} // namespace
} // namespace Testing
