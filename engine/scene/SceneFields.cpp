/*
 * Turns field values into live assets, objects and components. Opaque values, which the codecs
 * write, already hold the thing itself, while text is an asset name or a path to look up. A plain
 * FieldContext has no store, origin or counterparts, so it is handled as if these were null.
 */
#include "engine/scene/SceneFields.h"

#include "base/Format.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

namespace Engine {

void SceneFieldContext::SetOrigin(const SceneObject* holder, const SceneObject* top) {
    m_Holder = holder;
    m_Top = top;
}

std::shared_ptr<Asset> SceneFieldContext::ReadAsset(const Base::Value& value, Base::Type type, FieldContext& context) {
    if (value.IsNull()) {
        return nullptr;
    }
    if (value.IsOpaque() && value.AsOpaque().HeldType().DerivesFrom(type)) {
        return value.AsOpaque().Share<Asset>();
    }
    if (!value.IsText()) {
        value.Reject("the name of a " + type.Name());
    }
    const auto* scene = dynamic_cast<const SceneFieldContext*>(&context);
    return Assets::Load(value.AsText(), type, scene != nullptr ? scene->m_Store : nullptr);
}

Base::Object* SceneFieldContext::ReadReference(const Base::Value& value, Base::Type type, FieldContext& context) {
    const auto* scene = dynamic_cast<const SceneFieldContext*>(&context);
    if (value.IsNull()) {
        return nullptr;
    }
    if (value.IsOpaque()) {
        auto* original = value.AsOpaque().As<Base::Object>();
        // A reference inside the copied group is led to the copy; one to an object outside it
        // keeps the original.
        const bool wasCopied =
            scene != nullptr && scene->m_Counterparts != nullptr && scene->m_Counterparts->contains(original);
        return wasCopied ? scene->m_Counterparts->at(original) : original;
    }

    const std::string_view path = value.AsText();
    const bool fromTop = path.starts_with('/');
    // '/Lamp/Bulb' looks for 'Lamp/Bulb' from m_Top, and 'Bulb' looks from m_Holder. With no
    // origin set, a path ends in the error below.
    const SceneObject* start = scene == nullptr ? nullptr : fromTop ? scene->m_Top : scene->m_Holder;
    SceneObject* object = start != nullptr ? start->Find(path.substr(fromTop ? 1 : 0)) : nullptr;
    // An unnamed object without a parent counts as not found, so a path cannot name such a root.
    if (object == nullptr || (object->Name().empty() && object->Parent() == nullptr)) {
        throw Base::Error(Base::Format("there is no object at '{0}'", path));
    }
    if (type == Base::Type::Of<SceneObject>()) {
        return object;
    }
    Component* component = object->Get(type);
    if (component == nullptr) {
        throw Base::Error(Base::Format("the object at '{0}' has no {1}", path, type.Name()));
    }
    return component;
}

} // namespace Engine
