/*
 * Reads the JSON replies of the token service and the storage, and builds the multipart form that
 * surrounds a file. Both readers go through ParseObject and TextOf, so malformed JSON, a value
 * that is no object and a member that is no text all count as absent.
 */
#include "tools/upload/StorageProtocol.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Value.h"
#include "engine/scene/Json.h"

#include <chrono>

namespace GM {
namespace {

std::optional<Base::Value> ParseObject(std::string_view text) {
    try {
        Base::Value value = Engine::Json::Parse(text);
        return value.IsMap() ? std::optional(std::move(value)) : std::nullopt;
    } catch (const Base::Error&) {
        return std::nullopt;
    }
}

// A member of another type is treated like a missing one: {"key": 5} gives an empty text for
// "key".
std::string TextOf(const Base::Value& object, std::string_view name) {
    const Base::Value* member = object.Find(name);
    return member != nullptr && member->IsText() ? member->AsText() : std::string();
}

/// The local time in units of 100 ns since the year 1.
std::int64_t LocalTicks() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t time = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&time, &local);
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // The year 1 lies before the epoch, so its day count is negative and has its sign turned:
    // 719,162 days, or 621,355,968,000,000,000 ticks. The local offset is added below, 28,800 s
    // for UTC+8.
    const Ticks before1970 = -sys_days(year(1) / January / 1).time_since_epoch();
    return (before1970 + duration_cast<Ticks>(now.time_since_epoch()) + seconds(local.tm_gmtoff)).count();
}

} // namespace

UploadGrant UploadGrant::Parse(std::string_view reply) {
    const std::optional<Base::Value> object = ParseObject(reply);
    if (!object) {
        throw Base::Error("回复不是JSON对象");
    }
    const Base::Value* data = object->Find("data");
    if (data == nullptr || !data->IsMap()) {
        throw Base::Error("回复中没有data " + TextOf(*object, "msg"));
    }
    return {TextOf(*data, "token"), TextOf(*data, "key"), TextOf(*data, "download_url")};
}

FileEnvelope::FileEnvelope(const UploadGrant& grant, std::string_view fileType) {
    const std::string boundary = Base::Format("---------------{0:x}", LocalTicks());
    const std::string part = "\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=";
    constexpr std::string_view kField = "{0}\"{1}\"\r\nContent-Type: text/plain; encoding=utf-8\r\n\r\n{2}";
    contentType = "multipart/form-data; boundary=" + boundary;
    // The head stops right after the blank line that ends the file part's headers, so the file's
    // bytes must follow it directly.
    head = Base::Format(kField, part, "key", grant.key) + Base::Format(kField, part, "token", grant.token) +
           Base::Format("{0}\"file\"; filename=\"{1}\"\r\nContent-Type: {2}\r\n\r\n", part, grant.key, fileType);
    // The leading line break belongs to the boundary and not to the file's content.
    tail = "\r\n--" + boundary + "--\r\n";
}

std::optional<std::string> ReadStorageError(std::string_view reply) {
    const std::optional<Base::Value> object = ParseObject(reply);
    return object ? std::optional(TextOf(*object, "error")) : std::nullopt;
}

} // namespace GM
