#pragma once

#include "base/Bytes.h"
#include "base/Delegate.h"

#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace GM {

/// Puts one poster in the cloud storage and asks the service for a QR code of its address.
/// Once destroyed it calls nobody, though an upload under way is finished.
class PosterPublisher final : public Base::Object {
public:
    /// With the QR code, or with null after a failure, which is logged.
    using Done = Base::Delegate<void(const std::shared_ptr<Engine::Texture>&)>;

    PosterPublisher(const std::string& drumName, Engine::Texture& poster, const Done& done);
    ~PosterPublisher() override;

    /// The picture in the service's reply. Throws for a refusal, or for a reply that holds none.
    [[nodiscard]] static std::shared_ptr<Engine::Texture> ReadQRCode(Base::ByteView reply);

private:
    void OnUploadSuccess(const std::string& uploadID, const std::string& filePath, const std::string& downloadPath);
    void OnUploadFailure(const std::string& uploadID, const std::string& filePath, const std::string& error);
    void OnReply(Base::ByteView reply) const;

    Done m_Done;
};

} // namespace GM
