#include "tools/content/sound/speech/Numbers.h"

#include <algorithm>
#include <utility>

namespace Content {
namespace {

using Text = std::u32string;
using View = std::u32string_view;

constexpr View kDigits = U"0123456789";
constexpr View kNumerals = U"零一二三四五六七八九";
/// Before these a lone 2 counts things, and is read 两.
constexpr View kMeasures = U"个只面条座次天名位种件把层组道支米厘公万千倍对侧端块片路处小";
constexpr View kRangeSigns = U"-~～–—";

View TakeDigits(View& text) {
    const View digits = text.substr(0, text.find_first_not_of(kDigits));
    text.remove_prefix(digits.size());
    return digits;
}

bool Take(View& text, View prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

bool DigitAt(View text, std::size_t index) {
    return index < text.size() && kDigits.find(text[index]) != View::npos;
}

Text OneByOne(View digits) {
    Text spoken;
    for (const char32_t digit : digits) {
        spoken += kNumerals[digit - U'0'];
    }
    return spoken;
}

/// Up to twelve digits, with no zero in front.
Text Cardinal(View digits) {
    Text spoken;
    bool gap = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t power = digits.size() - 1 - i;
        if (digits[i] == U'0') {
            gap = true;
        } else {
            spoken += std::exchange(gap, false) ? U"零" : U"";
            const bool two = digits[i] == U'2' && (power % 4 == 3 || (i == 0 && power > 0 && power % 4 == 0));
            if (i > 0 || digits[i] != U'1' || power % 4 != 1) {
                spoken += two ? U'两' : kNumerals[digits[i] - U'0'];
            }
            spoken += power % 4 == 0 ? View() : View(U"十百千").substr(power % 4 - 1, 1);
        }
        if (power > 0 && power % 4 == 0 && !spoken.ends_with(U'亿')) {
            spoken += power == 4 ? U'万' : U'亿';
            gap = false;
        }
    }
    return spoken;
}

/// Reads one number off the front of `text`; `before` is what has been said so far.
Text TakeNumber(View& text, View before) {
    Text whole(TakeDigits(text));
    while (text.starts_with(U',') && DigitAt(text, 3) && !DigitAt(text, 4) && DigitAt(text, 1)) {
        text.remove_prefix(1);
        whole += TakeDigits(text);
    }
    // A round number of years, like 2000年 or 2700年前, is a span of time more often than a date.
    const bool year = whole.size() == 4 && text.starts_with(U'年') && !whole.ends_with(U"00");
    Text spoken = year || whole[0] == U'0' || whole.size() > 12 ? OneByOne(whole) : Cardinal(whole);
    if (text.starts_with(U'.') && DigitAt(text, 1)) {
        text.remove_prefix(1);
        spoken += U"点" + OneByOne(TakeDigits(text));
    } else if (whole == U"2" && !before.ends_with(U'第') && text.find_first_of(kMeasures) == 0) {
        spoken = U"两";
    }
    if (Take(text, U"%") || Take(text, U"％")) {
        spoken = U"百分之" + spoken;
    }
    if (text.find_first_of(kRangeSigns) == 0 && DigitAt(text, 1)) {
        text.remove_prefix(1);
        spoken += U"至";
    }
    return spoken;
}

} // namespace

std::u32string SpellNumbers(std::u32string_view source) {
    // Spaces round a number are typography, and would hide the word that decides how it is read.
    Text closed;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] != U' ' || DigitAt(source, i - 1) == DigitAt(source, i + 1)) {
            closed += source[i];
        }
    }
    Text spoken;
    for (View text = closed; !text.empty();) {
        if (DigitAt(text, 0)) {
            spoken += TakeNumber(text, spoken);
        } else if (Take(text, U"℃") || Take(text, U"°C")) {
            spoken += U"摄氏度";
        } else {
            spoken += text[0];
            text.remove_prefix(1);
        }
    }
    return spoken;
}

} // namespace Content
