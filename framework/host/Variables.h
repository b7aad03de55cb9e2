#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/Variable.h"

namespace Engine {
class Material;
class Texture;
} // namespace Engine

/// The state-machine variables that hold the engine's types.
namespace ZellStage::Runtime {

using VarColor = ZellFramework::TypedVariable<Engine::Color>;
using VarMaterial = ZellFramework::VarObject<Engine::Material>;
using VarQuaternion = ZellFramework::TypedVariable<Engine::Quat>;
using VarRect = ZellFramework::TypedVariable<Engine::Rect>;
using VarSceneObject = ZellFramework::TypedVariable<Base::Ref<Engine::SceneObject>>;
using VarTexture = ZellFramework::VarObject<Engine::Texture>;
/// A scene object is its own transform.
using VarTransform = VarSceneObject;
using VarVector2 = ZellFramework::TypedVariable<Engine::Vec2>;
using VarVector3 = ZellFramework::TypedVariable<Engine::Vec3>;
using VarVector4 = ZellFramework::TypedVariable<Engine::Vec4>;

} // namespace ZellStage::Runtime
