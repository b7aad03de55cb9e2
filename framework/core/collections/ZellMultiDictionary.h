#pragma once

#include "base/OrderedMap.h"
#include "framework/core/collections/ZellLinkedList.h"

namespace ZellFramework {

/// Maps each key to a run of values, in the order of their insertion. All runs share one list, each followed by a
/// terminal node that holds T(). Walking it gives (key, range) pairs; a key without values has no entry.
template <class Key, class T>
class ZellMultiDictionary {
public:
    using Range = ZellLinkedListRange<T>;
    using Node = typename Range::Node;
    using KeyView = typename Base::OrderedMap<Key, Range>::KeyView;

    /// The number of keys.
    [[nodiscard]] int Count() const { return static_cast<int>(m_Dictionary.Count()); }

    /// An invalid, empty range for an absent key. Removing the run's first value outdates it.
    [[nodiscard]] Range operator[](const KeyView& key) const {
        const Range* range = m_Dictionary.Find(key);
        return range != nullptr ? *range : Range();
    }

    [[nodiscard]] bool Contains(const KeyView& key) const { return m_Dictionary.Contains(key); }
    [[nodiscard]] bool Contains(const KeyView& key, const T& value) const { return (*this)[key].Contains(value); }

    void Add(const KeyView& key, T value) {
        if (const Range* range = m_Dictionary.Find(key)) {
            m_LinkedList.AddBefore(range->Terminal(), std::move(value));
            return;
        }
        const Node first = m_LinkedList.AddLast(std::move(value));
        m_Dictionary.Add(key, Range(first, m_LinkedList.AddLast(T())));
    }

    /// Removes the value's first occurrence.
    bool Remove(const KeyView& key, const T& value) {
        const Range range = (*this)[key];
        const Node node = std::find(range.begin(), range.end(), value);
        if (node == range.end()) {
            return false;
        }
        Remove(key, node);
        return true;
    }

    /// `node` must be in the key's run.
    void Remove(const KeyView& key, Node node) {
        Range& range = *m_Dictionary.Find(key);
        if (node == range.First() && std::next(node) == range.Terminal()) {
            m_LinkedList.Remove(range.Terminal());
            m_Dictionary.Remove(key);
        } else if (node == range.First()) {
            range = Range(std::next(node), range.Terminal());
        }
        m_LinkedList.Remove(node);
    }

    bool RemoveAll(const KeyView& key) {
        const Range range = (*this)[key];
        if (!m_Dictionary.Remove(key)) {
            return false;
        }
        for (Node node = range.First(); node != range.Terminal();) {
            node = m_LinkedList.Remove(node);
        }
        m_LinkedList.Remove(range.Terminal());
        return true;
    }

    void Clear() {
        m_Dictionary.Clear();
        m_LinkedList.Clear();
    }

    [[nodiscard]] auto begin() const { return m_Dictionary.begin(); }
    [[nodiscard]] auto end() const { return m_Dictionary.end(); }

private:
    ZellLinkedList<T> m_LinkedList;
    Base::OrderedMap<Key, Range> m_Dictionary;
};

} // namespace ZellFramework
