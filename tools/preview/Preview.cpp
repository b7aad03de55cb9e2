/*
 * Loads assets into an engine made for one call, runs it for the time asked, and captures a
 * picture. Render sets the order: the assets are shown, objects are switched on or off, fields are
 * changed, time is stepped, and only then is the camera aimed. Aim uses the scene's own camera if
 * there is one; otherwise it makes one, with a light and a floor where they are needed. Objects
 * are named by the tail of their path throughout, and a name that matches nothing throws.
 */
#include "tools/preview/Preview.h"

#include "base/Text.h"
#include "engine/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"

namespace Preview {

using namespace Engine;

namespace {

constexpr float kStep = 1.0F / 30;
constexpr float kStudioFieldOfView = 30;

// Callers test the result, as a name may belong to no component.
Base::Type ComponentType(std::string_view name) {
    return Base::TypeRegistry::FindDerived(Base::Type::Of<Component>(), name);
}

bool Has(const SceneObject& object, std::string_view component) {
    const Base::Type type = ComponentType(component);
    return type && object.Get(type) != nullptr;
}

/// A panel gets the canvas that the app would give it.
void ShowTemplate(const Template& source) {
    SceneObject* canvas = nullptr;
    if (Has(source.Root(), "RectTransform") && !Has(source.Root(), "CanvasScaler")) {
        canvas = SceneObject::Create("Screen");
        canvas->Add(ComponentType("Canvas"));
        canvas->Add(ComponentType("CanvasScaler"));
    }
    // Without a canvas the parent is null. Activating the copy shows even a template whose root is
    // saved inactive.
    Instantiate(source, canvas)->SetActive(true);
}

void Show(const std::string& name) {
    if (name.ends_with(".scene")) {
        Scenes::LoadNow(name);
    } else if (name.ends_with(".material")) {
        auto* ball = SceneObject::Create("Ball")->Add<MeshRenderer>();
        ball->SetMesh(Mesh::Of(Shape::Sphere));
        ball->SetMaterials({Assets::Load<Material>(name)});
    } else {
        // Every name without one of the two endings above is loaded as a template.
        ShowTemplate(*Assets::Load<Template>(name));
    }
}

/// By the tail of its path, active or not.
SceneObject& Find(std::string_view path) {
    SceneObject* found = nullptr;
    for (int index = 0; index < Scenes::Count(); ++index) {
        Scenes::At(index)->Holder().Walk(Search::IncludeInactive, [&](SceneObject& object) {
            if (found == nullptr && ("/" + object.Path()).ends_with("/" + std::string(path))) {
                found = &object;
            }
        });
    }
    if (found == nullptr) {
        throw Base::Error("There is no object " + std::string(path));
    }
    return *found;
}

// In `Room/Lamp:Light={"intensity": 2}` the first "=" ends the target, and the last colon before
// it parts "Room/Lamp" from "Light". Colons in the JSON are thus ignored, and the path itself may
// contain some.
void Set(std::string_view change) {
    const std::size_t equals = change.find('=');
    const std::size_t colon = change.rfind(':', equals);
    if (equals == std::string_view::npos || colon == std::string_view::npos) {
        throw Base::Error("--set takes PATH:Component={fields}");
    }
    const Base::Type type = ComponentType(change.substr(colon + 1, equals - colon - 1));
    Component* component = type ? Find(change.substr(0, colon)).Get(type) : nullptr;
    if (component == nullptr) {
        throw Base::Error("There is no " + std::string(change.substr(0, equals)));
    }
    component->SetFields(Json::Parse(change.substr(equals + 1)));
}

// Stays empty when nothing is drawn, which Aim checks before it frames anything.
Bounds BoundsOfAll() {
    Bounds bounds;
    for (Renderer* renderer : Use<Graphics>().Stage().renderers) {
        bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

/// A key light, unless there is a sun already, and a floor that shows only shadow.
void BuildStudio(const Bounds& subject, float yaw) {
    const auto isSun = [](const Light* light) { return light->kind == LightKind::Directional; };
    if (std::ranges::any_of(Use<Graphics>().Stage().lights, isSun)) {
        return;
    }
    // The light is turned 45 degrees from the camera's yaw, so it falls from the side whichever
    // way the subject is viewed.
    auto* key = SceneObject::Create("Key")->Add<Light>();
    key->Owner().SetEuler({52, yaw + 45, 0});
    key->SetFields(Json::Parse(R"({"color": "#FFF3E0", "intensity": 0.8, "shadows": true, "shadowSoftness": 2})"));

    auto* floor = SceneObject::Create("Floor")->Add<MeshRenderer>();
    floor->SetFields(Json::Parse(R"({"shape": "Plane", "materials": [
        {"shader": "Shadow", "blend": "Transparent", "properties": {"_Color": "#00000080"}}]})"));
    // The floor lies at the subject's lowest point and scales with its diagonal: a size of 3 by 4
    // by 0 has a diagonal of 5 and gives a scale of 15.
    floor->Owner().SetPosition({subject.Center().x, subject.min.y, subject.Center().z});
    floor->Owner().SetLocalScale(Vec3(glm::length(subject.Size()) * 3));
}

void Frame(Camera& camera, const Bounds& subject, std::vector<float> orbit) {
    // Fills up what is missing with 1, which suits the zoom: {22, 25} becomes {22, 25, 1}. A
    // missing yaw would become 1 degree too.
    orbit.resize(3, 1);
    // The lower limit keeps the distance above zero for a subject without size.
    const float radius = std::max(glm::length(subject.Size()) / 2, 1e-3F);
    camera.SetOrthographic(false);
    camera.SetFieldOfView(kStudioFieldOfView);
    // Has to follow the two calls above, since what the camera sees at distance 1 depends on its
    // projection and field of view.
    const Vec2 view = camera.ViewSizeAt(1);
    // If the shorter side of the view is 0.5 at distance 1, a radius of 1 gives 1.9 / 0.5 = 3.8; a
    // zoom of 2 halves that to 1.9. The limit on the zoom prevents a division by zero.
    const float distance = 1.9F * radius / std::min(view.x, view.y) / std::max(orbit[2], 0.01F);
    camera.SetClipPlanes(distance / 50, distance + radius * 4);
    camera.Owner().SetEuler({orbit[0], orbit[1], 0});
    // Reads the forward direction, so the rotation must be set first.
    camera.Owner().SetPosition(subject.Center() - camera.Owner().Forward() * distance);
}

// With at least five numbers, as in "0,2,-5,10,0", `where` is a position, pitch and yaw, and a
// sixth number is the field of view. Anything else is taken as an object's path, so "1,2,3" is
// looked up as a name.
void Place(Camera& camera, const std::string& where) {
    std::vector<float> numbers;
    for (const std::string_view piece : Base::Text::Split(where, ',')) {
        if (const auto number = Base::Text::Parse<float>(piece)) {
            numbers.push_back(*number);
        }
    }
    if (numbers.size() >= 5) {
        camera.Owner().SetPosition({numbers[0], numbers[1], numbers[2]});
        camera.Owner().SetEuler({numbers[3], numbers[4], 0});
        camera.SetFieldOfView(numbers.size() > 5 ? numbers[5] : camera.FieldOfView());
        return;
    }
    const SceneObject& place = Find(where);
    camera.Owner().SetPosition(place.Position());
    camera.Owner().SetRotation(place.Rotation());
    if (const auto* other = place.Get<Camera>()) {
        camera.SetFieldOfView(other->FieldOfView());
    }
}

/// Comes after the last step, so that no rig moves the camera again.
void Aim(const Options& options) {
    const std::vector<Camera*> cameras = Camera::All();
    Camera* camera = Camera::Main() != nullptr || cameras.empty() ? Camera::Main() : cameras.front();
    // Measured before the studio is built, so that its wide floor does not count as part of the
    // subject.
    const Bounds subject = BoundsOfAll();
    std::vector<float> orbit = options.orbit;
    if (camera == nullptr) {
        camera = SceneObject::Create("Camera")->Add<Camera>();
        camera->SetBackground({0.16F, 0.14F, 0.13F});
        if (!Use<Graphics>().Stage().environments.empty()) {
            camera->SetClear(CameraClear::Sky);
        }
        if (orbit.empty()) {
            orbit = {22, 25};
        }
        if (!subject.IsEmpty()) {
            // Reads the yaw, so an orbit that is not empty must hold at least two numbers.
            BuildStudio(subject, orbit[1]);
        }
    }
    // A given viewpoint wins over an orbit. With neither, a camera that the scene brought stays
    // where it is.
    if (!options.camera.empty()) {
        Place(*camera, options.camera);
    } else if (!orbit.empty() && !subject.IsEmpty()) {
        Frame(*camera, subject, orbit);
    }
}

} // namespace

Result Render(const Options& options) {
    RegisterTypes();
    Runtime runtime({.skipUnknownComponents = true});
    Screen::SetSize(options.size.x, options.size.y);
    for (const std::string& root : options.roots) {
        Assets::Mount(std::make_shared<FolderStore>(root));
    }

    std::ranges::for_each(options.assets, Show);
    std::ranges::for_each(options.show, [](const std::string& path) { Find(path).SetActive(true); });
    // Hiding follows showing, so an object named in both ends up hidden.
    std::ranges::for_each(options.hide, [](const std::string& path) { Find(path).SetActive(false); });
    std::ranges::for_each(options.set, Set);
    // One step without time runs in any case, after all the changes above, so the default of 0
    // seconds still gets it.
    runtime.Step(0, Drawing::Skipped);
    // Rounds to whole steps: 0.5 seconds make 15, and 0.01 seconds make none.
    for (long step = std::lround(options.seconds / kStep); step > 0; --step) {
        runtime.Step(kStep, Drawing::Skipped);
    }
    Aim(options);

    Bitmap picture = Use<Graphics>().CaptureScreen();
    // Read after the capture, so that the counts are those of this picture.
    return {std::move(picture), Use<Graphics>().LastCounts()};
}

} // namespace Preview
