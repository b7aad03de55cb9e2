/*
 * Makes live copies of prototypes and of other objects. Both Instantiate overloads go through
 * CopyAndWake and differ in the name they give: a template's copy keeps the root's name, an
 * object's copy gains "(Clone)".
 */
#include "engine/scene/Template.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

SceneObject* CopyAndWake(const SceneObject* original, SceneObject* parent, std::string name) {
    SceneObject* copy =
        ObjectBuilder::Copy({&original, 1}, parent != nullptr ? *parent : Scenes::Active()->Holder()).front();
    copy->SetName(std::move(name));
    // Comes after the naming, so that creation hooks find the final name.
    Use<Lifecycle>().Refresh(*copy);
    return copy;
}

} // namespace

Prototype::Prototype() : m_Holder(SceneObject::MakeHolder(nullptr)) {}

Prototype::~Prototype() = default;

Template::Template(std::string rootName) {
    // As the holder's first child, this is the object that Root() returns.
    SceneObject::Create(std::move(rootName), &Holder());
}

SceneObject* Instantiate(const Template& source, SceneObject* parent) {
    return CopyAndWake(&source.Root(), parent, source.Root().Name());
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
    return CopyAndWake(&original, parent, original.Name() + "(Clone)");
}

} // namespace Engine
