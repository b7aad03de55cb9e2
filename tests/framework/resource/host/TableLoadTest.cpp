/*
 * Checks how data tables load on a test device: which rows come out, and whether the outcome
 * arrives as an event or as an exception. A test calls Ship once, which writes a release into the
 * device's read-only area, starts the device and subscribes to both outcome events. Read then
 * creates a table, starts its reading and waits for `heard`, the string that either event fills:
 * with the asset's name on success, with the error message on failure.
 */
#include "base/Format.h"
#include "base/Text.h"
#include "framework/host/EventComp.h"
#include "framework/host/RunTimeFacade.h"
#include "framework/resource/host/DataTableComp.h"
#include "tests/engine/support/LogRecorder.h"
#include "tests/framework/Trace.h"
#include "tests/framework/resource/support/Device.h"
#include "tests/framework/resource/support/TestRelease.h"
#include "tests/support/Folders.h"

namespace Testing {
namespace {

using namespace ZellFramework;
using namespace ZellStage::Runtime;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Nothing but an id: a number as text, or one byte.
struct Numbered final : BaseDataRow {
    [[nodiscard]] int Id() const override { return id; }
    bool ParseDataRow(std::string_view text, const Base::UserData&) override {
        // Text that is no number falls back to 0, and 0 is refused, so a row whose id really is 0
        // is refused as well.
        id = Base::Text::Parse<int>(text).value_or(0);
        return id != 0;
    }
    bool ParseDataRow(Base::ByteView bytes, const Base::UserData&) override {
        // The row arrives without its length: the bytes 1 7 1 3 used below give the ids 7 and 3.
        id = bytes.empty() ? 0 : bytes.front();
        return id != 0;
    }
    int id = 0;
};

class TableLoadTest : public testing::Test {
protected:
    void Ship(const std::vector<TestResource>& resources) {
        TestRelease(1, resources).WriteReadOnlyArea(Device::ReadOnlyArea(folder.Path()));
        device.emplace(folder.Path(), Device::Options{ResourceMode::Package});
        device->Init();
        auto& events = *RunTimeFacade::GetComp<EventComp>();
        events.Register(
            MsgEvent::DataTable::LoadDataTableSuccess,
            [this](Base::Object*, const LoadDataTableSuccessEventArgs& e) { heard = e.DataTableAssetName; });
        events.Register(MsgEvent::DataTable::LoadDataTableFailure,
                        [this](Base::Object*, const LoadDataTableFailureEventArgs& e) { heard = e.ErrorMessage; });
    }

    /// The ids of a new table, once the bus has told how its reading went.
    std::vector<int> Read(const std::string& assetName) {
        // Text left over from the table read before would end the wait below at once, with the
        // wrong outcome.
        heard.clear();
        IDataTable<Numbered>& table = *RunTimeFacade::GetComp<DataTableComp>()->CreateDataTable<Numbered>(assetName);
        table.Table().ReadData(assetName);
        device->Await([&] { return !heard.empty(); });
        std::vector<int> ids;
        std::ranges::transform(table.GetAllDataRows(), std::back_inserter(ids), &Numbered::id);
        return ids;
    }

    TempFolder folder;
    LogRecorder log;
    std::string heard;
    // Declared after `heard`, so it is destroyed first and its event handlers cannot outlive the
    // string they write to.
    std::optional<Device> device;
};

TEST_F(TableLoadTest, EitherFormatIsReadFromABundleAFileOrAContainer) {
    std::vector<TestResource> resources;
    for (const LoadType loadType : {LoadType::LoadFromFile, LoadType::LoadFromBinaryAndDecrypt}) {
        for (const char* container : {"", "Box"}) {
            // Two load types, two containers and two formats make eight resources. The contents
            // travel as C strings, so the binary ones must hold no zero byte.
            for (const auto& [extension, contents] : {std::pair("txt", "#Id\n7\n3\n"), {"bytes", "\1\7\1\3"}}) {
                const std::string name = Base::Format("{0}{1}{2}", loadType, container, extension);
                resources.push_back({name, {{"Assets/" + name + "." + extension, contents}}, loadType, "", container});
            }
        }
    }
    Ship(resources);
    for (const TestResource& resource : resources) {
        const std::string& asset = resource.assets.begin()->first;
        EXPECT_THAT(Read(asset), ElementsAre(7, 3)) << asset;
        EXPECT_EQ(heard, asset);
    }
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(TableLoadTest, ABadTableIsAnEventAndAMissingOneThrows) {
    Ship({{"Tables", {{"Assets/Twice.txt", "1\n1\n2"}, {"Assets/Box.template", "{}"}}}});
    // The second 1 repeats an id and ends the reading: the first row stays, and 2 is not reached.
    EXPECT_THAT(Read("Assets/Twice.txt"), ElementsAre(1));
    EXPECT_THAT(heard, HasSubstr("数据提供者辅助器读取数据失败, 数据资源名称 'Assets/Twice.txt'."));
    EXPECT_THAT(Read("Assets/Box.template"), IsEmpty());
    EXPECT_THAT(heard, HasSubstr("读取数据失败"));
    EXPECT_REFUSED(Read("Assets/None.txt"), "数据资源 'Assets/None.txt' 'NotExist'.");
    // The failed reading left its table in place, and Read tries to create another under the same
    // name.
    EXPECT_REFUSED(Read("Assets/Twice.txt"), "已经存在数据表");

    // Only the forms without a name end their refusal of a class that is no row with a full stop.
    const DataTableComp& tables = *RunTimeFacade::GetComp<DataTableComp>();
    const Base::Type notARow = Base::Type::Of<TableLoadTest>();
    const std::string refusal = Base::Format("行数据类 '{0}' 没有实现接口IDataRow", notARow);
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { std::ignore = tables.HasDataTable(notARow); }, refusal + "."},
        {[&] { std::ignore = tables.GetDataTable(notARow); }, refusal + "."},
        {[&] { std::ignore = tables.HasDataTable(notARow, "Named"); }, refusal},
        {[&] { std::ignore = tables.GetDataTable(notARow, "Named"); }, refusal},
        {[&] { std::ignore = tables.GetDataTable(Base::Type()); }, "传参数据表行的类型null"},
    };
    for (const auto& [call, text] : cases) {
        // Compares the whole message, so that a full stop too many or too few fails.
        EXPECT_THAT(call, testing::ThrowsMessage<Base::Error>(testing::StrEq(text))) << text;
    }
}

} // namespace
} // namespace Testing
