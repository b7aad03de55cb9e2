// From the packer's output to loaded assets, through the two servers that a release is put on.

#include "base/File.h"
#include "base/Text.h"
#include "engine/scene/Json.h"
#include "tests/framework/resource/support/Device.h"
#include "tests/framework/resource/support/Nginx.h"
#include "tests/framework/resource/support/TestRelease.h"
#include "tools/packer/Pack.h"
#include "tools/service/Server.h"

#include <gmock/gmock.h>

namespace {

using namespace Testing;
namespace File = Base::File;
using testing::UnorderedElementsAre;

// The server that a test runs against. Its names also become part of the test names, through
// EnumName at the end.
enum class Host { Service, Nginx };

// Carries a release from packer to server to device. Release has to come before Connect and Run,
// as it uploads the files and, for the service, finds out the address prefix that Connect uses.
class HotUpdateTest : public testing::TestWithParam<Host> {
protected:
    void SetUp() override {
        if (GetParam() == Host::Service) {
            m_Service.emplace(Service::Options{.folder = folder / "server", .key = "key"});
        } else if (Nginx::IsAvailable()) {
            // The folder is made before nginx starts with it as its root. The address is known at
            // once here, while the service gives it with the first upload.
            File::MakeFolder(folder / "www");
            m_Nginx.emplace(folder / "www");
            m_Prefix = m_Nginx->Address();
        } else {
            // Skipping in SetUp also keeps the test body from running.
            GTEST_SKIP() << "nginx is missing; scripts/test fetches it";
        }
        // Greeting.txt matches both patterns but belongs to Texts, the entry listed first. A new
        // greeting therefore leaves Bulk unchanged, which the update test relies on.
        folder.Write("resources.json", R"({"groups": [{"name": "All"}], "resources": [
            {"name": "Texts", "group": "All", "assets": ["*.txt"]}, {"name": "Bulk", "group": "All", "assets": ["*"]}]})");
        folder.Write("content/Assets/Bulk.bytes", bulk);
    }

    /// Returns the version file.
    Base::Value Release(int version, std::string_view greeting) {
        folder.Write("content/Assets/Greeting.txt", greeting);
        const std::string from = Packer::Pack({.contentFolder = folder / "content",
                                               .manifestPath = folder / "resources.json",
                                               .outputFolder = folder / "packed",
                                               .resourceVersion = version})
                                     .releaseFolder;
        // Files are added beside those of earlier releases and nothing is deleted, so a rollback
        // can still fetch what the first release needs.
        for (const std::string& name : File::ListFiles(from)) {
            const Base::Bytes bytes = File::ReadAll(from + "/" + name);
            if (m_Service) {
                // Put returns the address of the file; with the name taken out, the address of its
                // folder remains.
                m_Prefix = Base::Text::Replace(m_Service->Put("release/" + name, Base::AsText(bytes)), name, "");
            } else {
                File::Write(folder / ("www/" + name), bytes);
            }
        }
        return Engine::Json::Parse(File::ReadText(from + "/AndroidVersion.txt"));
    }

    void Connect(Device& app, const Base::Value& version) {
        const auto number = [&](std::string_view key) { return static_cast<int>(version[key].AsInteger()); };
        // FetchList returns an error text, empty on success. ASSERT_EQ leaves Connect alone, so
        // the caller goes on even if the list was not fetched.
        ASSERT_EQ(app.FetchList(m_Prefix, number("InternalResourceVersion"),
                                {number("VersionListLength"), number("VersionListHashCode"),
                                 number("VersionListCompressedLength"), number("VersionListCompressedHashCode")}),
                  "");
    }

    /// One run of the app. Returns what it downloaded, and what it resumed.
    std::vector<std::string> Run(const Base::Value& version, std::string_view greeting) {
        std::vector<std::string> fetched;
        // Each run uses the same folder, so what one run has downloaded is there for the next.
        Device app(folder / "device");
        // Added before Connect, so that the download of the version list is recorded too. A length
        // above zero at the start means that part of the file was already there.
        app.Downloads().Manager().DownloadStart.Add([&](const ZellFramework::DownloadStartEventArgs& e) {
            fetched.push_back(std::filesystem::path(e.DownloadPath).stem().string() +
                              (e.CurrentLength > 0 ? " resumed" : ""));
        });
        Connect(app, version);
        // Update is called just when Check has found something to fetch; a run with nothing new
        // passes without it.
        EXPECT_TRUE(app.Check().toUpdate == 0 || app.Update("All"));
        EXPECT_EQ(app.Load("Assets/Greeting.txt").text, greeting);
        // Compared inside EXPECT_TRUE, so that a failure does not print two million bytes.
        EXPECT_TRUE(app.Load("Assets/Bulk.bytes").text == bulk);
        return fetched;
    }

    [[nodiscard]] bool ServedARange() {
        // Status 206 is HTTP's partial content. It shows that the server sent just the rest of the
        // file, which the device's own events cannot prove.
        if (m_Nginx) {
            return m_Nginx->AccessLog().find("206 /Bulk.") != std::string::npos;
        }
        return std::ranges::any_of(m_Service->TakeRequests(),
                                   [](const auto& request) { return !request.range.empty(); });
    }

    // Declared before the servers, so that they are destroyed first and the folder they work in
    // goes last.
    TempFolder folder;
    const std::string bulk = Noise(2'000'000, 1);

private:
    std::optional<Service::Server> m_Service;
    std::optional<Nginx> m_Nginx;
    std::string m_Prefix;
};

TEST_P(HotUpdateTest, ColdThenOnlyWhatChangedThenARollback) {
    const Base::Value first = Release(1, "hello");
    EXPECT_THAT(Run(first, "hello"), UnorderedElementsAre("ZellFrameworkVersion", "Texts", "Bulk"));
    // The same version again downloads nothing, not even the list.
    EXPECT_THAT(Run(first, "hello"), testing::IsEmpty());
    EXPECT_THAT(Run(Release(2, "你好"), "你好"), UnorderedElementsAre("ZellFrameworkVersion", "Texts"));
    // The device now has the Texts of release 2, so going back fetches the old list and the old
    // Texts. Bulk is the same in both and stays.
    EXPECT_THAT(Run(first, "hello"), UnorderedElementsAre("ZellFrameworkVersion", "Texts"));
}

TEST_P(HotUpdateTest, ADownloadThatWasCutOffIsResumed) {
    const Base::Value version = Release(1, "hello");
    {
        // Declared before the device because the handler below refers to it, and the device is
        // destroyed first. The inner block ends the device before Run opens the same folder.
        bool isCutOff = false;
        Device app(folder / "device");
        Connect(app, version);
        app.Check();
        auto& downloads = app.Downloads().Manager();
        downloads.DownloadUpdate.Add([&](const ZellFramework::DownloadUpdateEventArgs& e) {
            // Bulk has 2,000,000 bytes and the greeting a few, so this limit picks Bulk and cuts
            // it off with a good part on disk and a good part missing.
            if (e.CurrentLength > 500'000) {
                isCutOff = downloads.RemoveDownload(e.SerialId);
            }
        });
        app.Resources().UpdateResources([](ZellFramework::IResourceGroup&, bool) {});
        app.Await([&] { return isCutOff; });
    }
    const std::vector<std::string> fetched = Run(version, "hello");
    EXPECT_THAT(fetched, testing::Contains("Bulk resumed"));
    // Contains compares whole entries, so "Bulk resumed" does not count as "Bulk". Bulk must not
    // have been started from zero as well.
    EXPECT_THAT(fetched, testing::Not(testing::Contains("Bulk")));
    EXPECT_TRUE(ServedARange());
}

INSTANTIATE_TEST_SUITE_P(Hosts, HotUpdateTest, testing::Values(Host::Service, Host::Nginx),
                         [](const auto& host) { return std::string(Base::EnumName(host.param)); });

} // namespace
