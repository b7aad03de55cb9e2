#pragma once

#include "base/Fields.h"
#include "base/Ref.h"
#include "engine/scene/Asset.h"

#include <unordered_map>

namespace Engine {

class AssetStore;
class SceneObject;

/// Gives meaning to the fields that name an asset, an object or a component.
class SceneFieldContext final : public Base::FieldContext {
public:
    /// For a copy: each original object and component, and what stands for it.
    using Counterparts = std::unordered_map<const Base::Object*, Base::Object*>;

    explicit SceneFieldContext(AssetStore* store = nullptr) : m_Store(store) {}

    /// Paths start at `holder`, the object whose component is being read, or at `top` when they begin with "/".
    void SetOrigin(const SceneObject* holder, const SceneObject* top);
    void SetCounterparts(const Counterparts* counterparts) { m_Counterparts = counterparts; }

    /// These take any context; a plain one resolves asset names and no paths. Both give null for a null value.
    [[nodiscard]] static std::shared_ptr<Asset> ReadAsset(const Base::Value& value, Base::Type type,
                                                          FieldContext& context);
    [[nodiscard]] static Base::Object* ReadReference(const Base::Value& value, Base::Type type, FieldContext& context);

private:
    AssetStore* m_Store;
    const SceneObject* m_Holder = nullptr;
    const SceneObject* m_Top = nullptr;
    const Counterparts* m_Counterparts = nullptr;
};

} // namespace Engine

namespace Base {

/// An asset's name; or, for an asset that is a record, its fields in place.
template <std::derived_from<Engine::Asset> T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Value& value, std::shared_ptr<T>& result, FieldContext& context) {
        using Plain = std::remove_const_t<T>;
        if constexpr (Record<Plain>) {
            if (value.IsMap()) {
                auto inPlace = std::make_shared<Plain>();
                Codec<Plain>::Read(value, *inPlace, context);
                result = std::move(inPlace);
                return;
            }
        }
        result = std::static_pointer_cast<T>(Engine::SceneFieldContext::ReadAsset(value, Type::Of<T>(), context));
    }
    static Value Write(const std::shared_ptr<T>& source, FieldContext&) {
        return source ? Value::Opaque(source) : Value();
    }
};

/// The path of an object, or of the object that has the component: ".", "Child/Part", "../Sibling", "/From/The/Top".
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& result, FieldContext& context) {
        result = dynamic_cast<T*>(Engine::SceneFieldContext::ReadReference(value, Type::Of<T>(), context));
    }
    static Value Write(const Ref<T>& source, FieldContext&) { return source ? Value::Opaque(source) : Value(); }
};

} // namespace Base
