/*
 * Builds object trees from parsed documents and copies existing ones, in both cases in two stages:
 * the objects and components are all made first, and then the component fields are read, so that a
 * field can refer to something listed later. Build makes or copies one object and hands it to
 * Apply, which sets its members, then its overrides, and then sends its children back to Build.
 * Fields met on the way wait in m_Pending for ReadFields, which must come last. The entries point
 * into the document, so it must outlive the builder's work.
 */
#include "engine/scene/ObjectBuilder.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

using Base::Value;

template <class T>
T Read(const Value& value) {
    return Base::FromValue<T>(value, Base::FieldContext::Mode::Strict);
}

std::string Place(const SceneObject& object) {
    return Base::Format("object '{0}'", object.Path());
}

template <class Visitor>
void ForEachMember(const Value& map, Visitor visit) {
    // Visits members in the order of the map's keys, with the key passed to Base::Within as the
    // place of the work.
    for (std::size_t i = 0; i < map.Keys().size(); ++i) {
        Base::Within(map.Keys()[i], [&] { visit(map.Keys()[i], map.Values()[i]); });
    }
}

/// The `ordinal`th component of exactly that type, from 1.
Component* FindExact(const SceneObject& object, Base::Type type, int ordinal) {
    for (Component* component : object.GetAll<Component>()) {
        // A derived type does not count. Ordinal 2 passes over the first match, and an ordinal
        // below 1 finds nothing.
        if (component->GetType() == type && --ordinal == 0) {
            return component;
        }
    }
    return nullptr;
}

} // namespace

// Copies the tree and the plain state of its objects, but no component fields beyond the enabled
// flag. Each original is entered with its twin in the counterparts, which Copy needs complete
// before it reads fields.
SceneObject& ObjectBuilder::CopyShape(const SceneObject& original, SceneObject& parent,
                                      SceneFieldContext::Counterparts& counterparts) {
    SceneObject& copy = *SceneObject::Create(original.m_Name, &parent);
    copy.m_Tag = original.m_Tag;
    copy.m_Layer = original.m_Layer;
    copy.m_ActiveSelf = original.m_ActiveSelf;
    copy.m_Position = original.m_Position;
    copy.m_Rotation = original.m_Rotation;
    copy.m_Scale = original.m_Scale;
    counterparts[&original] = &copy;
    for (const auto& component : original.m_Components) {
        Component* twin = copy.Attach(component->GetType());
        twin->m_Enabled = component->m_Enabled;
        counterparts[component.get()] = twin;
    }
    for (const auto& child : original.m_Children) {
        CopyShape(*child, copy, counterparts);
    }
    return copy;
}

std::vector<SceneObject*> ObjectBuilder::Copy(std::span<const SceneObject* const> originals, SceneObject& parent) {
    // Made aside, so that a failure leaves nothing behind and an object may be copied into itself.
    const auto bench = SceneObject::MakeHolder(nullptr);
    // One map for all the originals, so that a reference from one of them to another can lead to
    // the copy.
    SceneFieldContext::Counterparts counterparts;
    for (const SceneObject* original : originals) {
        CopyShape(*original, *bench, counterparts);
    }

    SceneFieldContext context;
    context.SetCounterparts(&counterparts);
    // Starts only when every shape exists, since a component may refer to one that comes later in
    // the tree or in another original.
    for (const SceneObject* original : originals) {
        for (Component* source :
             const_cast<SceneObject*>(original)->FindAllInChildren<Component>(Search::IncludeInactive)) {
            Base::Codec<Component>::Read(source->GetFields(), *static_cast<Component*>(counterparts[source]), context);
        }
    }

    // A list apart from the bench's own, which shrinks as the copies move. They move last, once
    // nothing is left to read, and keep the order of the originals.
    std::vector<SceneObject*> copies = bench->Children();
    for (SceneObject* copy : copies) {
        copy->MoveUnder(parent);
    }
    return copies;
}

std::shared_ptr<Template> ObjectBuilder::ReadTemplate(const Value& document, const std::string& rootName,
                                                      AssetStore* store) {
    auto result = std::make_shared<Template>("");
    result->Holder().m_Children.clear(); // The file makes the root.
    ObjectBuilder builder(*result, store);
    builder.Build(document, result->Holder(), rootName);
    // The root exists only after Build, and the fields are read with it as the top of the tree.
    builder.ReadFields(result->Root());
    return result;
}

std::shared_ptr<SceneAsset> ObjectBuilder::ReadScene(const Value& document, AssetStore* store) {
    // Any second member is refused, so a misspelt or misplaced one does not go unnoticed.
    if (document.Keys().size() != 1 || !document["objects"].IsList()) {
        throw Base::Error("a scene has one member, the list \"objects\"");
    }
    auto result = std::make_shared<SceneAsset>();
    ObjectBuilder builder(*result, store);
    for (const Value& root : document["objects"].Items()) {
        builder.Build(root, result->Holder(), "Object");
    }
    // A scene may have many roots, so the holder above them serves as the top.
    builder.ReadFields(result->Holder());
    return result;
}

void ObjectBuilder::Build(const Value& description, SceneObject& parent, const std::string& defaultName) {
    const Value* nested = description.Find("template");
    if (nested == nullptr) {
        Apply(description, *SceneObject::Create(defaultName, &parent));
        return;
    }
    // Needed just for the place given to Base::Within while loading; Apply sets the real name. A
    // parent without a parent of its own is a holder, so no slash follows its path.
    const std::string name = description["name"].IsText() ? description["name"].AsText() : defaultName;
    const auto source =
        Base::Within(Base::Format("object '{0}{1}{2}'", parent.Path(), parent.m_Parent ? "/" : "", name),
                     [&] { return Assets::Load<Template>(nested->AsText(), m_Store); });
    m_Target.KeepSource(source);
    const SceneObject* const root = &source->Root();
    SceneObject& copy = *Copy({&root, 1}, parent).front();
    // A template whose root is on the default layer joins its parent's layer; one that chose
    // another layer keeps it. This comes before Apply, so a layer in the description still wins.
    if (copy.Layer() == Layers::kDefault) {
        SetProperty("layer", parent.Layer(), copy);
    }
    // The root of a template file that is itself made from a template takes the name meant for
    // this file, not the nested one's. Elsewhere the copy keeps the template's name unless the
    // description has one.
    if (parent.m_Parent == nullptr && dynamic_cast<Template*>(&m_Target) != nullptr) {
        copy.SetName(defaultName);
    }
    Apply(description, copy);
}

void ObjectBuilder::Apply(const Value& description, SceneObject& object) {
    // Set ahead of the other members so that Place gives the new name in errors, wherever "name"
    // stands in the file.
    if (description["name"].IsText()) {
        object.SetName(description["name"].AsText());
    }
    // Overrides and children wait until the object's own members are set, whatever their order in
    // the file. A child made from a template asks for the parent's layer, so "layer" has to be in
    // place even when listed after "children".
    std::vector<std::pair<const Value*, SceneObject*>> overrides;
    std::span<const Value> children;
    Base::Within(Place(object), [&] {
        ForEachMember(description, [&](const std::string& key, const Value& value) {
            if (key == "children") {
                children = value.Items();
            } else if (key == "overrides") {
                ForEachMember(value, [&](const std::string& path, const Value& patch) {
                    // An override changes an object that is already there, and a template would
                    // make a new one.
                    if (patch.Find("template") != nullptr) {
                        throw Base::Error("an override cannot have a template");
                    }
                    // All paths are looked up before any patch is applied, so a patch that renames
                    // an object does not break another's path. They reach what is there already,
                    // not the children this description is about to add.
                    overrides.emplace_back(&patch, &object.Require(path));
                });
            } else if (key != "template") {
                SetProperty(key, value, object);
            }
        });
    });
    // A patch is a description too and may have overrides and children of its own.
    for (const auto& [patch, target] : overrides) {
        Apply(*patch, *target);
    }
    for (const Value& child : children) {
        Build(child, object, "Object");
    }
}

void ObjectBuilder::SetProperty(std::string_view key, const Value& value, SceneObject& object) {
    if (key == "name") {
        object.SetName(value.AsText());
    } else if (key == "active") {
        object.SetActive(value.AsBool());
    } else if (key == "tag") {
        object.SetTag(value.AsText());
    } else if (key == "layer") {
        // What a nested template brought on the same layer follows, as children that the file lists will.
        object.Walk(Search::IncludeInactive, [from = object.Layer(), to = ReadLayer(value)](SceneObject& each) {
            each.SetLayer(each.Layer() == from ? to : each.Layer());
        });
    } else if (key == "position") {
        object.SetLocalPosition(Read<Vec3>(value));
    } else if (key == "rotation") {
        object.SetLocalRotation(Read<Quat>(value));
    } else if (key == "scale") {
        object.SetLocalScale(Read<Vec3>(value));
    } else if (key == "components") {
        AddComponents(value, object);
    } else {
        throw Base::Error("an object has no such member");
    }
}

void ObjectBuilder::AddComponents(const Value& components, SceneObject& object) {
    ForEachMember(components, [&](std::string_view key, const Value& fields) {
        // A key is a type name, with '#' and a number when there are several: "Name#2" is the
        // second of that type, and "Name" alone the first.
        const std::size_t mark = key.find('#');
        const Base::Type type = Base::TypeRegistry::FindDerived(Base::Type::Of<Component>(), key.substr(0, mark));
        const auto ordinal = mark == std::string_view::npos ? 1 : Base::Text::Parse<int>(key.substr(mark + 1));
        // The setting excuses an unknown type and nothing else; a known type with an unreadable
        // number is still an error.
        if (!type && Application::Settings().skipUnknownComponents) {
            return;
        }
        if (!type || !ordinal) {
            throw Base::Error("unknown component");
        }
        // Finding an existing component first is what lets a description or an override change one
        // that a template brought, instead of adding another.
        Component* existing = FindExact(object, type, *ordinal);
        m_Pending.push_back({existing != nullptr ? existing : object.Attach(type), &fields});
    });
}

// The pending list is not emptied, so a builder serves one document.
void ObjectBuilder::ReadFields(const SceneObject& top) {
    for (const PendingFields& pending : m_Pending) {
        Component& component = *pending.component;
        // Set again for each component, as the origin is the object that owns the fields being
        // read.
        m_Context.SetOrigin(&component.Owner(), &top);
        Base::Within(Place(component.Owner()) + ": " + component.GetType().Name(), [&] {
            Base::Fields fields(*pending.fields, m_Context);
            // The flag belongs to the base class, so it is read here for every type and
            // DeclareFields need not repeat it.
            fields("enabled", component.m_Enabled);
            component.DeclareFields(fields);
            fields.Finish();
        });
    }
}

} // namespace Engine
