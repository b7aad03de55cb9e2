#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The fields of a form post, sent in the order in which they were added: URL-encoded while all are text, multipart
/// once one is a file.
class HttpForm {
public:
    HttpForm();

    void AddField(std::string name, std::string_view value);

    /// With no type given, a PNG picture is sent as "image/png" and anything else as "application/octet-stream".
    void AddFile(std::string name, Base::Bytes contents, std::string fileName, std::string type = {});

    [[nodiscard]] std::string ContentType() const;
    [[nodiscard]] Base::Bytes Encode() const;

private:
    struct Field {
        std::string name;
        Base::Bytes value;
        std::optional<std::string> fileName;
        std::string type;
    };

    [[nodiscard]] bool HasFile() const;

    std::vector<Field> m_Fields;
    std::string m_Boundary;
};

/// Percent-encodes every byte but letters, digits and "-._~".
[[nodiscard]] std::string UrlEncode(std::string_view text);

} // namespace Engine
