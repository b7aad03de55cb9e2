#pragma once

#include "base/ReleaseLater.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace ZellFramework {

/// A manager's named groups, in the order in which they were added. A group keeps its address until the end of the
/// frame in which the table is cleared.
template <class Group>
class GroupTable {
public:
    template <class... Args>
    Group& Add(Args&&... args) {
        return *m_Groups.emplace_back(std::make_unique<Group>(std::forward<Args>(args)...));
    }

    /// Null for an unknown name.
    [[nodiscard]] Group* Find(std::string_view name) const {
        const auto found = std::ranges::find(m_Groups, name, &Group::Name);
        return found != m_Groups.end() ? found->get() : nullptr;
    }

    /// `visit` may add groups.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (std::size_t i = 0; i < m_Groups.size(); ++i) { // NOLINT(modernize-loop-convert)
            visit(*m_Groups[i]);
        }
    }

    template <class Interface>
    [[nodiscard]] std::vector<Interface*> All() const {
        std::vector<Interface*> groups;
        ForEach([&](Group& group) { groups.push_back(&group); });
        return groups;
    }

    void Clear() {
        for (auto& group : std::exchange(m_Groups, {})) {
            Base::ReleaseLater(std::move(group));
        }
    }

private:
    std::vector<std::unique_ptr<Group>> m_Groups;
};

} // namespace ZellFramework
