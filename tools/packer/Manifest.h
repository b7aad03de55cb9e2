#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Base {
class Fields;
}

namespace Packer {

/// content/resources.json. docs/resources.md explains it.
struct Manifest {
    struct Group {
        std::string name;
        /// An earlier group that the app always updates first; empty for none.
        std::string after;

        void DeclareFields(Base::Fields& fields);
    };

    struct Resource {
        std::string name;
        std::string group;
        /// Patterns. An asset belongs to the first resource that has a pattern for it.
        std::vector<std::string> assets;
        bool mayExceedBudget = false;

        void DeclareFields(Base::Fields& fields);
    };

    /// What every pattern is relative to.
    std::string root = "Assets/";
    /// Patterns for what ships inside the app, with all that it refers to.
    std::vector<std::string> builtIn;
    /// Patterns for what is made for authors to read, and need not be in any resource.
    std::vector<std::string> leftOut;
    std::vector<Group> groups;
    std::vector<Resource> resources;

    void DeclareFields(Base::Fields& fields);

    /// Throws an Error that names the file and the entry at fault.
    [[nodiscard]] static Manifest Read(const std::string& path);

    /// In a pattern, "*" stands for any text within a folder and "**" for any text at all.
    [[nodiscard]] bool Matches(std::string_view pattern, std::string_view assetName) const;
};

} // namespace Packer
