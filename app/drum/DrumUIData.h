#pragma once

#include "base/Fields.h"

namespace GM {

/// The text "DrumInfo": for each page of the editing panel, a [name, description] for each of its options.
struct DrumUIData {
    using Options = std::vector<std::vector<std::string>>;

    Options type, size, thickness, decorate, ear, pattern, material, educate;

    void DeclareFields(Base::Fields& fields) {
        fields("type", type);
        fields("size", size);
        fields("thickness", thickness);
        fields("decorate", decorate);
        fields("ear", ear);
        fields("pattern", pattern);
        fields("material", material);
        fields("educate", educate);
    }

    /// Empty for an entry that has none.
    [[nodiscard]] static std::vector<std::string> Descriptions(const Options& options) {
        std::vector<std::string> descriptions;
        descriptions.reserve(options.size());
        for (const auto& option : options) {
            descriptions.push_back(option.size() > 1 ? option[1] : "");
        }
        return descriptions;
    }
};

} // namespace GM
