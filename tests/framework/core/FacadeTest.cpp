/*
 * Checks how the facade creates, orders, updates and shuts down managers, and when the log writes.
 * Small managers, each a type of its own, note their letter on update and the letter after a tilde
 * on shutdown.
 */
#include "base/Ref.h"
#include "framework/core/ZellLog.h"
#include "tests/framework/core/CoreTest.h"

namespace ZellFramework {
// Abstract and without an implementation here, so asking for it must fail. The refusal names it
// without the leading I.
struct IUnbuiltManager {
    virtual ~IUnbuiltManager() = 0;
};
} // namespace ZellFramework

namespace Testing {
namespace {

using namespace ZellFramework;
using FacadeTest = CoreTest;

template <char Name, int Rank>
struct Manager : BaseManager {
    [[nodiscard]] int Priority() const override { return Rank; }
    void Update(float, float) override { trace.Note({Name}); }
    void Shutdown() override { trace.Note({'~', Name}); }

    static BaseManager& Get() {
        // Registering makes the type known to the lookup by run-time type. A second call returns
        // the manager that already exists.
        Base::TypeRegistry::Register<Manager>();
        return ZellFacade::GetManager(Base::Type::Of<Manager>());
    }
};

struct TraceLog : ZellLog::ILogHelper {
    void Log(ZellLogLevel level, std::string_view message) override {
        trace.Note(Base::Format("{0}:{1}", level, message));
    }
};

TEST_F(FacadeTest, TicksByPriorityThenAgeAndShutsDownInReverseWhateverThrows) {
    const Base::Ref<BaseManager> first = &Manager<'a', 0>::Get();
    Manager<'b', 5>::Get();
    Manager<'c', 0>::Get();
    // Created during the first tick, d waits for the second, where its rank of 11 puts it first:
    // "b a c", then "d b a c". Managers of equal rank keep the order of their creation.
    trace.Once("b", [] { Manager<'d', 11>::Get(); });
    EXPECT_EQ((&Manager<'a', 0>::Get()), first);
    Frame();
    Frame();
    EXPECT_EQ(trace.Take(), "b a c d b a c");

    ZellLog::SetLogHelper(std::make_shared<TraceLog>());
    // The error is logged and the shutdown goes on with b and d. The log helper is dropped as
    // well, so the later message leaves no trace.
    trace.ThrowAt("~a");
    ZellFacade::Shutdown();
    ZellLog::Error("after the shutdown");
    EXPECT_EQ(trace.Take(), "~c ~a Error:boom ~b ~d");
    EXPECT_TRUE(first);
    Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(trace.Take(), "");
}

TEST_F(FacadeTest, RefusesWhatIsNoManagerInterface) {
    EXPECT_REFUSED(ZellFacade::GetManager<Base::Object>(), "必须是接口,但 'Base.Object' 不是");
    EXPECT_REFUSED(ZellFacade::GetManager<testing::Test>(), "必须是ZellFramework框架内的");
    EXPECT_REFUSED(ZellFacade::GetManager<IUnbuiltManager>(), "'ZellFramework.UnbuiltManager'");
}

TEST_F(FacadeTest, TheLogFormatsOnlyWithArgumentsAndAHelper) {
    // Without a helper the text is not formatted, so the broken braces do no harm.
    ZellLog::Info("{malformed", 1);
    ZellLog::SetLogHelper(std::make_shared<TraceLog>());
    ZellLog::Debug(R"({"a":1})");
    ZellLog::Warning("{1}-{0}", 1, "two");
    EXPECT_EQ(trace.Take(), R"(Debug:{"a":1} Warning:two-1)");
}

} // namespace
} // namespace Testing
