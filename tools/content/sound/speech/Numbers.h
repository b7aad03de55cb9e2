#pragma once

#include <string>

namespace Content {

/// Writes numbers and their signs as a reader would say them: 1934年 as 一九三四年, 86000 as 八万六千, 7.5% as
/// 百分之七点五, 2个 as 两个, 40～50 as 四十至五十, 1300℃ as 一千三百摄氏度.
[[nodiscard]] std::u32string SpellNumbers(std::u32string_view text);

} // namespace Content
