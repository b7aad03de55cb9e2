/*
 * Resolves a property name from a clip to an object that writes to the scene. Property::Find picks
 * the kind by the name's first part and checks the curve's size, so that a bad clip fails when it
 * is bound and not while it plays. Poses, morphs, parameters and materials become a
 * NumericProperty with a getter and a setter; any other name but `active` is looked up as a
 * component's field. The getters serve Snapshot, and the pose setter also reads through its getter
 * to keep the axes that it does not drive.
 */
#include "engine/animation/Property.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {

/// Numbers behind a pair of functions. A setter leaves alone what is right already, to spare what is cached from it.
class NumericProperty final : public Property {
public:
    NumericProperty(const Base::Delegate<Vec4()>& get, const Base::Delegate<void(Vec4)>& set)
        : m_Get(get), m_Set(set) {}

    void SetNumbers(Vec4 numbers) override { m_Set(numbers); }
    Base::Action Snapshot() override {
        // The numbers are read now, and the setter is used later through `this`, which is why the
        // property has to outlive the action.
        return [this, numbers = m_Get()] { m_Set(numbers); };
    }

private:
    Base::Delegate<Vec4()> m_Get;
    Base::Delegate<void(Vec4)> m_Set;
};

template <class Get, class Set>
std::unique_ptr<Property> Numeric(const Base::Object* owner, Get get, Set set) {
    return std::make_unique<NumericProperty>(Base::Delegate<Vec4()>(owner, get),
                                             Base::Delegate<void(Vec4)>(owner, set));
}

class ActiveProperty final : public Property {
public:
    explicit ActiveProperty(SceneObject& object) : m_Object(&object) {}

    void SetStep(const Base::Value& value) override {
        // The object is a reference that turns null when the object is gone, and an unchanged
        // state is not set again.
        if (m_Object != nullptr && m_Object->IsActiveSelf() != value.AsBool()) {
            m_Object->SetActive(value.AsBool());
        }
    }
    Base::Action Snapshot() override {
        return [this, active = m_Object->IsActiveSelf()] { SetStep(active); };
    }

private:
    Base::Ref<SceneObject> m_Object;
};

/// Setting a field is dear, so it is done only when the curve's value changes.
class FieldProperty final : public Property {
public:
    FieldProperty(Component& component, std::string_view field, int size)
        : m_Component(&component), m_Field(field), m_Size(size) {}

    void SetNumbers(Vec4 numbers) override {
        // Stores the new numbers and compares the old ones in one go. After Forget there are none,
        // so the next call always sets the field.
        if (std::exchange(m_Numbers, numbers) == numbers) {
            return;
        }
        Base::Value list = Base::Value::List();
        for (int i = 0; i < m_Size; ++i) {
            list.Append(numbers[i]);
        }
        // A single number is passed bare, as a field of one number is not a list; two to four are
        // passed as a list of just that many.
        Set(m_Size == 1 ? Base::Value(numbers.x) : list);
    }
    void SetStep(const Base::Value& value) override {
        // Compares addresses, not contents, which works because a curve hands out the same address
        // for the same key. The next key sets the field again even if its value is equal.
        if (std::exchange(m_Step, &value) != &value) {
            Set(value);
        }
    }
    // Needed after anything else has written the field: otherwise a curve that holds its value
    // would be taken for unchanged and the field would keep the foreign one.
    void Forget() override {
        m_Numbers.reset();
        m_Step = nullptr;
    }
    Base::Action Snapshot() override {
        return [this, value = m_Component->GetFields()[m_Field]] { Set(value); };
    }

private:
    void Set(const Base::Value& value) {
        if (m_Component != nullptr) {
            m_Component->SetFields(Base::Value::Map({{m_Field, value}}));
        }
    }

    Base::Ref<Component> m_Component;
    std::string m_Field;
    int m_Size;
    std::optional<Vec4> m_Numbers;
    const Base::Value* m_Step = nullptr;
};

void RequireSize(const Curve& curve, std::initializer_list<int> sizes, const char* wanted) {
    if (std::find(sizes.begin(), sizes.end(), curve.Size()) == sizes.end()) {
        throw Base::Error(std::string("it takes ") + wanted);
    }
}

/// The three numbers of a position, a rotation or a scale.
struct Triple {
    Base::Delegate<Vec3()> get;
    Base::Delegate<void(Vec3)> set;
};

std::optional<Triple> FindTriple(SceneObject* object, std::string_view name, const std::shared_ptr<Vec3>& euler) {
    if (name == "position") {
        return Triple{{object, &SceneObject::LocalPosition}, {object, &SceneObject::SetLocalPosition}};
    }
    if (name == "scale") {
        return Triple{{object, &SceneObject::LocalScale}, {object, &SceneObject::SetLocalScale}};
    }
    if (name != "rotation") {
        return std::nullopt;
    }
    // Angles that are read back may be other ones for the same rotation, so the last that were set are kept.
    return Triple{{object,
                   [=] {
                       // The kept angles count only while they still describe the object's
                       // rotation; once something else has turned it, its own angles are read.
                       // Without this, 190 degrees could come back as -170, and a curve that
                       // drives one axis would mix its angle with two that belong to another form.
                       return AngleBetween(FromEuler(*euler), object->LocalRotation()) < 0.2F ? *euler
                                                                                              : object->LocalEuler();
                   }},
                  {object, [=](Vec3 angles) { object->SetLocalEuler(*euler = angles); }}};
}

std::unique_ptr<Property> PoseProperty(SceneObject& object, const Triple& triple, std::string_view axis,
                                       const Curve& curve) {
    // An empty axis is found at 0, so it passes the check and stands for all three axes.
    const std::size_t index = std::string_view("xyz").find(axis);
    if (axis.size() > 1 || index == std::string_view::npos) {
        throw Base::Error("the axis must be x, y or z");
    }
    if (axis.empty()) {
        // One number fills all three axes, so a lone 2 for `scale` gives (2, 2, 2).
        RequireSize(curve, {1, 3}, "three numbers, or one");
    } else {
        RequireSize(curve, {1}, "one number");
    }
    // All true without an axis, in which case the next line changes nothing; otherwise only the
    // named one becomes true.
    glm::bvec3 driven(axis.empty());
    driven[static_cast<int>(index)] = true;
    return Numeric(
        &object, [triple] { return Vec4(triple.get(), 1); },
        [triple, driven](Vec4 numbers) {
            const Vec3 now = triple.get();
            // For "position.y" at 5 the numbers are all 5, but only y is taken, so (1, 2, 3)
            // becomes (1, 5, 3). Curves for x and z can therefore run beside it.
            if (const Vec3 next = glm::mix(now, Vec3(numbers), driven); next != now) {
                triple.set(next);
            }
        });
}

std::unique_ptr<Property> MorphProperty(MeshRenderer* renderer, std::string_view name) {
    // The name is looked up once, here; from then on the weight is reached by its index.
    const std::optional<std::size_t> index = renderer->FindMorph(name);
    if (!index) {
        throw Base::Error("the mesh has no such morph target");
    }
    return Numeric(
        renderer, [=] { return Vec4(renderer->MorphWeight(*index)); },
        [=](Vec4 numbers) { renderer->SetMorphWeight(*index, numbers.x); });
}

std::unique_ptr<Property> ParameterProperty(Animator* animator, const std::string& name) {
    if (!animator->HasParameter(name)) {
        throw Base::Error("the animator has no such parameter");
    }
    return Numeric(
        animator, [=] { return Vec4(animator->GetFloat(name)); },
        [=](Vec4 numbers) { animator->SetFloat(name, numbers.x); });
}

/// `slots` is "" for all of them, or "[2]".
std::unique_ptr<Property> MaterialProperty(Renderer* renderer, std::string_view slots, const std::string& name) {
    // "[2]" parses to 2. Brackets without a number parse to nothing, which equals no slot, so the
    // error below is thrown.
    const std::optional<std::size_t> only = Base::Text::Parse<std::size_t>(Base::Text::Trim(slots, "[]"));
    const auto applies = [=](std::size_t slot) { return slots.empty() || slot == only; };
    // The slots are chosen when the property is bound. A material that gains the property later is
    // not driven.
    std::vector<std::size_t> having;
    for (std::size_t slot = 0; slot < renderer->SharedMaterials().size(); ++slot) {
        if (applies(slot) && renderer->SharedMaterials()[slot]->Has(name)) {
            having.push_back(slot);
        }
    }
    if (having.empty()) {
        throw Base::Error("no material there has such a property");
    }
    return Numeric(
        renderer, [=] { return renderer->SharedMaterials().at(having.front())->GetVector(name); },
        [=](Vec4 numbers) {
            for (const std::size_t slot : having) {
                // OwnMaterial is asked for only when the value differs, so a curve at rest leaves
                // the materials alone.
                if (renderer->SharedMaterials().at(slot)->GetVector(name) != numbers) {
                    renderer->OwnMaterial(slot)->SetVector(name, numbers);
                }
            }
        });
}

std::unique_ptr<Property> FindField(SceneObject& object, std::string_view name, const Curve& curve) {
    const std::size_t dot = name.rfind('.');
    // The split is at the last dot, so the type's name may itself contain dots, while a field
    // within a field cannot be named.
    const Base::Type type = Base::TypeRegistry::FindDerived(Base::Type::Of<Component>(), name.substr(0, dot));
    if (dot == std::string_view::npos || !type) {
        throw Base::Error("there is no such property");
    }
    Component* component = object.Get(type);
    if (component == nullptr) {
        throw Base::Error("the object has no " + type.Name());
    }
    // Checked now because the field is set by name later, far from the clip that misspelt it.
    if (component->GetFields().Find(name.substr(dot + 1)) == nullptr) {
        throw Base::Error(type.Name() + " has no such field");
    }
    return std::make_unique<FieldProperty>(*component, name.substr(dot + 1), curve.Size());
}

} // namespace

std::unique_ptr<Property> Property::Find(SceneObject& object, std::string_view name, const Curve& curve,
                                         const std::shared_ptr<Vec3>& euler) {
    const std::string_view head = name.substr(0, name.find('.'));
    // For "material[2].tint" the head is "material[2]" and the rest is "tint". The minimum is for
    // names without a dot: "scale" would otherwise start one past its end and throw.
    const std::string rest(name.substr(std::min(head.size() + 1, name.size())));
    if (name == "active") {
        RequireSize(curve, {0}, "true or false");
        return std::make_unique<ActiveProperty>(object);
    }
    // The built-in names come before the fields, so a component type called the same could not be
    // reached.
    if (const std::optional<Triple> triple = FindTriple(&object, head, euler)) {
        return PoseProperty(object, *triple, rest, curve);
    }
    if (head == "morph" || head == "parameter") {
        RequireSize(curve, {1}, "one number");
        return head == "morph" ? MorphProperty(object.Require<MeshRenderer>(), rest)
                               : ParameterProperty(object.Require<Animator>(), rest);
    }
    if (constexpr std::string_view kMaterial = "material"; head.starts_with(kMaterial)) {
        RequireSize(curve, {1, 2, 3, 4}, "numbers or a colour");
        return MaterialProperty(object.Require<Renderer>(), head.substr(kMaterial.size()), rest);
    }
    return FindField(object, name, curve);
}

} // namespace Engine
