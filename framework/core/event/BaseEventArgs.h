#pragma once

#include "framework/core/ReferencePool.h"

#include <typeinfo>

namespace ZellFramework {

template <class Args>
class PooledEventArgs;

/// The arguments of one event while the bus carries them. An event's own class is a plain struct, with no base and no
/// methods:
///
///     struct DownloadStartEventArgs {
///         int SerialId = 0;
///         std::string DownloadPath;
///         Base::UserData UserData;
///     };
///
/// A manager raises it from the stack, through a `Base::Signal<const DownloadStartEventArgs&>`. Firing it on the bus
/// copies it into the reference pool, where it goes back after the dispatch: a handler copies what it wants to keep.
/// An event waits until the next tick, so its fields own their texts and hold objects by Base::Ref.
class BaseEventArgs : public IReference {
public:
    /// Null when the event carries another struct.
    template <class Args>
    [[nodiscard]] const Args* As() const {
        using Holder = PooledEventArgs<Args>;
        return typeid(*this) == typeid(Holder) ? &static_cast<const Holder*>(this)->Value : nullptr;
    }

    /// Like As, but throws an error that names both types.
    template <class Args>
    [[nodiscard]] const Args& Cast() const {
        const Args* args = As<Args>();
        if (args == nullptr) {
            ThrowBadCast(Base::Type::Of<Args>());
        }
        return *args;
    }

private:
    [[noreturn]] void ThrowBadCast(Base::Type wanted) const;
};

template <class Args>
class PooledEventArgs final : public BaseEventArgs {
public:
    [[nodiscard]] static Pooled<PooledEventArgs> Create(const Args& args) {
        Pooled<PooledEventArgs> pooled = ReferencePool::Acquire<PooledEventArgs>();
        pooled->Value = args;
        return pooled;
    }

    void Clear() override {
        // Copied rather than moved in, so that texts keep their buffers for the next event.
        const Args blank{};
        Value = blank;
    }

    Args Value{};
};

/// Arguments for trying the bus out.
struct UIArgs {
    std::string testStr;
};

} // namespace ZellFramework
