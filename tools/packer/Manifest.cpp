/*
 * Reads the manifest that sorts assets into resources and resources into groups, and matches asset
 * names against its patterns. Manifest::Read parses the JSON, fills the structs through their
 * DeclareFields and runs Check over the whole, so a manifest obtained from it has legal, unique
 * names and known groups. Matches can then be asked about any pattern and asset name.
 */
#include "tools/packer/Manifest.h"

#include "base/Fields.h"
#include "base/File.h"
#include "engine/scene/Json.h"
#include "framework/core/Require.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace Packer {
namespace {

using ZellFramework::Require;

/// Leaves room, in a file name of 255 bytes, for the suffixes of a split, a checksum and a partial download.
constexpr std::size_t kLongestName = 128;

bool MatchesPattern(std::string_view pattern, std::string_view text) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) {
        return pattern == text;
    }
    if (!text.starts_with(pattern.substr(0, star))) {
        return false;
    }
    const bool crossesFolders = pattern.substr(star).starts_with("**");
    pattern.remove_prefix(star + (crossesFolders ? 2 : 1));
    // The first try comes before any letter is dropped, so a star may stand for nothing.
    for (text.remove_prefix(star); !MatchesPattern(pattern, text); text.remove_prefix(1)) {
        // Emptiness is tested first, as front() needs a letter.
        if (text.empty() || (text.front() == '/' && !crossesFolders)) {
            return false;
        }
    }
    return true;
}

/// The app finds a resource's name in its address by cutting at the first dot, and "-" marks the parts of a split.
void RequireLegalName(const std::string& name) {
    // Takes an unsigned char because isalnum is undefined for negative values, which bytes beyond
    // ASCII may have as plain char.
    const auto isLegal = [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; };
    Require(!name.empty() && name.size() <= kLongestName && std::ranges::all_of(name, isLegal) &&
                !name.starts_with("ZellFramework"),
            "the name '{0}' is illegal: use up to {1} letters, digits and _, not beginning \"ZellFramework\"", name,
            kLongestName);
}

void Check(const Manifest& manifest) {
    std::set<std::string> groups;
    for (const Manifest::Group& group : manifest.groups) {
        RequireLegalName(group.name);
        // Tested before the group's own name is inserted, so a group can not come after itself,
        // and the groups can not form a circle.
        Require(group.after.empty() || groups.contains(group.after),
                "the group '{0}' comes after '{1}', which is not listed above it", group.name, group.after);
        Require(groups.insert(group.name).second, "the group '{0}' is listed twice", group.name);
    }
    std::set<std::string> resources;
    // Runs once all groups are known, since a resource may name any of them.
    for (const Manifest::Resource& resource : manifest.resources) {
        RequireLegalName(resource.name);
        Require(resources.insert(resource.name).second, "the resource '{0}' is listed twice", resource.name);
        Require(groups.contains(resource.group), "the resource '{0}' is in the unknown group '{1}'", resource.name,
                resource.group);
    }
}

} // namespace

// The quoted names are the keys in the JSON file, so changing one changes the file's format.
void Manifest::Group::DeclareFields(Base::Fields& fields) {
    fields("name", name);
    fields("after", after);
}

void Manifest::Resource::DeclareFields(Base::Fields& fields) {
    fields("name", name);
    fields("group", group);
    fields("assets", assets);
    fields("mayExceedBudget", mayExceedBudget);
}

void Manifest::DeclareFields(Base::Fields& fields) {
    fields("root", root);
    fields("builtIn", builtIn);
    fields("leftOut", leftOut);
    fields("groups", groups);
    fields("resources", resources);
}

Manifest Manifest::Read(const std::string& path) {
    const std::string text = Base::File::ReadText(path);
    return Base::Within(path, [&] {
        auto manifest = Base::FromValue<Manifest>(Engine::Json::Parse(text), Base::FieldContext::Mode::Strict);
        Check(manifest);
        return manifest;
    });
}

bool Manifest::Matches(std::string_view pattern, std::string_view assetName) const {
    if (pattern.starts_with("Assets/")) { // Given in full, for what lies outside the root.
        return MatchesPattern(pattern, assetName);
    }
    return assetName.starts_with(root) && MatchesPattern(pattern, assetName.substr(root.size()));
}

} // namespace Packer
