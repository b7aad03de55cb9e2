/*
 * Describes records of works, representatives, feedback, star persons and theory as plain structs.
 * Where a struct has DeclareFields, that method pairs each wire name with the member that holds
 * its value, and nested records follow through their vectors. The structs check nothing and work
 * out no totals. BK5 builds on the other two namespaces: it reuses BK4's TestData under another
 * name and extends BK6's RepresentData.
 */
#pragma once

#include "app/shell/services/web/UserRecords.h"

// The content of the exhibition's other sections, as JSON. Members are named as they are on the wire.

/// Works.
namespace BK4 {

struct TestData {
    std::string name;
    std::vector<GM::BaseAssetInfoData> child;

    void DeclareFields(Base::Fields& fields) {
        fields("name", name);
        fields("child", child);
    }
};

// Has no DeclareFields, unlike its neighbours, so its members are given no wire names here.
struct WorkData {
    std::string title;
    std::vector<GM::BaseAssetInfoData> list_AssetInfo;
};

} // namespace BK4

/// Representatives and visitors' feedback.
namespace BK6 {

struct RepresentData {
    int id = 0;
    std::string name;
    int sex = 0;
    std::string cover;
    std::string position;
    std::string phone;
    std::string remark;
    std::string testimonials;
    std::string community;
    // Held as a general value, so this struct settles nothing about its shape.
    Base::Value pdf;
    int is_star = 0;
    std::string dutytime;
    std::string dutyphone;

    // The strings are the wire names. A member can be renamed freely, but a changed string no
    // longer matches the data.
    void DeclareFields(Base::Fields& fields) {
        fields("id", id);
        fields("name", name);
        fields("sex", sex);
        fields("cover", cover);
        fields("position", position);
        fields("phone", phone);
        fields("remark", remark);
        fields("testimonials", testimonials);
        fields("community", community);
        fields("pdf", pdf);
        fields("is_star", is_star);
        fields("dutytime", dutytime);
        fields("dutyphone", dutyphone);
    }
};

struct FeedbackInfo {
    int id = 0;
    std::string title;
    std::string audio_path;
    std::string entrance;
    std::string comments;
    std::string name;
    std::string phone;
    // Text, not a number, so that ToString can still show a value that does not parse.
    std::string add_time;

    /// One line for a list. `add_time` is in Unix seconds; anything else there is shown as it is.
    [[nodiscard]] std::string ToString() const;

    void DeclareFields(Base::Fields& fields) {
        fields("id", id);
        fields("title", title);
        fields("audio_path", audio_path);
        fields("entrance", entrance);
        fields("comments", comments);
        fields("name", name);
        fields("phone", phone);
        fields("add_time", add_time);
    }
};

struct FeedbackRequest {
    std::vector<FeedbackInfo> comments;
    // The three counts are carried as they come. Nothing here ties them to comments.size(), so
    // code that changes the list must set them itself.
    int count = 0;
    int audiocount = 0;
    int textcount = 0;

    void DeclareFields(Base::Fields& fields) {
        fields("comments", comments);
        fields("count", count);
        fields("audiocount", audiocount);
        fields("textcount", textcount);
    }
};

} // namespace BK6

/// Representatives, honours and theory.
namespace BK5 {

using OtherInfoData = BK4::TestData;

struct PDFInfo {
    std::string uid;

    void DeclareFields(Base::Fields& fields) { fields("uid", uid); }
};

struct RepresentData : BK6::RepresentData {
    std::string deeds;

    // Hides the base's method, which is not virtual. The call to the base adds its 13 fields, and
    // "deeds" makes 14; without that call only "deeds" would be declared. Through a reference to
    // the base type, "deeds" is left out.
    void DeclareFields(Base::Fields& fields) {
        BK6::RepresentData::DeclareFields(fields);
        fields("deeds", deeds);
    }
};

struct StarPersonInfo {
    int id = 0;
    std::string name;
    std::string cover;
    std::string deeds;
    int point = 0;
    std::string community;
    std::string position;

    void DeclareFields(Base::Fields& fields) {
        fields("id", id);
        fields("name", name);
        fields("cover", cover);
        fields("deeds", deeds);
        fields("point", point);
        fields("community", community);
        fields("position", position);
    }
};

// The middle level of three: a year holds seasons, and a season holds persons. Both lists are
// called "data" on the wire, so the level alone tells which element type is meant.
struct StarSeasonInfo {
    int season = 0;
    std::vector<StarPersonInfo> data;

    void DeclareFields(Base::Fields& fields) {
        fields("season", season);
        fields("data", data);
    }
};

struct StarYearInfo {
    int date = 0;
    std::vector<StarSeasonInfo> data;

    void DeclareFields(Base::Fields& fields) {
        fields("date", date);
        fields("data", data);
    }
};

// Unlike StarYearInfo, the year is called "year" here and not "date", and its items follow
// directly, with no seasons between.
struct TheoryYearInfo {
    int year = 0;
    std::vector<GM::BaseAssetInfoData> visionList;

    void DeclareFields(Base::Fields& fields) {
        fields("year", year);
        fields("visionList", visionList);
    }
};

} // namespace BK5
