#pragma once

#include "base/Fields.h"
#include "base/Format.h"

// The service's records of users and their assets. No request of this app carries them.

namespace GM {

struct UserAssetInfo {
    int state = 0;

    void DeclareFields(Base::Fields& fields) { fields("state", state); }
};

struct UserLoginInfo {
    int id = 0;
    std::string token;
    int type = 0;
    int state = 0;
    std::string name;

    void DeclareFields(Base::Fields& fields) {
        fields("id", id);
        fields("token", token);
        fields("type", type);
        fields("state", state);
        fields("name", name);
    }
};

struct UserTemplateDetail {
    int id = 0;
    int user_id = 0;
    int template_id = 0;
    std::string name;
    std::string add_time;
    std::string info;

    void DeclareFields(Base::Fields& fields) {
        fields("id", id);
        fields("user_id", user_id);
        fields("template_id", template_id);
        fields("name", name);
        fields("add_time", add_time);
        fields("info", info);
    }
};

struct BaseAssetInfoData {
    std::string uid;

    void DeclareFields(Base::Fields& fields) { fields("uid", uid); }
};

struct GameConfigData {
    std::string config;
    std::string version;

    void DeclareFields(Base::Fields& fields) {
        fields("config", config);
        fields("version", version);
    }
};

struct AssetVersionData {
    std::string uid;
    std::string file_name;
    std::string type;
    std::string version;
    std::string cover;
    std::string path;
    std::string up_time;

    [[nodiscard]] std::string ToString() const {
        return Base::Format("uid={0}, file_name={1}, type={2}, version={3}, path={4}, up_time={5}", uid, file_name,
                            type, version, path, up_time);
    }

    void DeclareFields(Base::Fields& fields) {
        fields("uid", uid);
        fields("file_name", file_name);
        fields("type", type);
        fields("version", version);
        fields("cover", cover);
        fields("path", path);
        fields("up_time", up_time);
    }
};

} // namespace GM
