#pragma once

#include "base/Signal.h"
#include "framework/core/Require.h"

namespace ZellFramework {

/// Raises a failure event, or throws its message when nobody listens.
template <class Args>
void ReportFailure(const Base::Signal<const Args&>& signal, const std::type_identity_t<Args>& args,
                   std::string_view message) {
    Require(!signal.IsEmpty(), message);
    signal.Raise(args);
}

template <class Args>
void ReportFailure(const Base::Signal<const Args&>& signal, const std::type_identity_t<Args>& args) {
    ReportFailure(signal, args, args.ErrorMessage);
}

} // namespace ZellFramework
