/*
 * Components that carry one key, an int or a string, and declare it as a field; an int key starts
 * at 0 and a string key empty.
 */
#pragma once

#include "engine/scene/Component.h"

namespace ZellStage::Runtime {

/// Tags a UI object with a key.
template <class T>
class UIKey : public Engine::Component {
public:
    [[nodiscard]] const T& Key() const { return m_Key; }
    void SetKey(T key) { m_Key = std::move(key); }

    void DeclareFields(Base::Fields& fields) override { fields("key", m_Key); }

private:
    T m_Key{};
};

class UIIntKey final : public UIKey<int> {};
class UIStringKey final : public UIKey<std::string> {};

} // namespace ZellStage::Runtime
