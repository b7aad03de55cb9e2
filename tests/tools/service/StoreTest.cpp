#include "tools/service/Store.h"

#include "base/File.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

namespace Service {
namespace {

// The service lets one upload of a key be in progress at once; the store holds to one file a key on its own, whatever
// reaches it.
TEST(StoreTest, OfTwoFilesRacingForAKeyOneIsStoredWhole) {
    const Testing::TempFolder folder;
    const Store store(folder / "service");
    const std::array<std::string, 2> contents = {std::string(1 << 20, 'a'), std::string(1 << 20, 'b')};
    const std::size_t half = contents[0].size() / 2;
    std::array<std::unique_ptr<Store::Incoming>, 2> incoming = {store.Receive("raced"), store.Receive("raced")};
    for (const std::size_t end : {half, contents[0].size()}) {
        for (std::size_t i = 0; i < incoming.size(); ++i) {
            incoming[i]->Write(std::string_view(contents[i]).substr(end - half, half));
        }
    }
    const std::array<bool, 2> kept = {incoming[0]->Keep(), incoming[1]->Keep()};
    ASSERT_NE(kept[0], kept[1]) << "exactly one is stored";
    EXPECT_EQ(Base::File::ReadText(folder / "service/files/raced"), contents[kept[0] ? 0 : 1]);
    incoming = {};
    EXPECT_THAT(Base::File::ListFiles(folder / "service/incoming"), testing::IsEmpty());
}

} // namespace
} // namespace Service
