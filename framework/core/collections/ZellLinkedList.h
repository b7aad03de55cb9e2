#pragma once

#include "framework/core/Require.h"

#include <algorithm>
#include <list>
#include <utility>

namespace ZellFramework {

/// A doubly linked list that keeps removed nodes for later insertions, so that one changed every frame allocates
/// nothing. A Node is an iterator, and end() stands for "no node". It holds until that node is removed.
template <class T>
class ZellLinkedList {
public:
    using Node = typename std::list<T>::iterator;

    [[nodiscard]] int Count() const { return static_cast<int>(m_LinkedList.size()); }
    [[nodiscard]] bool IsEmpty() const { return m_LinkedList.empty(); }
    [[nodiscard]] int CachedNodeCount() const { return static_cast<int>(m_CachedNodes.size()); }

    [[nodiscard]] Node First() { return begin(); }
    [[nodiscard]] Node Last() { return IsEmpty() ? end() : std::prev(end()); }

    Node AddFirst(T value) { return AddBefore(begin(), std::move(value)); }
    Node AddLast(T value) { return AddBefore(end(), std::move(value)); }
    Node AddAfter(Node node, T value) { return AddBefore(std::next(node), std::move(value)); }
    Node AddBefore(Node node, T value) {
        if (m_CachedNodes.empty()) {
            return m_LinkedList.insert(node, std::move(value));
        }
        const Node spare = m_CachedNodes.begin();
        *spare = std::move(value);
        m_LinkedList.splice(node, m_CachedNodes, spare);
        return spare;
    }

    /// Links a node of this list in another place.
    void MoveBefore(Node place, Node node) { m_LinkedList.splice(place, m_LinkedList, node); }

    /// Returns the node that followed it. The value is destroyed after it has left the list.
    Node Remove(Node node) {
        const Node next = std::next(node);
        [[maybe_unused]] const T removed = std::exchange(*node, T());
        m_CachedNodes.splice(m_CachedNodes.end(), m_LinkedList, node);
        return next;
    }
    bool Remove(const T& value) {
        const Node node = Find(value);
        if (node == end()) {
            return false;
        }
        Remove(node);
        return true;
    }
    void RemoveFirst() {
        Require(!IsEmpty(), "First is invalid.");
        Remove(First());
    }
    void RemoveLast() {
        Require(!IsEmpty(), "Last is invalid.");
        Remove(Last());
    }

    void Clear() {
        while (!IsEmpty()) {
            RemoveFirst();
        }
    }
    void ClearCachedNodes() { m_CachedNodes.clear(); }

    [[nodiscard]] bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }
    [[nodiscard]] Node Find(const T& value) { return std::find(begin(), end(), value); }
    [[nodiscard]] Node FindLast(const T& value) {
        const auto found = std::find(m_LinkedList.rbegin(), m_LinkedList.rend(), value);
        return found == m_LinkedList.rend() ? end() : std::prev(found.base());
    }

    [[nodiscard]] Node begin() { return m_LinkedList.begin(); }
    [[nodiscard]] Node end() { return m_LinkedList.end(); }
    [[nodiscard]] auto begin() const { return m_LinkedList.begin(); }
    [[nodiscard]] auto end() const { return m_LinkedList.end(); }

private:
    std::list<T> m_LinkedList;
    std::list<T> m_CachedNodes;
};

/// The nodes from First up to, but not including, Terminal. The default range is invalid and walks as empty.
template <class T>
class ZellLinkedListRange {
public:
    using Node = typename ZellLinkedList<T>::Node;

    ZellLinkedListRange() = default;
    ZellLinkedListRange(Node first, Node terminal) : m_First(first), m_Terminal(terminal) {
        Require(first != Node() && terminal != Node() && first != terminal, "范围无效");
    }

    [[nodiscard]] bool IsValid() const { return m_First != m_Terminal; }
    [[nodiscard]] Node First() const { return m_First; }
    [[nodiscard]] Node Terminal() const { return m_Terminal; }
    [[nodiscard]] int Count() const { return IsValid() ? static_cast<int>(std::distance(m_First, m_Terminal)) : 0; }
    [[nodiscard]] bool Contains(const T& value) const { return std::find(m_First, m_Terminal, value) != m_Terminal; }

    [[nodiscard]] Node begin() const { return m_First; }
    [[nodiscard]] Node end() const { return m_Terminal; }

private:
    Node m_First{};
    Node m_Terminal{};
};

} // namespace ZellFramework
