#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Base {

/// A hash map that is walked in the order of insertion. Entries never move, so a pointer to a value holds until that
/// entry is removed. Text keys are looked up by view, without a copy.
template <class Key, class Value,
          class Hash = std::hash<std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>>>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    ~OrderedMap() = default;

    [[nodiscard]] std::size_t Count() const { return m_Entries.size(); }
    [[nodiscard]] bool IsEmpty() const { return m_Entries.empty(); }
    [[nodiscard]] bool Contains(const KeyView& key) const { return m_Index.contains(key); }

    /// Null when the key is absent.
    [[nodiscard]] Value* Find(const KeyView& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    [[nodiscard]] const Value* Find(const KeyView& key) const {
        const auto found = m_Index.find(key);
        return found != m_Index.end() ? &found->second->second : nullptr;
    }

    /// False, and nothing changes, when the key is there already.
    bool Add(const KeyView& key, Value value) {
        if (Contains(key)) {
            return false;
        }
        const auto entry = m_Entries.emplace(m_Entries.end(), Key(key), std::move(value));
        m_Index.emplace(entry->first, entry);
        return true;
    }

    /// The key's value, added at the end first when it is absent.
    Value& operator[](const KeyView& key) {
        if (Value* value = Find(key)) {
            return *value;
        }
        Add(key, Value());
        return m_Entries.back().second;
    }

    /// False when the key was absent. The value is destroyed after it has left the map.
    bool Remove(const KeyView& key) {
        const auto found = m_Index.find(key);
        if (found == m_Index.end()) {
            return false;
        }
        std::list<Entry> removed;
        removed.splice(removed.end(), m_Entries, found->second);
        m_Index.erase(found);
        return true;
    }

    void Clear() {
        m_Index.clear();
        const std::list<Entry> removed = std::exchange(m_Entries, {});
    }

    /// A copy, for a walk that may change the map.
    [[nodiscard]] std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(Count());
        for (const Entry& entry : m_Entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    /// An iterator holds until its own entry is removed; entries added during a walk are reached by it.
    [[nodiscard]] auto begin() { return m_Entries.begin(); }
    [[nodiscard]] auto end() { return m_Entries.end(); }
    [[nodiscard]] auto begin() const { return m_Entries.begin(); }
    [[nodiscard]] auto end() const { return m_Entries.end(); }

private:
    std::list<Entry> m_Entries;
    std::unordered_map<KeyView, typename std::list<Entry>::iterator, Hash> m_Index;
};

} // namespace Base
