#pragma once

#include "base/Delegate.h"
#include "framework/core/event/BaseEventArgs.h"

#include <functional>

namespace ZellFramework {

/// A handler on the event bus: anything with the signature `void(Base::Object* sender, const Args& e)`. Args is the
/// struct that the event carries (another one is an error at dispatch), or BaseEventArgs to take any. The sender is
/// null if it has gone since it fired.
///
/// It compares and expires as a Base::Delegate does: by object and method, and with its owner.
class EventHandler {
public:
    /// What a handler calls, with its argument type erased.
    class Target {
    public:
        virtual ~Target() = default;
        virtual void Call(Base::Object* sender, const BaseEventArgs& args) const = 0;
        [[nodiscard]] virtual bool IsAlive() const = 0;
        [[nodiscard]] virtual bool IsOwnedBy(const Base::Object* owner) const = 0;
        [[nodiscard]] virtual bool Equals(const Target& other) const = 0;
    };

    EventHandler() = default;
    EventHandler(std::nullptr_t) {}

    template <class Owner, class Class, class Args>
    EventHandler(Owner* owner, void (Class::*method)(Base::Object*, const Args&))
        : m_Target(std::make_shared<Typed<Args>>(owner, method)) {}

    template <class Owner, class Lambda, class Function = decltype(std::function(std::declval<Lambda>()))>
    EventHandler(const Owner* owner, Lambda lambda)
        : m_Target(std::make_shared<decltype(TypedFor(Function()))>(owner, std::move(lambda))) {}

    template <class Lambda, class Function = decltype(std::function(std::declval<Lambda>()))>
    EventHandler(Lambda lambda) : m_Target(std::make_shared<decltype(TypedFor(Function()))>(std::move(lambda))) {}

    /// Null for an empty handler.
    [[nodiscard]] const Target* Get() const { return m_Target.get(); }

    bool operator==(const EventHandler& other) const {
        return m_Target == other.m_Target || (m_Target && other.m_Target && m_Target->Equals(*other.m_Target));
    }

private:
    template <class Args>
    class Typed final : public Target {
    public:
        template <class... Parts>
        explicit Typed(Parts&&... parts) : m_Delegate(std::forward<Parts>(parts)...) {}

        void Call(Base::Object* sender, const BaseEventArgs& args) const override {
            if constexpr (std::is_same_v<Args, BaseEventArgs>) {
                m_Delegate(sender, args);
            } else {
                m_Delegate(sender, args.Cast<Args>());
            }
        }
        [[nodiscard]] bool IsAlive() const override { return static_cast<bool>(m_Delegate); }
        [[nodiscard]] bool IsOwnedBy(const Base::Object* owner) const override { return m_Delegate.IsOwnedBy(owner); }
        [[nodiscard]] bool Equals(const Target& other) const override {
            const auto* typed = dynamic_cast<const Typed*>(&other);
            return typed != nullptr && typed->m_Delegate == m_Delegate;
        }

    private:
        Base::Delegate<void(Base::Object*, const Args&)> m_Delegate;
    };

    /// Only ever named, to find a lambda's argument type.
    template <class Args>
    static Typed<Args> TypedFor(const std::function<void(Base::Object*, const Args&)>&);

    std::shared_ptr<const Target> m_Target;
};

} // namespace ZellFramework
