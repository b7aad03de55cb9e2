#include "tools/content/battle/Recipes.h"

#include "tools/content/battle/Diorama.h"
#include "tools/content/battle/Props.h"
#include "tools/content/frame/RecipeBook.h"
#include "tools/content/kit/Picture.h"

#include <array>

namespace Content {
namespace Battle {
namespace {

using glm::vec2;
using glm::vec4;
using enum Diorama::Turning;
using enum Pose;

float Hill(vec2 p, vec2 centre, float radius, float height) {
    return height * glm::smoothstep(radius, radius * 0.12f, glm::distance(p, centre));
}

/// 1 on a line, fading to 0 at `width` from it.
float Near(float offset, float width) {
    return glm::smoothstep(width, width * 0.5f, std::abs(offset));
}

/// Roughness near by, and hills that swell in the distance.
float Rolling(vec2 p, float height) {
    return 0.25f * Noise(p / 7.0f) +
           height * glm::smoothstep(45.0f, 130.0f, glm::length(p)) * (0.6f + Noise(p / 55.0f));
}

/// The x of a road that winds along z.
float RoadAt(float z) {
    return 4 * std::sin(z / 19);
}

float OnRoad(vec2 p) {
    return Near(p.x - RoadAt(p.y), 3.2f);
}

/// A trench that runs 18 m along x.
float InTrench(vec2 p, vec2 middle) {
    return Near(p.y - middle.y, 2) * Near(p.x - middle.x, 11);
}

vec4 Soil(vec2 p, unsigned grass, unsigned dry, unsigned earth, float bare) {
    return glm::mix(glm::mix(Rgb(grass), Rgb(dry), glm::smoothstep(-0.35f, 0.45f, FractalNoise(p / 14.0f, 3))),
                    Rgb(earth), std::min(bare, 1.0f));
}

Mesh Facing(Pose pose, float yaw) {
    return Soldier(pose).Rotate({0, yaw, 0});
}

/// How far beyond the middle of a trench its riflemen kneel, in z.
constexpr float kRiflemen = 0.5f;
/// A marker's foot on the cap of a kneeling rifleman: his ground to the top of his cap is 1.36 m, and the ring shows a
/// little above the foot.
constexpr float kOnACap = 1.31f;
/// The same for a man who stands: 1.76 m.
constexpr float kOnAStandingCap = 1.71f;
/// For a man who sits on the ground: 1.01 m.
constexpr float kOnASeatedCap = 0.96f;
/// For a man who marches, before his height is varied: 1.73 m.
constexpr float kOnAMarchingCap = 1.68f;
/// On the ridge of a house's roof, from its ground: 4.85 m.
constexpr float kOnARidge = 4.8f;
/// On the ridge of a hall's roof, which is a house's made larger: 5.82 m.
constexpr float kOnAHallsRidge = 5.77f;

/// Riflemen behind a parapet of logs and stones, facing +z.
void ManTrench(Diorama& scene, vec2 middle) {
    for (float x = -6; x <= 6; x += 2) {
        const vec2 place = middle + vec2(x, 1.2f);
        scene.Put(Soldier(Aim), middle + vec2(x, kRiflemen), 25 * Noise(place));
        for (const float y : {0.0f, 0.22f}) {
            scene.Add(Rod(scene.At(place + vec2(-1.1f, 0.1f), y), scene.At(place + vec2(1.1f, 0), y), 0.13f, 0x7A5838));
        }
        scene.Put(Rock().Scale(0.7f), place + vec2(1, 0.6f), x * 50);
    }
    scene.Put(Crates(), middle + vec2(3, -1));
    scene.Flag(middle + vec2(4.5f, -0.6f));
}

/// How much taller than others the nth man of a marching column is.
float MarcherHeight(int n) {
    return 1 + 0.03f * static_cast<float>(n % 3);
}

/// The nth of a marching column: mostly soldiers, out of step, with a mule or a stretcher now and then.
Mesh Marcher(int n) {
    if (n % 6 == 3) {
        return n % 12 == 3 ? Mule() : StretcherParty();
    }
    return Soldier(March).Scale({n % 2 == 0 ? 1 : -1, MarcherHeight(n), 1});
}

/// Where the nth man is of a column whose head is at `from` along the road.
vec2 OnTheMarch(float from, int n) {
    const float z = from + 2.4f * static_cast<float>(n);
    return {RoadAt(z) + Noise(vec2(z, 0)), z};
}

void MarchUpRoad(Diorama& scene, float from, int count) {
    for (int n = 0; n < count; ++n) {
        const vec2 place = OnTheMarch(from, n);
        scene.Put(Marcher(n), place, 12 * std::cos(place.y / 19));
    }
}

void Undergrowth(Diorama& scene, unsigned grass, const std::function<bool(vec2)>& suits) {
    scene.Scatter(Tuft(grass), 650, 36, suits);
    scene.Scatter(Rock(), 70, 48, suits);
}

/// How far from the middle of a camp fire its men sit, in metres.
constexpr float kRoundTheFire = 2;

/// Where a man sits who faces a fire at `yaw`.
vec2 RoundTheFire(vec2 fire, float yaw) {
    return fire - kRoundTheFire * vec2(std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw)));
}

bool OffRoad(vec2 p) {
    return std::abs(p.x - RoadAt(p.y)) > 4;
}

/// A road between two hills, with the aid post in the village behind them.
Diorama Xinxu() {
    static constexpr vec2 kTrench{-21, 10};
    static constexpr vec2 kAidPost{21, -14};
    static constexpr float kColumn = -13; // Where the head of the column is along the road.
    Diorama scene(
        [](vec2 p) {
            return Rolling(p, 12) + Hill(p, {-22, 7}, 21, 8) + Hill(p, {27, 22}, 25, 12) + Hill(p, {-30, 55}, 30, 13) -
                   0.5f * InTrench(p, kTrench);
        },
        [](vec2 p) { return Soil(p, 0x6C8A48, 0xA8A45C, 0xB99A6C, OnRoad(p) + InTrench(p, kTrench)); });
    // Looking left of the pass, so that the hilltop's marker stands clear of the way back and of the left edge of a
    // 4:3 screen.
    scene.View({-7, -22}, 5, {-3.5f, 2}, Free, Facing(Point, 40), {-4.5f, -10});
    // On a man of the column on the road. On the road's own ground the hill's brow would hide the marker's foot, not
    // its title, from the hilltop; farther up the road it would be cut by the edge of a 20:9 screen from the aid post.
    // Its picture reaches the hills on either side, and looks up the road between them as the view point does.
    scene.Hotspot("Road", "公路隘口", OnTheMarch(kColumn, 6), kOnAMarchingCap * MarcherHeight(6), 24, 0);
    scene.View({-28, 4}, 4, {-20, 11}, Limited, Facing(Point, 20), {-23, 8});
    // On the middle man of the line, so that the marker stands on the position and not on a tree beyond it.
    scene.Hotspot("Hilltop", "山头阵地", kTrench + vec2(0, kRiflemen), kOnACap, 7);
    scene.View({5, -31}, 2.6f, {19, -19}, Free, Facing(Stand, 60), {12, -22});
    // On the ridge of the hall that the wounded lie in. Its picture reaches the stretcher bearers at its side.
    scene.Hotspot("AidPost", "战地救护所", kAidPost, kOnAHallsRidge, 13);
    ManTrench(scene, kTrench);
    MarchUpRoad(scene, kColumn, 12);
    scene.Put(Hall(), kAidPost, 200);
    scene.Put(House(7, 0xC4A478), {32, -24}, 260);
    scene.Put(House(6, 0xD6C8AA), {24, -38}, 320);
    scene.Put(StretcherParty(), {14.5f, -24.5f}, 110);
    scene.Put(Crates(), {21, -22});
    for (const float x : {15.5f, 17.0f, 22.5f}) {
        scene.Put(Soldier(Sit), {x, -14 - x * 0.28f}, 200);
    }
    scene.Flag({25, 20});
    scene.Effect("Plume", {6, 48});
    scene.Effect("Plume", {25, 60});
    const auto wild = [](vec2 p) {
        return OffRoad(p) && glm::distance(p, {22, -24}) > 17 && glm::distance(p, kTrench) > 12;
    };
    scene.Scatter(Pine(), 170, 95, wild);
    scene.Scatter(Tree(0x8A9A44), 45, 70, wild);
    Undergrowth(scene, 0xA9AC5E, OffRoad);
    return scene;
}

/// A village among harvested fields, with a low mound to hold.
Diorama Guanghuapu() {
    static constexpr vec2 kTrench{-20, 22};
    static constexpr vec2 kHouse{13, 24}; // The one whose ridge names the village.
    Diorama scene(
        [](vec2 p) {
            return Rolling(p, 4) + Hill(p, {-20, 20}, 19, 3) + Hill(p, {-19, -14}, 11, 3) - 0.5f * InTrench(p, kTrench);
        },
        [](vec2 p) {
            const vec2 plot = p / vec2(13, 9);
            const float bank = Near(glm::fract(plot.x) - 0.1f, 0.1f) + Near(glm::fract(plot.y) - 0.1f, 0.13f);
            const vec4 field = Soil(glm::floor(plot) * 37.0f, 0xA8A050, 0xD9B868, 0x6F8046, bank);
            return glm::mix(field, Rgb(0xA98A62), std::max(OnRoad(p), InTrench(p, kTrench)));
        });
    // Turned far enough from the mound that its marker is off the side of a 20:9 screen, not cut by its edge.
    scene.View({-5, -20}, 5, {15, 6}, Free, Facing(Point, -30), {3.5f, -7});
    // On the ridge of a house at the back of the village, which is wholly on a 4:3 screen from this view point and from
    // the last: the nearer ones are cut by its edge from one or the other, or hidden by a house in front. Its picture
    // reaches the houses at the front.
    scene.Hotspot("Village", "光华铺村", kHouse, kOnARidge, 23);
    // Left of the mound, so that the bugler's marker far to the left is well inside a 16:9 screen.
    scene.View({-12, 28}, 3, {-18.6f, 20.5f}, Limited, Facing(Point, 0), {-19, 20});
    // On the middle man of the line, not in the sky above it.
    scene.Hotspot("TenthRegiment", "第10团阵地", kTrench + vec2(0, kRiflemen), kOnACap, 6);
    // Just left of the bugler, so that both the village and the mound are wholly on a 4:3 screen.
    scene.View({-24, -18.5f}, 2.4f, {-19.8f, -13.3f}, Free, Facing(Stand, 80), {-20.5f, -12});
    scene.Hotspot("Bugler", "司号员", {-19, -14}, kOnAStandingCap, 2.6f);
    ManTrench(scene, kTrench);
    MarchUpRoad(scene, -9, 10);
    scene.Put(Soldier(Bugle), {-19, -14}, 130);
    scene.Put(Crates(), {-18, -13});
    scene.Flag({-22.5f, -11});
    scene.Put(House(8, 0xD9CDB2), {11, 2}, 265);
    scene.Put(House(7, 0xC09E70), {12, 13}, 275);
    scene.Put(House(8, 0xC9AC80), {21, -2}, 185);
    scene.Put(Hall(), {24, 13}, 180);
    scene.Put(House(6, 0xD9CDB2), kHouse, 270);
    scene.Put(House(7, 0xC09E70), {33, 2}, 200);
    scene.Put(House(6, 0xC9AC80), {-8, 8}, 95);
    scene.Effect("Plume", {-32, 2});
    scene.Effect("Plume", {10, 52});
    const auto open = [](vec2 p) {
        return OffRoad(p) && glm::distance(p, {18, 9}) > 21 && glm::distance(p, kTrench) > 11 &&
               glm::distance(p, {-8, 8}) > 7;
    };
    scene.Scatter(Haystack(), 45, 55, open);
    scene.Scatter(Tree(0xC9772E), 45, 90, open);
    scene.Scatter(Tree(0x76863E), 60, 110, open);
    Undergrowth(scene, 0xD6BC6A, OffRoad);
    return scene;
}

/// Ridges of red earth and pines above the highway.
Diorama Jiaoshanpu() {
    static constexpr vec2 kTrench{22, 6};
    static constexpr float kColumn = -6;
    Diorama scene(
        [](vec2 p) {
            return Rolling(p, 22) + Hill(p, {23, 3}, 22, 9) + Hill(p, {-30, 25}, 28, 14) + Hill(p, {32, 50}, 28, 15) -
                   0.5f * InTrench(p, kTrench);
        },
        [](vec2 p) { return Soil(p, 0x566E44, 0x8A7C4E, 0xB07A54, OnRoad(p) + InTrench(p, kTrench)); });
    scene.View({3, -16}, 5, {2, 10}, Free, Facing(Point, -40), {4, -3});
    // On a man of the column on the road. On the road's own ground the marchers would hide the marker's foot from the
    // shelter, and the ridge from the pines, or it would be below the picture.
    scene.Hotspot("Highway", "桂黄公路", OnTheMarch(kColumn, 7), kOnAMarchingCap * MarcherHeight(7), 8);
    // The shelter off the side of a 20:9 screen, not cut by its edge.
    scene.View({29, 1}, 4.5f, {21.5f, 7.6f}, Limited, Facing(Point, -20), {23, 4});
    // On a man of the line, right of the officer's arm.
    scene.Hotspot("Pines", "松林阵地", kTrench + vec2(2, kRiflemen), kOnACap, 9);
    scene.View({-10, -23}, 2, {-18, -13}, Free, Facing(Point, 100), {-17.5f, -17});
    scene.Hotspot("Shelter", "防空掩体", {-18, -13}, 2.1f, 5.5f);
    ManTrench(scene, kTrench);
    // The wood that names the position stands round the line, near enough to be on its hotspot's page, and clear of
    // the way from the line to the highway.
    for (const glm::vec3 pine :
         {glm::vec3(14, 10.5f, 1), glm::vec3(15, 12.5f, 1.15f), glm::vec3(18.5f, 14, 0.9f), glm::vec3(24, 13.5f, 1.1f),
          glm::vec3(27.5f, 12, 0.95f), glm::vec3(29.5f, 9.5f, 1.05f)}) {
        scene.Put(Pine().Scale(pine.z), {pine.x, pine.y}, 40 * pine.x);
    }
    MarchUpRoad(scene, kColumn, 15);
    scene.Put(Shelter(), {-18, -13}, 160);
    scene.Put(Soldier(Sit), {-15, -14.5f}, 170);
    scene.Put(Crates(), {-20, -16});
    scene.Flag({-2, 6});
    scene.Effect("Plume", {-20, 32});
    scene.Effect("Plume", {10, 55});
    const auto wood = [](vec2 p) { return OffRoad(p) && glm::distance(p, kTrench) > 9; };
    scene.Scatter(Pine(), 190, 52, wood);
    scene.Scatter(Pine().Scale(1.3f), 170, 120, wood);
    Undergrowth(scene, 0x93905A, OffRoad);
    return scene;
}

/// The river, whose surface is y = 0, with the bridge across it and the town on the west bank.
Diorama Jieshou() {
    static constexpr vec2 kHall{-32, 13};
    // Where the nth man of the column that crosses the bridge is.
    const auto inColumn = [](int n) {
        return vec2(-34 + 2.35f * static_cast<float>(n), 0.25f * static_cast<float>(n % 3 - 1));
    };
    const auto offshore = [](vec2 p) { return std::abs(p.x - 14 * (1 - std::cos(p.y / 50))); };
    const auto land = [=](vec2 p) { return glm::smoothstep(16.0f, 23.0f, offshore(p)); };
    Diorama scene([=](vec2 p) { return glm::mix(-1.0f, 0.7f + std::max(Rolling(p, 7), 0.0f), land(p)); },
                  [=](vec2 p) {
                      const vec4 bank = Soil(p, 0x6E8C50, 0x9CA660, 0xC9B78E, Near(p.y, 3) + Near(offshore(p) - 19, 6));
                      return glm::mix(Rgb(0x4F8A8C), bank, glm::smoothstep(0.3f, 0.6f, land(p)));
                  });
    scene.View({20, -13}, 4.5f, {3, 0}, Free, Facing(Point, -80), {21, -2.5f});
    // On the near edge of the deck, clear of the men crossing it. The river bed is 1 m under the water, and the deck
    // 0.6 m over it.
    scene.Hotspot("Pontoon", "浮桥", {4, -1}, 1.6f, 8);
    scene.View({39, -6}, 2.2f, {30, 0}, Limited, Facing(Point, -110), {32, 2.6f});
    // On the cap of a man of the column who has crossed.
    constexpr int kCrossed = 28;
    scene.Hotspot("Column", "军委纵队", inColumn(kCrossed), kOnAMarchingCap * MarcherHeight(kCrossed), 6);
    scene.View({-19, -7}, 3.8f, {-31, 12}, Free, Facing(Point, 120), {-25, 5});
    scene.Hotspot("Sanguantang", "三官堂", kHall, kOnAHallsRidge, 10);
    for (float x = -21; x <= 21; x += 3) {
        scene.Add(Pontoon().Move({x, 0, 0}));
    }
    for (int n = 0; n < 34; ++n) {
        const vec2 place = inColumn(n);
        scene.Add(Marcher(n).Rotate({0, -90, 0}).Move({place.x, std::max(scene.At(place).y, 0.6f), place.y}));
    }
    scene.Put(Hall(), kHall, 125);
    // The command post at its door: an officer pointing over the river, and a runner with his orders.
    scene.Put(Soldier(Point), {-26.8f, 10.2f}, 95);
    scene.Put(Soldier(Stand), {-25.6f, 11.6f}, 250);
    for (const vec2 place :
         {vec2(-30, 28), vec2(-27, 40), vec2(-44, 22), vec2(-32, -11), vec2(-33, -23), vec2(-46, -8)}) {
        scene.Put(House(8, place.y > 25 ? 0xDDD3BC : 0xC4A67C), place, 90 + place.y / 3);
    }
    scene.Put(Crates(), {27, 3});
    scene.Flag({-22.5f, 9});
    scene.Flag({27, 4.5f});
    scene.Effect("River", {0, 0});
    scene.Effect("Plume", {-50, 70});
    const auto bank = [=](vec2 p) { return offshore(p) > 22 && std::abs(p.y) > 3; };
    const auto green = [=](vec2 p) {
        return bank(p) && std::abs(p.y) > 6 && (p.x > 0 || glm::distance(p, {-25, 8}) > 38);
    };
    scene.Scatter(Tree(0x5F8446), 150, 105, green);
    scene.Scatter(Tree(0xB9A244), 50, 80, green);
    Undergrowth(scene, 0xB5B470, bank);
    return scene;
}

/// A night's halt in a hollow of the hills.
Diorama Rearguard() {
    static constexpr vec2 kFire{-9, -4};
    static constexpr vec2 kLookout{17, 4};
    // Yaws of the men who sit round the fire, facing it.
    static constexpr std::array kSeats{60.0f, 105.0f, 150.0f, 195.0f, 240.0f, 290.0f};
    Diorama scene(
        [](vec2 p) {
            return Rolling(p, 30) + Hill(p, kLookout, 15, 5) + Hill(p, {0, 62}, 52, 17) + Hill(p, {-40, 8}, 26, 13);
        },
        [](vec2 p) { return Soil(p, 0x55684E, 0x7E8064, 0xA8987A, OnRoad(p) + Near(glm::distance(p, kFire), 5)); });
    scene.View({-12, -11.5f}, 2.2f, kFire, Free, Facing(Stand, 150), {-11.5f, 0});
    // On the cap of the man nearest the view point of those round the fire, who sit on its ground.
    const vec2 seat = RoundTheFire(kFire, kSeats[0]);
    scene.Hotspot("Fujian", "闽西子弟", seat, kOnASeatedCap + scene.At(kFire).y - scene.At(seat).y, 4);
    // Just right of the lookout, so that the camp fire's marker is off the side of a 20:9 screen, not cut by it.
    scene.View({22, 0}, 3.2f, {17.8f, 4.8f}, Limited, Facing(Stand, -60), {20.5f, 4.5f});
    scene.Hotspot("Commander", "陈树湘", kLookout, kOnAStandingCap, 2.8f);
    scene.View({-3, 9}, 3, {4, 25}, Free, Facing(Point, 40), {-0.5f, 17});
    // On the road beside the column, where no man of it stands in front of the foot.
    scene.Hotspot("Breakout", "突围山路", {RoadAt(28) - 1, 28}, 0, 6);
    scene.Put(Firewood(), kFire);
    scene.Effect("CampFire", kFire);
    for (const float yaw : kSeats) {
        scene.Put(Soldier(Sit).Move({0, 0, -kRoundTheFire}), kFire, yaw);
    }
    scene.Put(Mule(), {-5, 0.5f}, 250);
    scene.Put(Crates(), {-12.5f, -3});
    scene.Put(Soldier(Point), kLookout, -125);
    scene.Put(Firewood(), {17, 1.8f});
    scene.Effect("CampFire", {17, 1.8f});
    scene.Put(Soldier(Aim), {15.2f, 3}, -60);
    scene.Flag({18.5f, 7.5f});
    scene.Flag({-3.5f, -2});
    MarchUpRoad(scene, 14, 13);
    // Pines close over the mountain road beyond the last view point.
    for (const vec2 pine : {vec2(9.2f, 26.5f), vec2(8.2f, 29.2f)}) {
        scene.Put(Pine().Scale(1.1f), pine, 70 * pine.y);
    }
    const auto wood = [](vec2 p) { return OffRoad(p) && glm::distance(p, kFire) > 5; };
    scene.Scatter(Pine(), 270, 85, wood);
    scene.Scatter(Rock().Scale(3), 40, 50, wood);
    Undergrowth(scene, 0x9A9C78, wood);
    return scene;
}

} // namespace
} // namespace Battle

void RegisterBattleRecipes(RecipeBook& book) {
    book.MadeBy({"battle/", "kit/", "drum/Portrait", "sandtable/Documents"});
    const auto add = [&](const std::string& scene, const std::string& controller, Battle::Diorama (*layOut)()) {
        book.Add("battle/" + scene, [=](Job& job) { layOut().Write(job, scene, controller); });
    };
    add("Battle1001", "XinXuBattleController", Battle::Xinxu);
    add("Battle1002", "GuangHuaPuBattleController", Battle::Guanghuapu);
    add("Battle1003", "JiaoshanpuBattleController", Battle::Jiaoshanpu);
    add("Battle1004", "XiangRiverBattleController", Battle::Jieshou);
    add("Battle1005", "XiangZhanBattleController", Battle::Rearguard);
    book.Add("battle/flag", [](Job& job) {
        job.Write("Assets/GameMain/Models/Battle/Flag.glb",
                  EncodeGlb({{"Cloth",
                              {{Battle::FlagCloth(),
                                {.roughness = 1, .emission = {0.3f, 0.03f, 0.02f}, .doubleSided = true}}}}}));
    });
}

} // namespace Content
