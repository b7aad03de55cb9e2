/*
 * Checks that a multipart reader gives back the same parts however its input is cut into pieces,
 * and that it turns down what is no form. Read does the first by feeding one form twice, through
 * callbacks that gather the parts in a map; the refusals drive the reader directly.
 */
#include "tools/service/Multipart.h"

#include "base/Error.h"

#include <gmock/gmock.h>

#include <map>

namespace Service {
namespace {

using Parts = std::map<std::string, std::string>;

/// The parts of a form fed whole, and fed a byte at a time, which must agree.
Parts Read(std::string_view form, std::string_view type = "multipart/form-data; boundary=b") {
    std::vector<Parts> readings;
    for (const std::size_t piece : {form.size(), std::size_t{1}}) {
        Parts parts;
        std::string current;
        // The begin callback comes before the bytes of its part, so current says where data adds
        // them. The comma operator makes both return true, which lets the reader go on; a false
        // stops it, as the last test here shows.
        MultipartReader reader(type, {.begin = [&](std::string_view name) { return current = name, true; },
                                      .data = [&](std::string_view bytes) { return parts[current] += bytes, true; }});
        for (std::size_t at = 0; at < form.size(); at += piece) {
            EXPECT_TRUE(reader.Feed(form.substr(at, piece)));
        }
        EXPECT_TRUE(reader.IsComplete()) << form;
        readings.push_back(parts);
    }
    EXPECT_EQ(readings[0], readings[1]) << form;
    return readings[0];
}

TEST(MultipartTest, ReadsPartsWhereverThePiecesBreak) {
    const std::string field = "Content-Disposition: form-data; name=\"key\"\r\n\r\n";
    EXPECT_EQ(Read("--b\r\n" + field + "a/b\r\n--b--\r\n"), (Parts{{"key", "a/b"}}));
    EXPECT_EQ(Read("\r\n--b\r\n" + field + "v\r\n--b--"), (Parts{{"key", "v"}})) << "a preamble is skipped";
    // Both "\r\n--y" and "\r\n-x" start as "\r\n--x" does, so bytes held back as a possible
    // boundary have to come out again as data.
    EXPECT_EQ(Read("--x\r\n" + field + "a\r\n--y\r\n-x\r\n--x--", "multipart/form-data; boundary=\"x\""),
              (Parts{{"key", "a\r\n--y\r\n-x"}}))
        << "what is nearly a boundary is data";
    EXPECT_EQ(Read("--b\r\n" + field + "\r\n--b--"), (Parts{})) << "an empty part has no data";
}

TEST(MultipartTest, RefusesWhatIsNoForm) {
    EXPECT_THROW(MultipartReader("multipart/form-data", {}), Base::Error);
    // The first form's part has no name; the second's header runs on for 20,000 bytes without an
    // end.
    const std::string broken[] = {"--b\r\nContent-Disposition: form-data\r\n\r\nv\r\n--b--",
                                  "--b\r\n" + std::string(20'000, 'h')};
    for (const std::string& form : broken) {
        MultipartReader reader("multipart/form-data; boundary=b", {.begin = [](std::string_view) { return true; },
                                                                   .data = [](std::string_view) { return true; }});
        EXPECT_THROW(reader.Feed(form), Base::Error) << form.substr(0, 40);
    }
    MultipartReader stopped("multipart/form-data; boundary=b", {.begin = [](std::string_view) { return false; }});
    EXPECT_FALSE(stopped.Feed("--b\r\nContent-Disposition: form-data; name=\"file\"\r\n\r\nrest"));
    EXPECT_FALSE(stopped.Feed("more")) << "a stopped form takes nothing more";
}

} // namespace
} // namespace Service
