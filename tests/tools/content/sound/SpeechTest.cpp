/*
 * Checks the speech tools stage by stage, from written text to samples: numbers spelt out,
 * characters given readings, tones given pitch, lines placed in time and text fetched from JSON.
 * The fixture gives each test a temporary folder with the real readings and a job rooted there,
 * and scripts go through one file, A.speech, that each call overwrites. Sound is judged by pitch
 * and peaks within tolerances, not by exact samples.
 */
#include "base/Error.h"
#include "base/File.h"
#include "base/Text.h"
#include "tests/support/Folders.h"
#include "tools/content/frame/Job.h"
#include "tools/content/sound/speech/Narration.h"
#include "tools/content/sound/speech/Numbers.h"
#include "tools/content/sound/speech/Phrases.h"
#include "tools/content/sound/speech/PitchMarks.h"
#include "tools/content/sound/speech/Script.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SpeechTest : public testing::Test {
protected:
    SpeechTest() {
        folder.Write("Speech/Readings.txt",
                     Base::File::ReadText(Testing::SourceFolder() / "content/Speech/Readings.txt"));
    }

    Samples Say(std::string_view script) {
        folder.Write("A.speech", script);
        return Narrate(job, ReadScript(job, "A.speech")).channels.at(0);
    }

    /// The pinyin alone, with a bar at each pause.
    std::string Reading(std::string_view text) {
        std::string reading = Describe(ReadPhrases(text, *Lexicon::Load(job)));
        // Each byte of a non-ASCII UTF-8 character has its high bit set, so this drops whole
        // Chinese characters with the brackets and leaves letters, tone digits, spaces and bars.
        std::erase_if(reading, [](char c) { return c == '[' || c == ']' || (c & 0x80) != 0; });
        return reading;
    }

    // Must stay ahead of the job, whose initialiser calls folder.Path().
    Testing::TempFolder folder;
    Job job{folder.Path()};
};

TEST(NumbersTest, AreSpeltAsAReaderSaysThem) {
    // 1934 before 年 is read digit by digit, but 2700 as a quantity. In 20010 one 零 covers both
    // empty places, and 100000 drops the leading 一. The 2 is 二 in an ordinal and 两 before a
    // measure word.
    const std::pair<const char*, const char*> cases[] = {{"1934年11月25日", "一九三四年十一月二十五日"},
                                                         {"2700年", "两千七百年"},
                                                         {"86,000", "八万六千"},
                                                         {"20010", "两万零一十"},
                                                         {"100000", "十万"},
                                                         {"100000005", "一亿零五"},
                                                         {"0", "零"},
                                                         {"112", "一百一十二"},
                                                         {"第2师的 2 个团", "第二师的两个团"},
                                                         {"7.5%", "百分之七点五"},
                                                         {"40～50", "四十至五十"},
                                                         {"1100℃", "一千一百摄氏度"}};
    for (const auto& [written, spoken] : cases) {
        EXPECT_EQ(Base::Text::ToUtf8(SpellNumbers(Base::Text::ToUtf32(written))), spoken);
    }
}

TEST_F(SpeechTest, WordsAndNeighboursDecideTheReading) {
    // 长 and 乐 change with their word. A third tone before another rises, as in hen2 hao3, unless a
    // pause parts them. 不 and 一 take the second tone before a fourth, while 一 stays yi1 in 第一 and
    // 统一. Tags and quotes vanish, and two full stops make one bar.
    const std::pair<const char*, const char*> cases[] = {
        {"长征，师长", "chang2 zheng1 | shi1 zhang3 |"},
        {"<color=#f00>“音乐”</color>。。快乐", "yin1 yue4 | kuai4 le4 |"},
        {"新圩", "xin1 xu1 |"},
        {"很好，好", "hen2 hao3 | hao3 |"},
        {"不是、不能", "bu2 shi4 | bu4 neng2 |"},
        {"一面、一天、第一天、统一了", "yi2 mian4 | yi4 tian1 | di4 yi1 tian1 | tong3 yi1 le5 |"}};
    for (const auto& [text, reading] : cases) {
        EXPECT_EQ(Reading(text), reading) << text;
    }
    EXPECT_THAT([&] { Reading("按X键"); }, ThrowsMessage<Base::Error>(HasSubstr("'X'")));
}

TEST_F(SpeechTest, TheFourTonesComeOutWithTheirShapes) {
    struct Shape {
        double start;
        double end;
    };
    const auto shapeOf = [&](const std::string& character) {
        std::vector<int> periods = TrackPeriods(Say(R"({"text": ")" + character + R"("})"));
        // A zero would make the logarithm below infinite.
        std::erase(periods, 0);
        // Reads the pitch one fifth and four fifths of the way through, clear of the ends: of 50
        // periods, numbers 10 and 40. Halving the period adds 12 semitones.
        const auto semitones = [&](std::size_t fifths) {
            return -12 * std::log2(periods.at(periods.size() * fifths / 5));
        };
        return Shape{semitones(1), semitones(4)};
    };
    const Shape level = shapeOf("衣");
    EXPECT_NEAR(level.end, level.start, 1);
    const Shape rising = shapeOf("移");
    EXPECT_GT(rising.end, rising.start + 3);
    EXPECT_LT(shapeOf("椅").start, level.start - 7);
    const Shape falling = shapeOf("亿");
    EXPECT_LT(falling.end, falling.start - 4);
}

TEST_F(SpeechTest, TimedLinesStartOnTimeAndEndBeforeTheNext) {
    // The later line stands first, so place in time must come from "at" and not from the order of
    // the script.
    const Samples speech =
        Say(R"({"length": 6, "lines": [{"at": 4, "text": "渡江"}, {"at": 1, "text": "红军在界首架起浮桥掩护主力"}]})");
    const auto peak = [&](double from, double to) {
        return *std::max_element(&speech[std::size_t(from * kSpeechRate)], &speech[std::size_t(to * kSpeechRate)]);
    };
    EXPECT_EQ(speech.size(), 6 * kSpeechRate);
    EXPECT_LT(peak(0, 1), 0.001);
    EXPECT_GT(peak(1, 1.2), 0.05);
    EXPECT_LT(peak(3.93, 4), 0.001);
    EXPECT_GT(peak(4, 4.2), 0.05);
    // Nine characters do not fit into one second, and the error must quote the line.
    EXPECT_THAT([&] { Say(R"({"length": 1, "lines": [{"at": 0, "text": "红军在界首架起浮桥"}]})"); },
                ThrowsMessage<Base::Error>(HasSubstr("红军在界首")));
}

TEST_F(SpeechTest, AScriptFindsItsTextInAnotherFile) {
    folder.Write("Texts.json", R"([{"ID": 1, "Text": "甲"}, // A comment.
        {"ID": 2, "clips": [{"start": 3, "caption": {"text": "乙"}}]}])");
    const auto read = [&](std::string_view script) {
        folder.Write("A.speech", script);
        return ReadScript(job, "A.speech").lines.at(0);
    };
    // "ID=1" selects by a field's value and "1" by an index from zero, so the second path reaches
    // the record with ID 2; ** finds "text" at any depth.
    EXPECT_EQ(read(R"({"from": "Texts.json", "say": ["ID=1/Text", "1/**text"]})").text, "甲\n乙\n");
    EXPECT_EQ(read(R"({"from": "Texts.json", "each": "ID=2/clips", "at": "start", "say": ["**text"]})").at, 3);
    EXPECT_THAT([&] { read(R"({"from": "Texts.json", "say": ["ID=3/Text"]})"); },
                ThrowsMessage<Base::Error>(HasSubstr("ID=3")));
    EXPECT_THROW(read(R"({"txt": "甲"})"), Base::Error);
}

} // namespace
} // namespace Content
