/*
 * Keeps a map of named values in memory and mirrors it to a JSON file. The first call in a run
 * makes the Store through Use, which loads the file; reads then touch only the map, and each
 * change rewrites the whole file. Without a running Runtime, Use throws, so every call here needs
 * one.
 */
#include "engine/scene/Preferences.h"

#include "base/Fields.h"
#include "base/File.h"
#include "engine/scene/Json.h"
#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace Engine::Preferences {
namespace {

struct Store final : Service {
    using Values = std::map<std::string, Base::Value, std::less<>>;

    Store() {
        if (const std::string& folder = Application::Settings().persistentFolder; !folder.empty()) {
            path = folder + "/preferences.json";
        }
        if (Base::File::Exists(path)) {
            // The guard keeps a file that fails to load from stopping the constructor; the map
            // then starts empty, because Read assigns only after parsing and conversion have
            // succeeded.
            Log::Guard([&] { Base::Within(path, [&] { Read(); }); });
        }
    }

    void Read() {
        values = Base::FromValue<Values>(Json::Parse(Base::File::ReadText(path)), Base::FieldContext::Mode::Strict);
    }

    void Save() const {
        if (!path.empty()) {
            Log::Guard([&] { Base::File::Replace(path, Json::Print(Base::ToValue(values), Json::Style::Indented)); });
        }
    }

    std::string path; ///< Empty when the run has no persistent folder.
    Values values;
};

// The pointer leads into the map, so use it before the entry is erased. Null means that the key is
// absent.
const Base::Value* Find(std::string_view key) {
    const auto& values = Use<Store>().values;
    const auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
}

void Set(std::string_view key, Base::Value value) {
    auto& store = Use<Store>();
    store.values[std::string(key)] = std::move(value);
    store.Save();
}

} // namespace

bool Has(std::string_view key) {
    return Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const Base::Value* value = Find(key);
    return value != nullptr && value->GetKind() == Base::Value::Kind::Integer ? static_cast<int>(value->AsInteger())
                                                                              : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Base::Value* value = Find(key);
    return value != nullptr && value->IsText() ? value->AsText() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Delete(std::string_view key) {
    // A key that was not there leaves the file unwritten.
    if (auto& store = Use<Store>(); store.values.erase(std::string(key)) > 0) {
        store.Save();
    }
}

void DeleteAll() {
    auto& store = Use<Store>();
    store.values.clear();
    store.Save();
}

} // namespace Engine::Preferences
