/*
 * Builds the JSON values and asset names that the recipes write out. Keys gather in a CurveSet by
 * object path, then property, then time, and Curves() walks that order to give lists already
 * sorted by time, with entries of [time, value] or [time, value, easing].
 */
#include "tools/content/sandtable/Documents.h"

#include "base/Format.h"
#include "engine/scene/Json.h"
#include "tools/content/frame/Job.h"

#include <cmath>

namespace Content::SandTable {

std::string AssetName(std::string_view kind, std::string_view file) {
    return Base::Format("Assets/GameMain/{0}/Battle/SandTable/{1}", kind, file);
}

void WriteDocument(Job& job, const std::string& name, const Value& document) {
    job.WriteText(name, Engine::Json::Print(document));
}

Value Number(double number) {
    return std::round(number * 1000) / 1000;
}

Value Vector(glm::vec3 vector) {
    return Value::List({Number(vector.x), Number(vector.y), Number(vector.z)});
}

void CurveSet::Key(const std::string& path, const std::string& property, double time, Value value,
                   std::string_view easing) {
    Value key = Value::List({Number(time), std::move(value)});
    if (!easing.empty()) {
        key.Append(easing);
    }
    // Filed under the rounded time, so 1.0001 and 1.0004 become one moment. A multimap keeps both
    // keys, in the order of their adding.
    m_Keys[path][property].emplace(Number(time).AsNumber(), std::move(key));
}

void CurveSet::ShowDuring(const std::string& path, double from, double to) {
    // Two keys at one moment make a hard switch. Their order matters: swapped, the object would
    // end up inactive.
    Key(path, "active", from, false);
    Key(path, "active", from, true);
    Key(path, "active", to, false);
}

void CurveSet::Merge(const CurveSet& other) {
    for (const auto& [path, properties] : other.m_Keys) {
        for (const auto& [property, keys] : properties) {
            // Where times are equal, the keys added here come after those already present.
            m_Keys[path][property].insert(keys.begin(), keys.end());
        }
    }
}

Value CurveSet::Curves() const {
    Value curves = Value::Map();
    for (const auto& [path, properties] : m_Keys) {
        Value& object = curves.Set(path, Value::Map());
        for (const auto& [property, keys] : properties) {
            Value& list = object.Set(property, Value::List());
            for (const auto& [time, key] : keys) {
                list.Append(key);
            }
        }
    }
    return curves;
}

} // namespace Content::SandTable
