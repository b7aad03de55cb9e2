#pragma once

#include "base/Value.h"

#include <glm/glm.hpp>

#include <map>
#include <string>

namespace Content {
class Job;
}

/// What the recipes write the engine's JSON files with.
namespace Content::SandTable {

using Base::Value;

/// "Assets/GameMain/<kind>/Battle/SandTable/<file>".
[[nodiscard]] std::string AssetName(std::string_view kind, std::string_view file);

void WriteDocument(Job& job, const std::string& name, const Value& document);

/// To a thousandth, which keeps the files short.
[[nodiscard]] Value Number(double number);
[[nodiscard]] Value Vector(glm::vec3 vector);

/// The curves of a clip or a parameter. Keys may be added in any order; those of one time keep theirs.
class CurveSet {
public:
    void Key(const std::string& path, const std::string& property, double time, Value value,
             std::string_view easing = {});

    /// Keys the object as active from `from` until `to`, and as inactive before.
    void ShowDuring(const std::string& path, double from, double to);

    /// Adds the keys of another set.
    void Merge(const CurveSet& other);

    [[nodiscard]] Value Curves() const;
    [[nodiscard]] Value Clip() const { return Value::Map({{"curves", Curves()}}); }

private:
    std::map<std::string, std::map<std::string, std::multimap<double, Value>>> m_Keys;
};

} // namespace Content::SandTable
