// The renderer alone, on a scene that covers the screen and uses every feature that costs: a normal-mapped metal, a
// textured ground, many objects, soft shadows with a moving caster, a lamp, a cloudy sky, haze and smoke.
#include "bench/frames/FrameRows.h"
#include "bench/frames/FrameScene.h"
#include "bench/frames/ReferenceFrame.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Json.h"

using namespace Engine;

namespace {

// Makes an object with one component of type T, set up from JSON. The returned reference lets the
// caller go on to turn or move it.
template <class T>
SceneObject& Place(Vec3 position, std::string_view fields, float scale = 1) {
    SceneObject& object = *SceneObject::Create("Thing");
    object.SetPosition(position);
    object.SetLocalScale(Vec3(scale));
    object.Add<T>()->SetFields(Json::Parse(fields));
    return object;
}

} // namespace

int main() {
    // Comes before the runtime below, since it creates a Runtime and a window of its own and drops
    // them on return.
    const double reference = Bench::ReferenceFrameSeconds();

    Runtime runtime;
    Bench::InstallFrameWindow(runtime);
    Place<Camera>({0, 3, -7}, R"({"clear": "Sky"})").SetEuler({12, 0, 0});
    Place<Environment>({}, R"({"clouds": 0.5, "hazeStart": 10, "hazeEnd": 100})");
    Place<Light>({}, R"({"shadows": true})").SetEuler({40, 30, 0});
    Place<Light>({3, 1, -2}, R"({"kind": "Point", "range": 4})");
    Place<ParticleSystem>({-4, 0, 0}, R"({"look": "Puff", "prewarm": true, "lifetime": 4, "rate": 5, "size": 1.5})");
    Place<MeshRenderer>(
        {}, R"({"shape": "Plane", "materials": [{"shader": "Diffuse", "properties": {"_MainTex": "Noise"}}]})", 200);
    // Forty spheres in five rows of eight, two units apart: index 13 gives x = 5 * 2 - 7 = 3 and z
    // = 1 * 2 = 2.
    for (int index = 0; index < 40; ++index) {
        Place<MeshRenderer>({index % 8 * 2 - 7, 0.5F, index / 8 * 2},
                            R"({"shape": "Sphere", "materials": [{"shader": "Diffuse"}]})");
    }
    SceneObject& metal = Place<MeshRenderer>({0, 2, -1}, R"({"shape": "Sphere", "properties":
        {"_Metallic": 1, "_Roughness": 0.4, "_NormalMap": "Noise", "_OcclusionMap": "Noise"}})",
                                             4);

    const auto step = [&] { runtime.Step(1.0F / 60); };
    // Allocations are counted with the bare step; only the timed frames below also turn the metal
    // sphere.
    const bool quiet = Bench::PrintFrameAllocations("frame-engine", step);
    const bool fast = Bench::PrintFrameRows("frame-engine", reference, [&] {
        metal.RotateAround(metal.Position(), kUp, 1);
        step();
    });
    // Both measurements have printed their rows by now, so a failure in one does not hide the
    // other.
    return quiet && fast ? 0 : 1;
}
