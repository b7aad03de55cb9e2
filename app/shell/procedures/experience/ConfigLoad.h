#pragma once

#include "app/shell/services/GameFacade.h"
#include "framework/core/Require.h"
#include "framework/core/utility/Json.h"

namespace GM {

/// One reading of JSON texts from the "Configs" folder. Failures are logged and leave the record as it was. Whatever
/// arrives after this object has gone is ignored.
class ConfigLoad final : public Base::Object {
public:
    /// Starts at once. `kind` is what the log calls the text, and `record` must outlive this object.
    template <class Record>
    void Read(std::string_view configName, std::string_view kind, Record& record) {
        Request(std::string(configName), std::string(kind), [&record](std::string_view text) {
            auto parsed = ZellFramework::Utility::Json::ToObject<std::optional<Record>>(text);
            ZellFramework::Require(parsed.has_value(), "解析Json文件失败");
            record = std::move(*parsed);
        });
    }

    /// Each text has been read or has failed.
    [[nodiscard]] bool HasEnded() const { return m_Pending == 0; }
    [[nodiscard]] bool HasSucceeded() const { return HasEnded() && !m_Failed; }

private:
    void Request(const std::string& configName, const std::string& kind,
                 const Base::Delegate<void(std::string_view)>& parse);

    int m_Pending = 0;
    bool m_Failed = false;
};

} // namespace GM
