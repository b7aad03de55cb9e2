/*
 * Gives each test a fresh trace and registered core types, and takes the framework down again
 * afterwards. Frame runs one update and then the releases that were put off, so objects destroyed
 * during a tick are gone when it returns.
 */
#pragma once

#include "base/ReleaseLater.h"
#include "framework/core/ReferencePool.h"
#include "framework/core/Types.h"
#include "framework/core/ZellFacade.h"
#include "tests/framework/Trace.h"

namespace Testing {

/// Leaves the process as it found it.
class CoreTest : public testing::Test {
protected:
    CoreTest() {
        trace = {};
        ZellFramework::RegisterCoreTypes();
    }

    void TearDown() override {
        ZellFramework::ZellFacade::Shutdown();
        // The shutdown puts off releases, so they are flushed before the pools are cleared.
        Base::FlushReleases();
        ZellFramework::ReferencePool::ClearAll();
        ZellFramework::ReferencePool::SetEnableStrictCheck(false);
    }

    static void Frame(float seconds = 0, float realSeconds = 0) {
        ZellFramework::ZellFacade::Update(seconds, realSeconds);
        Base::FlushReleases();
    }

    template <class T>
    static ZellFramework::ReferencePoolInfo PoolInfo() {
        for (const auto& info : ZellFramework::ReferencePool::GetAllReferencePoolInfos()) {
            if (info.Type == Base::Type::Of<T>()) {
                return info;
            }
        }
        // A type without a pool yields an empty record, so a count of 0 does not prove that a pool
        // exists.
        return {};
    }
};

} // namespace Testing
