/*
 * Serves the app and the publisher from a store of files. Call answers signed JSON requests,
 * Upload takes a file as a multipart form, and FindFile turns a path into a file to send. A
 * publisher gets a token from UploadToken for an upload, and at the end registers the version
 * file, which is accepted when all that it leads to is stored. Seed brings releases in from the
 * disk without those requests. AddressOf and KeyAt translate between the store's keys and the
 * public addresses written into maps and version files.
 */
#include "tools/service/Api.h"

#include "base/Error.h"
#include "base/File.h"
#include "tools/service/FormStart.h"
#include "tools/service/Multipart.h"
#include "tools/service/Quoted.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <iterator>

namespace Service {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr int kSuccess = 200;
constexpr int kBadRequest = 400;
constexpr int kBadToken = 401;
constexpr int kNotFound = 404;
constexpr int kConflict = 409;
constexpr int kTooLarge = 413;
constexpr int kBadSignature = 995;
constexpr std::int64_t kTokenSeconds = 3600;
/// What the form is given at a time until its file begins, so that what is taken before it passes the limit by one
/// bite at most, however large the pieces that arrive.
constexpr std::size_t kBite = 4096;
constexpr std::string_view kVersionFileSuffix = "Version.txt";
/// The most of a version file and of a map that the app reads.
constexpr std::size_t kMaxVersionFile = std::size_t{1} << 20;
constexpr std::size_t kMaxMap = std::size_t{16} << 20;
/// The map's name for the version list, which an app fetches before any bundle.
constexpr std::string_view kVersionList = "ZellFrameworkVersion";

/// A registration of a release that is not all stored here.
class Incomplete : public Base::Error {
public:
    using Base::Error::Error;
};

/// A version's numbers, by which releases are ordered: the app's, then the resources'.
std::pair<int, int> NumbersOf(const Json& version) {
    // A number that is missing or not an integer counts as 0, so such a version ranks below one
    // with a positive number in that place.
    const auto number = [&version](const char* name) {
        const auto found = version.find(name);
        return found != version.end() && found->is_number_integer() ? found->get<int>() : 0;
    };
    return {number("InternalGameVersion"), number("InternalResourceVersion")};
}

std::string Dump(const Json& json) {
    // Invalid UTF-8 is replaced rather than thrown on, as messages may quote whatever a request
    // contained. The -1 keeps the JSON on one line.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The HTTP status is 200 even for an error, and the outcome is in `code`. Refusal does the
// opposite and puts its code into the HTTP status.
Reply Envelope(int code, const Json& data, std::string_view message) {
    return {kSuccess, Dump({{"code", code}, {"data", data}, {"msg", message}})};
}

Reply Refusal(int status, std::string_view why) {
    return {status, Dump({{"error", why}})};
}

Parameters ParseParameters(std::string_view body) {
    // With exceptions turned off, bad JSON gives a discarded value, which is no object and so is
    // refused along with lists and plain values.
    const Json json = Json::parse(body, nullptr, false);
    if (!json.is_object()) {
        throw Base::Error("the body is not a JSON object");
    }
    Parameters parameters;
    for (const auto& [name, value] : json.items()) {
        // The text "5" is taken, the number 5 is not: a parameter is kept as the string that was
        // sent.
        if (!value.is_string()) {
            throw Base::Error(fmt::format("{} is not a string", Quoted(name)));
        }
        parameters[name] = value;
    }
    return parameters;
}

std::string StoredAlready(std::string_view key) {
    return fmt::format("{} is stored already", Quoted(key));
}

// The result refers into `parameters` and lives no longer than it does. An empty value counts as
// present.
const std::string& Required(const Parameters& parameters, const std::string& name) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) {
        throw Base::Error(fmt::format("{} is missing", Quoted(name)));
    }
    return found->second;
}

} // namespace

Options Options::ForApp(std::string_view configText, fs::path folder) {
    const Json config = Json::parse(configText, nullptr, false);
    if (!config.is_object()) {
        throw Base::Error("The app's configuration is not a JSON object");
    }
    // A missing member gives an empty text, while one that is not a string throws. The other
    // options keep their defaults, so the caller has to set the publisher's key and the public
    // address itself.
    return {.folder = std::move(folder),
            .key = config.value("ProgramKey", ""),
            .programName = config.value("ProgramName", "")};
}

Api::Api(const Options& options) : m_Options(options), m_Store(options.folder), m_HomePage(options.homePage) {}

Reply Api::Call(std::string_view path, std::string_view body) {
    enum class Signer { App, Publisher };
    // A row pairs the method that answers with the key that must have signed the request. A new
    // endpoint needs both.
    static const std::map<std::string_view, std::pair<Endpoint, Signer>> kEndpoints = {
        {"/api/web-version", {&Api::WebVersion, Signer::App}},
        {"/api/version", {&Api::Version, Signer::App}},
        {"/api/register-version", {&Api::RegisterVersion, Signer::Publisher}},
        {"/api/drum-serial-number", {&Api::SerialNumber, Signer::App}},
        {"/common/publicfunc/getCloudUploadInfo", {&Api::UploadToken, Signer::Publisher}},
    };
    const auto endpoint = kEndpoints.find(path);
    if (endpoint == kEndpoints.end()) {
        return Refusal(kNotFound, "no such endpoint");
    }
    const auto [answer, signer] = endpoint->second;
    try {
        const Parameters parameters = ParseParameters(body);
        if (signer == Signer::Publisher) {
            // Without a publisher's key these endpoints are switched off, rather than checked
            // against an empty key.
            if (m_Options.publisherKey.empty() || !IsSigned(parameters, m_Options.publisherKey)) {
                return Envelope(kBadSignature, nullptr, "only the publisher's key signs this");
            }
            // Taken after the signature has been checked, so that a request with a wrong signature
            // uses up no nonce. It is also taken before the endpoint runs, so a request that is
            // then refused needs a fresh one for its next try.
            TakeOnce(parameters);
        }
        if (signer == Signer::App && !IsSigned(parameters, m_Options.key)) {
            return Envelope(kBadSignature, nullptr, "the signature is wrong");
        }
        return Envelope(kSuccess, (this->*answer)(parameters), "ok");
    } catch (const Incomplete& error) {
        return Envelope(kConflict, nullptr, error.what());
    } catch (const std::exception& error) {
        return Envelope(kBadRequest, nullptr, error.what());
    }
}

void Api::TakeOnce(const Parameters& parameters) {
    const std::string& nonce = Required(parameters, "nonceStr");
    if (!m_Store.TakeNonce(nonce)) {
        throw Base::Error(fmt::format("the nonce {} was taken before: a request that the publisher signs is taken once",
                                      Quoted(nonce)));
    }
}

Json Api::WebVersion(const Parameters& parameters) {
    const std::scoped_lock lock(m_HomePageMutex);
    const auto& [latest, page] = m_HomePage;
    // A page without a colon is a path in the web folder and gets the public address in front. One
    // with a colon is taken as a full address and passed on unchanged.
    const bool inWebFolder = !page.empty() && page.find(':') == std::string::npos;
    // With no latest version set, the app gets back the number that it sent, so the two are equal.
    return {{"web_version", latest.empty() ? Required(parameters, "web_version") : latest},
            {"web_res", "1"},
            {"verified", page.empty() ? 0 : 1},
            {"download_url", inWebFolder ? fmt::format("{}{}{}", m_Options.publicAddress, kWebPath, page) : page},
            {"size", 0}};
}

Json Api::Version(const Parameters& parameters) {
    const std::string& program = Required(parameters, "program_name");
    const std::string& platform = Required(parameters, "platform");
    const std::optional<std::string> address = m_Store.Version(program, platform);
    if (!address) {
        throw Base::Error(fmt::format("no version of {} is registered for {}", Quoted(program), Quoted(platform)));
    }
    return *address;
}

Json Api::RegisterVersion(const Parameters& parameters) {
    const std::string& address = Required(parameters, "config_json");
    const std::string& program = Required(parameters, "program_name");
    const std::string& platform = Required(parameters, "platform");
    // Comes before SetVersion, so that a release with a gap throws while the former registration
    // still stands.
    RequireWhole(address);
    m_Store.SetVersion(program, platform, address);
    return address;
}

// Follows a release from its version file to its map and on to the files that the map names, and
// throws at the first gap. Incomplete, answered with 409, means a file that is not stored here or
// a map without a version list. A plain error, answered with 400, means contents of the wrong
// form.
void Api::RequireWhole(const std::string& versionAddress) const {
    // Stored files never change nor go, so what is found whole here stays whole.
    const auto storedKey = [this](const std::string& address, std::string_view what) {
        const std::optional<std::string> key = KeyAt(address);
        if (!key) {
            throw Incomplete(fmt::format("{} {} is not an address of this storage", what, Quoted(address)));
        }
        if (!FindInside(m_Store.FilesFolder(), *key)) {
            throw Incomplete(fmt::format("{} {} is not stored here", what, Quoted(*key)));
        }
        return *key;
    };
    const auto read = [this](const std::string& key, std::size_t limit, std::string_view what) {
        // When Read gives nothing, the empty text fails to parse, so this too is reported as not
        // being JSON.
        Json json = Json::parse(m_Store.Read(key, limit).value_or(""), nullptr, false);
        if (json.is_discarded()) {
            throw Base::Error(fmt::format("{} {} is not JSON", what, Quoted(key)));
        }
        return json;
    };
    const std::string versionKey = storedKey(versionAddress, "the version file");
    const Json version = read(versionKey, kMaxVersionFile, "the version file");
    // For anything but an object end() stands in, so the next check covers a wrong type and a
    // missing member alike. It must compare with end() before it looks at the value.
    const auto mapAddress = version.is_object() ? version.find("CloudResMapUri") : version.end();
    if (mapAddress == version.end() || !mapAddress->is_string()) {
        throw Base::Error(fmt::format("the version file {} names no map", Quoted(versionKey)));
    }
    const std::string mapKey = storedKey(*mapAddress, "its map");
    const Json map = read(mapKey, kMaxMap, "the map");
    if (!map.is_array()) {
        throw Base::Error(fmt::format("the map {} is not a list", Quoted(mapKey)));
    }
    bool namesList = false;
    for (const Json& entry : map) {
        const auto file = entry.is_object() ? entry.find("cloudDownloadUri") : entry.end();
        if (file == entry.end() || !file->is_string()) {
            throw Base::Error(fmt::format("the map {} holds an entry with no address", Quoted(mapKey)));
        }
        // Called for its exception; the key is not needed. The loop goes on after the version list
        // has been found, since the remaining files have to be checked as well.
        storedKey(*file, "the map's file");
        const auto name = entry.find("resourceName");
        namesList = namesList || (name != entry.end() && name->is_string() && name->get<std::string>() == kVersionList);
    }
    if (!namesList) {
        throw Incomplete(fmt::format("the map {} names no version list", Quoted(mapKey)));
    }
}

Json Api::UploadToken(const Parameters& parameters) {
    const std::string& path = Required(parameters, "path");
    // The last part is picked here and not by the client, so two requests for one folder ask for
    // different names. The path "[AB]/7/Android" gets a slash and then the name, and an empty path
    // gives the name alone.
    const std::string key = path + (path.empty() || path.ends_with('/') ? "" : "/") + RandomName();
    if (!IsSafeKey(key)) {
        throw Base::Error(fmt::format("{} is not a folder of the storage", Quoted(path)));
    }
    // The token is made for this one key and for an hour. The address is told in advance and leads
    // to a file once Upload has kept it.
    return {{"result", 1},
            {"token", MakeUploadToken(key, std::time(nullptr) + kTokenSeconds, m_Options.publisherKey)},
            {"key", key},
            {"download_url", AddressOf(key)}};
}

Json Api::SerialNumber(const Parameters& /*parameters*/) {
    return {{"sn", m_Store.NextSerialNumber()}};
}

// Takes the form as a stream: `read` hands pieces to `feed`, which gives them to the multipart
// reader, which calls `begin` and `data`. Any of them stops the reading by returning false, and
// leaves the reason in `refusal`, as a bool cannot carry it. The file's bytes go straight to the
// store, and are kept under their key at the very end.
Reply Api::Upload(std::string_view contentType, const BodyReader& read) const {
    std::map<std::string, std::string, std::less<>> fields;
    std::string part;
    std::unique_ptr<Store::Incoming> file;
    std::optional<Reply> refusal;
    const auto refuse = [&refusal](int status, std::string_view why) {
        refusal = Refusal(status, why);
        return false;
    };
    const auto begin = [&](std::string_view name) {
        part = name;
        if (name != "file") {
            return fields.contains(name) ? refuse(kBadRequest, fmt::format("the form has two {}", Quoted(name))) : true;
        }
        if (file != nullptr) {
            return refuse(kBadRequest, "the form has two files");
        }
        // Checked when the file begins, so the form has to send its token and key before it. A
        // field that has not come by then is checked as an empty text.
        if (m_Options.publisherKey.empty() ||
            !IsValidUploadToken(fields["token"], fields["key"], std::time(nullptr), m_Options.publisherKey)) {
            return refuse(kBadToken, "the token is not valid for this key");
        }
        // Spares the client from sending a file that cannot be kept. Keep still decides at the
        // end, as another upload may have taken the key meanwhile.
        if (m_Store.Holds(fields["key"])) {
            return refuse(kConflict, StoredAlready(fields["key"]));
        }
        file = m_Store.Receive(fields["key"]);
        return true;
    };
    const auto data = [&](std::string_view bytes) {
        if (part == "file") {
            file->Write(bytes);
            return true;
        }
        std::string& value = fields[part];
        // The size is checked before the bytes are added, so a field never grows beyond kMaxField.
        // The comma expression appends and then yields true.
        return value.size() + bytes.size() <= kMaxField
                   ? (value += bytes, true)
                   : refuse(kBadRequest, fmt::format("{} is too long", Quoted(part)));
    };
    try {
        MultipartReader form(contentType, {.begin = begin, .data = data});
        // Until the file begins the form takes a bite at a time, so that it is refused within a bite of the limit.
        std::size_t beforeFile = 0;
        const auto feed = [&](std::string_view piece) {
            // A first piece of 10000 bytes is fed as 4096, 4096 and 1808. If the file begins in
            // the second bite, the loop ends after it and the remaining 1808 go in at once below.
            for (; file == nullptr && !piece.empty(); piece.remove_prefix(std::min(piece.size(), kBite))) {
                const std::string_view bite = piece.substr(0, kBite);
                if (!form.Feed(bite)) {
                    return false;
                }
                beforeFile += bite.size();
                // The bite in which the file begins is not held to the limit, since much of it may
                // be the file's own bytes.
                if (file == nullptr && beforeFile > kMaxBeforeFile) {
                    return refuse(kTooLarge,
                                  fmt::format("the form has more than {} KiB before its file", kMaxBeforeFile >> 10));
                }
            }
            return piece.empty() || form.Feed(piece);
        };
        const bool whole = read([&](std::string_view piece) {
            try {
                return feed(piece);
            } catch (const std::exception& error) { // Thrown through the HTTP library, it would be lost.
                return refuse(kBadRequest, error.what());
            }
        });
        // Looked at first, because a refused form is not whole either and would otherwise get the
        // vaguer message below.
        if (refusal) {
            return *refusal;
        }
        if (!whole || !form.IsComplete()) {
            return Refusal(kBadRequest, "the body is cut short or too large");
        }
        if (file == nullptr) {
            return Refusal(kBadRequest, "the form has no file");
        }
        // Runs after the checks above, so that a file cut short is not kept under its key. False
        // means that the key has been taken since the file began.
        if (!file->Keep()) {
            return Refusal(kConflict, StoredAlready(fields["key"]));
        }
        return {kSuccess, Dump({{"key", fields["key"]}})};
    } catch (const std::exception& error) {
        return Refusal(kBadRequest, error.what());
    }
}

std::optional<fs::path> Api::FindFile(std::string_view path) const {
    if (path.starts_with(kFilesPath)) {
        return FindInside(m_Store.FilesFolder(), path.substr(kFilesPath.size()));
    }
    if (path.starts_with(kWebPath) && !m_Options.webFolder.empty()) {
        // A path that ends in a slash stands for a folder: "help/" is looked up as
        // "help/index.html". Without a web folder nothing is found under kWebPath.
        const std::string page = std::string(path.substr(kWebPath.size())) + (path.ends_with('/') ? "index.html" : "");
        return FindInside(m_Options.webFolder, page);
    }
    return std::nullopt;
}

std::string Api::Put(const std::string& key, std::string_view contents) const {
    m_Store.Put(key, contents);
    return AddressOf(key);
}

// Picks the newest release of each platform found below the folder and publishes it. The texts
// returned say which registrations were left as they were, and why.
std::vector<std::string> Api::Seed(const fs::path& releases) {
    struct Release {
        std::pair<int, int> number;
        fs::path folder;
        Json version;
    };
    std::map<std::string, Release> newest;
    std::error_code unreadable;
    // A folder that cannot be opened yields no files instead of an exception, and so ends in the
    // error about finding no release.
    for (const fs::path& file : fs::recursive_directory_iterator(fs::weakly_canonical(releases), unreadable)) {
        const std::string platform = file.parent_path().filename();
        // Recognises a release by its layout: in 7/Android/AndroidVersion.txt the file is named
        // after its folder, and Publish takes "7" as the release's name.
        if (file.filename() != platform + std::string(kVersionFileSuffix)) {
            continue;
        }
        const Json version = Json::parse(Base::File::ReadText(file), nullptr, false);
        if (!version.is_object()) {
            throw Base::Error(fmt::format("{} is not a JSON object", file.string()));
        }
        const std::pair number(version.value("InternalGameVersion", 0), version.value("InternalResourceVersion", 0));
        // The app's number decides first, so {2, 0} beats {1, 9}. Of two releases with equal
        // numbers the one met first stays, and the order in which a directory is walked is not
        // specified.
        if (!newest.contains(platform) || newest[platform].number < number) {
            newest[platform] = {number, file.parent_path(), version};
        }
    }
    if (newest.empty()) {
        throw Base::Error(fmt::format("There is no release in {}", releases.string()));
    }
    std::vector<std::string> kept;
    for (const auto& [platform, release] : newest) {
        std::ranges::move(Publish(release.folder, platform, release.version), std::back_inserter(kept));
    }
    return kept;
}

// Stores the bundles, then the map with their addresses, then the version file with the map's
// address, and registers last. In this order a registered release never points to something still
// to be stored.
std::vector<std::string> Api::Publish(const fs::path& folder, const std::string& platform, Json version) {
    const std::string release = folder.parent_path().filename();
    const std::string prefix = fmt::format("[AB]/{}/{}/", release, platform);
    Json map = Json::array();
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".dat") {
            const std::string name = file.filename();
            m_Store.Import(prefix + name, file);
            // The map lists a bundle by its name up to the first dot, while the key keeps the
            // whole file name: "ui.a1.dat" is listed as "ui" but stored as "ui.a1.dat".
            map.push_back(
                {{"resourceName", name.substr(0, name.find('.'))}, {"cloudDownloadUri", AddressOf(prefix + name)}});
        }
    }
    // In the bundles' folder, so that it puts their names on the disk too.
    version["CloudResMapUri"] = Put(prefix + "CloudResMap.txt", Dump(map));
    const std::string versionKey = fmt::format("[Version]/{}/{}.txt", platform, release);
    const std::string address = Put(versionKey, Dump(version));
    // A registration is undone only by a newer release: a restart with the same seed keeps what was published since.
    std::vector<std::string> kept;
    // The ordinary and the test channel are judged separately, so one may take the seeded release
    // while the other keeps what it has.
    for (const std::string& name : {platform, "Test_" + platform}) {
        if (std::optional<std::string> why = WhyRegisteredStays(name, versionKey, NumbersOf(version), release)) {
            kept.push_back(std::move(*why));
        } else {
            m_Store.SetVersion(m_Options.programName, name, address);
        }
    }
    return kept;
}

// Gives the reason to keep the present registration, or nothing if the seeded release may replace
// it. Only a higher number wins: over a registered {2, 5}, a seeded {2, 6} is taken and another
// {2, 5} is not.
std::optional<std::string> Api::WhyRegisteredStays(const std::string& platform, const std::string& seededKey,
                                                   std::pair<int, int> seeded, const std::string& release) const {
    const std::optional<std::string> registered = m_Store.Version(m_Options.programName, platform);
    // A registration that came from an earlier seeding is replaced whatever its numbers, so
    // pointing the seed at an older release takes effect.
    if (!registered || WasSeeded(*registered, seededKey)) {
        return std::nullopt;
    }
    const std::optional<Json> current = StoredVersion(*registered);
    // What cannot be compared is kept, since it might be the newer one.
    if (!current) {
        return fmt::format("{} keeps its registered release {}, whose version file is not stored here to be compared "
                           "with the seeded {}",
                           platform, *registered, release);
    }
    const std::pair<int, int> numbers = NumbersOf(*current);
    if (numbers < seeded) {
        return std::nullopt;
    }
    return fmt::format("{} keeps its registered release {}, numbered {}.{}, as the seeded {}, numbered {}.{}, is not "
                       "newer",
                       platform, *registered, numbers.first, numbers.second, release, seeded.first, seeded.second);
}

bool Api::WasSeeded(std::string_view address, const std::string& seededKey) const {
    // Compares without the public address, so that a version seeded while the service had another
    // address is still recognised. AddressOf escapes the brackets here just as it did in the
    // registered address.
    const std::string folder =
        AddressOf(seededKey.substr(0, seededKey.rfind('/') + 1)).substr(m_Options.publicAddress.size());
    const std::size_t at = address.rfind(folder);
    const std::string_view name = at == std::string_view::npos ? "" : address.substr(at + folder.size());
    // Publish puts its version files directly into this folder as .txt: what remains may be
    // "7.txt" but not "old/7.txt".
    return name.ends_with(".txt") && name.find('/') == std::string_view::npos;
}

std::optional<Json> Api::StoredVersion(const std::string& address) const {
    const std::optional<std::string> key = KeyAt(address);
    std::optional<std::string> text;
    try {
        // An address from elsewhere, a failed read and contents that are no object all end as
        // nothing, so that one odd registration does not stop the seeding.
        text = key ? m_Store.Read(*key, kMaxVersionFile) : std::nullopt;
    } catch (const Base::Error&) {
        return std::nullopt;
    }
    Json version = Json::parse(text.value_or(""), nullptr, false);
    return version.is_object() ? std::optional(std::move(version)) : std::nullopt;
}

void Api::SetHomePage(HomePage page) {
    // The same lock as in WebVersion, so that no reply mixes the old version number with the new
    // page.
    const std::scoped_lock lock(m_HomePageMutex);
    m_HomePage = std::move(page);
}

// Undoes AddressOf: after the public address and kFilesPath, "%5BAB%5D/7" becomes "[AB]/7". Any
// other address gives nothing.
std::optional<std::string> Api::KeyAt(std::string_view address) const {
    const std::string files = m_Options.publicAddress + std::string(kFilesPath);
    if (!address.starts_with(files)) {
        return std::nullopt;
    }
    std::string key;
    for (std::size_t i = files.size(); i < address.size(); ++i) {
        if (address[i] != '%') {
            key += address[i];
            continue;
        }
        unsigned int byte = 0;
        const char* digits = address.data() + i + 1;
        // The length is compared first, so that from_chars never reads past the end. Both
        // characters must be hex digits: for "%5G" it stops after one, and the address is refused.
        if (i + 2 >= address.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
            return std::nullopt;
        }
        key += static_cast<char>(byte);
        // Skips the two digits; the loop's own step skips the percent sign.
        i += 2;
    }
    // Checked after decoding, since escaped dots or slashes would not show in the address as
    // written.
    return IsSafeKey(key) ? std::optional(key) : std::nullopt;
}

std::string Api::AddressOf(std::string_view key) const {
    std::string address = m_Options.publicAddress + std::string(kFilesPath);
    // The bytes are taken as unsigned because isalnum must not get a negative value, and so that
    // the escape has two digits. A character of three UTF-8 bytes becomes nine characters of
    // address.
    for (const unsigned char c : key) {
        const bool plain = (c < 0x80 && std::isalnum(c) != 0) || c == '/' || c == '.' || c == '_' || c == '-';
        address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return address;
}

} // namespace Service
