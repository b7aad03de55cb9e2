#pragma once

#include "base/Fields.h"

// The service's records of exhibition booths and their templates. No request of this app carries them.

namespace GM {

struct AddBoothRequestBack {
    std::string id;

    void DeclareFields(Base::Fields& fields) { fields("id", id); }
};

struct BoothDetail {
    int id = 0;
    int user_id = 0;
    int template_id = 0;
    std::string name;
    std::string add_time;
    std::string info;
    std::string update_time;
    int state = 0;
    std::string use_period;
    int type = 0;
    std::string cover;
    std::string introduce;
    std::string business_card;
    std::string logo;
    std::string bgm;
    std::string phone;
    std::string application_time;
    std::string place_id;
    int is_del = 0;
    std::string shop_id;

    void DeclareFields(Base::Fields& fields) {
        fields("id", id);
        fields("user_id", user_id);
        fields("template_id", template_id);
        fields("name", name);
        fields("add_time", add_time);
        fields("info", info);
        fields("update_time", update_time);
        fields("state", state);
        fields("use_period", use_period);
        fields("type", type);
        fields("cover", cover);
        fields("introduce", introduce);
        fields("business_card", business_card);
        fields("logo", logo);
        fields("bgm", bgm);
        fields("phone", phone);
        fields("application_time", application_time);
        fields("place_id", place_id);
        fields("is_del", is_del);
        fields("shop_id", shop_id);
    }
};

struct BoothInfo {
    int id = 0;
    int template_id = 0;
    std::string place_id;
    std::string name;
    std::string logo;

    void DeclareFields(Base::Fields& fields) {
        fields("id", id);
        fields("template_id", template_id);
        fields("place_id", place_id);
        fields("name", name);
        fields("logo", logo);
    }
};

struct BoothWebRequestInfo {
    std::string name;
    int template_id = 0;
    std::string cover;
    std::string phone;
    std::string introduce;
    std::string logo;
    std::string business_card;
    std::string bgm;

    [[nodiscard]] static BoothWebRequestInfo From(const BoothDetail& booth, const std::string& coverUri) {
        return {booth.name, booth.template_id,   coverUri, booth.phone, booth.introduce,
                booth.logo, booth.business_card, booth.bgm};
    }

    void DeclareFields(Base::Fields& fields) {
        fields("name", name);
        fields("template_id", template_id);
        fields("cover", cover);
        fields("phone", phone);
        fields("introduce", introduce);
        fields("logo", logo);
        fields("business_card", business_card);
        fields("bgm", bgm);
    }
};

struct HotspotMediaInfo {
    int id = 0;
    int mediaType = 0;
    std::string assetPath;
    std::string title;
    std::string link;
    std::string introduce;

    void DeclareFields(Base::Fields& fields) {
        fields("id", id);
        fields("mediaType", mediaType);
        fields("assetPath", assetPath);
        fields("title", title);
        fields("link", link);
        fields("introduce", introduce);
    }
};

struct OfficialTemplateInfo {
    int id = 0;
    int admin_id = 0;
    std::string name;
    int type = 0;
    std::string cover;
    std::string introduce;
    std::string orig_price;
    std::string price;
    int area = 0;
    std::string asset_bundle_name;
    std::string configure;

    void DeclareFields(Base::Fields& fields) {
        fields("id", id);
        fields("admin_id", admin_id);
        fields("name", name);
        fields("type", type);
        fields("cover", cover);
        fields("introduce", introduce);
        fields("orig_price", orig_price);
        fields("price", price);
        fields("area", area);
        fields("asset_bundle_name", asset_bundle_name);
        fields("configure", configure);
    }
};

struct TemplateDynamicInfo {
    std::string video;
    std::string img;
    std::string audio;
    std::string model;

    void DeclareFields(Base::Fields& fields) {
        fields("video", video);
        fields("img", img);
        fields("audio", audio);
        fields("model", model);
    }
};

struct TemplateStaticConfig {
    std::string pic;
    std::string video;
    std::string audio;
    std::string model;
    std::string text;
    std::string multiple;

    void DeclareFields(Base::Fields& fields) {
        fields("pic", pic);
        fields("video", video);
        fields("audio", audio);
        fields("model", model);
        fields("text", text);
        fields("multiple", multiple);
    }
};

struct TemplateStaticInfo {
    std::string name;
    std::string number;
    TemplateStaticConfig MediaType;

    void DeclareFields(Base::Fields& fields) {
        fields("name", name);
        fields("number", number);
        fields("MediaType", MediaType);
    }
};

struct TemplateDetail {
    int id = 0;
    std::string dynamic_hotspot;
    TemplateDynamicInfo dynamicInfo;
    std::string static_hotspot;
    std::vector<TemplateStaticInfo> staticInfo;
    std::string asset_bundle_name;

    void DeclareFields(Base::Fields& fields) {
        fields("id", id);
        fields("dynamic_hotspot", dynamic_hotspot);
        fields("dynamicInfo", dynamicInfo);
        fields("static_hotspot", static_hotspot);
        fields("staticInfo", staticInfo);
        fields("asset_bundle_name", asset_bundle_name);
    }
};

struct TemplateAndBoothInfo {
    std::vector<TemplateDetail> templates;
    std::vector<BoothInfo> booth;

    void DeclareFields(Base::Fields& fields) {
        fields("template", templates);
        fields("booth", booth);
    }
};

} // namespace GM
