/*
 * Shows entities in the running app and checks what the entity helpers and the framework make of
 * them: reuse, groups, missing data and the parts of a drum preview. Each test gets a freshly
 * launched app with its tables loaded. Showing is not immediate, so the fixture waits for an
 * entity before it hands out its logic. Ids come from one generator, and type ids name rows of the
 * entity table.
 */
#include "framework/presentation/host/entity/Entity.h"

#include "app/shell/services/GMUtility.h"
#include "app/shell/services/GameFacade.h"
#include "app/ui/entity/BaseEntity.h"
#include "app/ui/entity/DrumDemoData.h"
#include "app/ui/entity/EntityExtension.h"
#include "engine/scene/Layers.h"
#include "framework/presentation/host/entity/EntityComp.h"
#include "tests/journeys/player/AppUnderTest.h"

#include <gmock/gmock.h>

namespace GM {
namespace {

using namespace Engine;
using namespace EntityExtension;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFrog = 20001;
constexpr int kTurtle = 20005;

/// The real app on its home page, with the tables "Entity" and "Drum" loaded.
class EntityTest : public testing::Test {
protected:
    // The home page comes first, because the tables are loaded into an app that is already
    // running.
    void SetUp() override {
        app.LaunchToHomePage();
        app.LoadEntityTables();
    }

    void TearDown() override { app.Quit(); }

    // Entities appear some steps after the request, hence the wait. The logic is dereferenced
    // unchecked, so the entity must have been shown with Character as its logic, or one derived
    // from it.
    Character& Await(int id) {
        app.visitor.WaitUntil("the entity", [id] { return GameFacade::Entity()->HasEntity(id); });
        return *GameFacade::Entity()->GetEntity(id)->Logic<Character>();
    }

    // The position is set before the request, as the entity takes its pose from this data when it
    // is shown.
    Character& Show(int typeId, Vec3 position = Vec3(0)) {
        const auto data = std::make_shared<CharacterData>(GenerateSerialId(), typeId);
        data->SetPosition(position);
        ShowEntity<Character>(data);
        return Await(data->Id());
    }

    Testing::AppUnderTest app{{"--resources", "editor"}};
};

TEST_F(EntityTest, AReusedEntityKeepsNothingOfItsLastPose) {
    SceneObject& object = Show(kFrog, {1, 2, 3}).Owner();
    EXPECT_EQ(object.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(object.Layer(), Layers::Of("Character"));
    // Scale and rotation are not part of the data that Show fills in, so only a reset on reuse can
    // clear them.
    object.SetLocalScale(Vec3(5));
    object.SetLocalRotation(Quat(0, 0, 1, 0));
    CloseEntityGroup("Decorate");
    // Gives the closed entity time to go back to its pool before the next one is asked for.
    app.visitor.Step(0.1F);

    const Character& again = Show(kFrog, {4, 5, 6});
    // The rest proves something only if the very same object came back, so a new one ends the test
    // here.
    ASSERT_EQ(&again.Owner(), &object);
    EXPECT_EQ(object.Name(), "[Entity " + std::to_string(again.Id()) + "]");
    EXPECT_EQ(object.LocalPosition(), Vec3(4, 5, 6));
    EXPECT_EQ(object.LocalRotation(), kNoRotation);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(EntityTest, AGroupIsListedInOrderAndClosesEvenWhenOneMemberCarriesAnother) {
    Character& parent = Show(kTurtle);
    Character& child = Show(kFrog);
    // The carried entity may be closed along with its parent, and the group must still close
    // cleanly when its turn comes.
    GameFacade::Entity()->AttachEntity(child.GetEntity(), parent.GetEntity());

    const auto logics = GetEntiyLogicsFromGroup<BaseEntity>("Decorate");
    ASSERT_EQ(logics.size(), 2U);
    EXPECT_EQ(logics[0]->Id(), parent.Id());
    EXPECT_EQ(logics[1]->Id(), child.Id());
    // The members are Character logics; asking for them as another type throws and does not skip
    // them.
    EXPECT_THROW(std::ignore = GetEntiyLogicsFromGroup<BoothTemplate>("Decorate"), Base::Error);

    // A group that does not exist counts as empty, both for closing and for listing.
    for (const char* group : {"Decorate", "No such group"}) {
        CloseEntityGroup(group);
        EXPECT_THAT(GetLogicsOfGroup(group), IsEmpty());
    }
}

TEST_F(EntityTest, AMissingRowOrRecordIsReported) {
    const int id = GenerateSerialId();
    ShowEntity<Character>(std::make_shared<CharacterData>(id, 777));
    app.visitor.WaitLog("无法从DREntity数据表中获取到id为 '777' 的行数据");
    // Without a row there is no asset to load, so the request ends before the framework hears of
    // it, and the id is still free for the direct call below.
    EXPECT_FALSE(GameFacade::Entity()->IsLoadingEntity(id));
    ShowEntity<Character>(nullptr);
    app.visitor.WaitLog("传参实体数据为null");

    // Asked of the framework directly, it is shown all the same.
    app.visitor.AllowError("实体数据Entitydata为null");
    // Goes past the helper and its checks, with empty user data. The logic reports the missing
    // data, but the entity is there.
    GameFacade::Entity()->ShowEntity(id, Base::Type::Of<Character>(), GMUtility::Asset::GetEntityAsset("Drum/Frog"),
                                     "Decorate", 0, {});
    EXPECT_EQ(Await(id).Id(), id);
    app.visitor.WaitLog("实体数据Entitydata为null");
}

TEST_F(EntityTest, APreviewHasTheNumberedPartsOfItsRow) {
    // This type has four ears, and eight figures that alternate between the kinds 0 and 2.
    const int id = GenerateSerialId();
    DrumDemoData preview(id, 40003, 10003);
    EXPECT_EQ(preview.GetBodyData()->Id(), id - 1);
    EXPECT_EQ(preview.GetBodyData()->TypeId(), 10003);

    // Numbering runs downwards from the preview's id: the body has id - 1, the four ears id - 2 to
    // id - 5, the eight figures id - 6 to id - 13. The lambda carries nextId from one list to the
    // next, so the ears must be checked first. The size of types before each push is the expected
    // point, counted from 0.
    int nextId = id - 2;
    const auto typesOf = [&](const auto& parts) {
        std::vector<int> types;
        for (const auto& part : parts) {
            EXPECT_EQ(part->Id(), nextId--);
            EXPECT_EQ(part->OwnerId(), id);
            EXPECT_EQ(part->PointID(), std::ssize(types));
            types.push_back(part->TypeId());
        }
        return types;
    };
    EXPECT_EQ(typesOf(preview.GetAllDrumDemoEarDatas()), std::vector(4, 60003));
    EXPECT_THAT(typesOf(preview.GetAllDrumDemoDecorateDatas()),
                ElementsAre(50001, 50003, 50001, 50003, 50001, 50003, 50001, 50003));

    // The argument is an element of the very list that changes.
    const DrumDemoData::Ears ears = preview.GetAllDrumDemoEarDatas();
    // This ear is already attached and must not be listed twice. Then the first is detached
    // through a reference into the list itself, which leaves the ears 1, 2 and 3.
    preview.AttachDrumDemoEarData(ears[1]);
    preview.DetachDrumDemoEarData(preview.GetAllDrumDemoEarDatas().front());
    EXPECT_THAT(preview.GetAllDrumDemoEarDatas(), ElementsAre(ears[1], ears[2], ears[3]));

    // A body type without a row gives no body, and the constructor still succeeds.
    EXPECT_EQ(DrumDemoData(GenerateSerialId(), 40003, 777).GetBodyData(), nullptr);
}

} // namespace
} // namespace GM
