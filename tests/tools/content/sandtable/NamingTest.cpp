#include "tools/content/sandtable/Naming.h"

#include "base/Error.h"

#include <gmock/gmock.h>

#include <set>

namespace Content::SandTable {
namespace {

using Kind = Glossary::Kind;

/// A few of the campaign's names, read while 桂军, 桂军一部, 红五军团, 红34师 and the line 光华铺 stand on the table.
class NamingTest : public testing::Test {
protected:
    NamingTest() {
        for (const char* force : {"桂军", "桂军一部", "红五军团", "红34师", "湘军"}) {
            glossary.Add(force, Kind::Force, force);
        }
        glossary.Add("桂军", Kind::Force, "桂军一部");
        glossary.Add("第34师", Kind::Force, "红34师");
        glossary.Add("红五军团第34师", Kind::Force, "红34师");
        for (const char* place : {"光华铺", "界首", "兴安"}) {
            glossary.Add(place, Kind::Place, place);
        }
        for (const char* work : {"光华铺", "界首", "浮桥"}) {
            glossary.Add(work, Kind::Work, work);
        }
    }

    [[nodiscard]] Named Read(std::string_view say) const {
        return glossary.Read(say, [&](Kind, const std::string& sign) { return standing.contains(sign); });
    }

    Glossary glossary;
    std::set<std::string> standing{"桂军", "桂军一部", "红五军团", "红34师", "光华铺"};
};

TEST_F(NamingTest, ReadsTheLongestNameAtEachPointAndOnlyWhatStands) {
    struct Case {
        const char* say;
        Named named;
    };
    const std::vector<Case> cases{
        // The part of an army is read as itself, and the army's own name as either flag.
        {"入夜，桂军一部从兴安北上。", {{{"桂军一部"}}, {"兴安"}, {}}},
        {"桂军逼近渡口。", {{{"桂军", "桂军一部"}}, {}, {}}},
        // A division named with its corps is the division alone.
        {"担任总后卫的红五军团第34师，被阻隔在东岸。", {{{"红34师"}}, {}, {}}},
        {"红五军团主力抢渡过江，第34师断后。", {{{"红五军团"}, {"红34师"}}, {}, {}}},
        // A line that stands is named with the place that it is called after; one that does not, or the bridge before
        // it is built, is only a place, or nothing.
        {"光华铺激战终日，界首的浮桥被炸毁。", {{}, {"光华铺", "界首"}, {"光华铺"}}},
        // Each is named once, in the order that the line names them.
        {"兴安、光华铺，又是兴安。", {{}, {"兴安", "光华铺"}, {"光华铺"}}},
        {"红军继续西进。", {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Read(test.say), test.named) << test.say;
    }
}

TEST_F(NamingTest, AForceWithNoFlagOnTheTableIsRefusedByName) {
    EXPECT_THAT([&] { std::ignore = Read("湘军还没有赶到。"); },
                testing::ThrowsMessage<Base::Error>(testing::HasSubstr("'湘军'")));
    standing.erase("桂军");
    EXPECT_EQ(Read("桂军南撤。").forces, std::vector<Names>{{"桂军一部"}}) << "one flag of the two will do";
}

} // namespace
} // namespace Content::SandTable
