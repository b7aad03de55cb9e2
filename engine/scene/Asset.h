#pragma once

#include "base/Bytes.h"
#include "base/Object.h"
#include "base/Type.h"

#include <memory>
#include <string>

namespace Engine {

/// Something made from a file and shared by std::shared_ptr; it goes when its last user does.
class Asset : public Base::Object, public std::enable_shared_from_this<Asset> {
public:
    /// The name that it was loaded by, "Assets/..."; empty for one that was made in code or written in place.
    [[nodiscard]] const std::string& AssetName() const { return m_AssetName; }
    void SetAssetName(std::string name) { m_AssetName = std::move(name); }

    /// What "file#name" means, such as a model's mesh; null when there is no such part of that type.
    /// The asset must own the part.
    [[nodiscard]] virtual Asset* FindPart(std::string_view /*name*/, Base::Type /*type*/) { return nullptr; }

    /// Stands in when another type was asked for, as a picture does for a sprite; null when it cannot.
    [[nodiscard]] virtual std::shared_ptr<Asset> ConvertTo(Base::Type /*type*/) { return nullptr; }

private:
    std::string m_AssetName;
};

/// A .txt, .json, .xml or .bytes file.
class TextAsset final : public Asset {
public:
    explicit TextAsset(Base::Bytes bytes) : m_Bytes(std::move(bytes)) {}

    [[nodiscard]] const Base::Bytes& Bytes() const { return m_Bytes; }
    /// UTF-8, without a byte order mark.
    [[nodiscard]] std::string_view Text() const;

private:
    Base::Bytes m_Bytes;
};

} // namespace Engine
