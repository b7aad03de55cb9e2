/*
 * Supplies the standard recipes: drawings and QR codes become PNG files, and two fonts are copied
 * into the assets. RegisterStandardRecipes ties each converter to a file extension, and a
 * converter does its reading and writing through the Job it is given.
 */
#include "tools/content/standard/Recipes.h"

#include "base/Text.h"
#include "tools/content/frame/RecipeBook.h"
#include "tools/content/kit/Picture.h"

#include <qrencode.h>

#include <memory>
#include <stdexcept>

namespace Content {
namespace {

/// Notes the files that a drawing pulls in with href="Other.svg#part", and those that they pull in.
void UseLinkedFiles(Job& job, const std::string& drawing) {
    constexpr std::string_view kLink = "href=\"";
    const std::string text = job.ReadText(drawing);
    // `at` moves past each link's opening quote before anything is skipped, so every search starts
    // further on and the loop ends.
    for (auto at = text.find(kLink); at != std::string::npos; at = text.find(kLink, at)) {
        at += kLink.size();
        // Cuts at the closing quote or at the part's name: "Icons.svg#star" gives "Icons.svg", and
        // "#star", a part of the same drawing, gives nothing.
        const std::string link = text.substr(at, text.find_first_of("\"#", at) - at);
        // A colon marks a full address or embedded data rather than a neighbouring file.
        if (link.empty() || link.find(':') != std::string::npos) {
            continue;
        }
        // Links are relative to the drawing that holds them: "../Shared/b.svg" in "UI/Main/a.svg"
        // is "UI/Shared/b.svg".
        const std::string name = (std::filesystem::path(drawing).parent_path() / link).lexically_normal();
        if (name.ends_with(".svg") && !job.Inputs().contains(name)) {
            UseLinkedFiles(job, name);
        }
        job.Use(name);
    }
}

void ConvertDrawing(Job& job, const std::string& source) {
    UseLinkedFiles(job, source);
    job.Write(WithExtension(source, ".png"), EncodePng(DrawSvg(job.ReadText(source), job.Use(source))));
    if (source.starts_with("Streaming/")) {
        job.Write(source, job.Read(source)); // A web page can show the drawing itself.
    }
}

void ConvertQrCode(Job& job, const std::string& source) {
    constexpr int kQuietZone = 4; // Modules of white that a reader needs on each side.
    constexpr int kPixelsPerModule = 4;
    const std::string text(Base::Text::Trim(job.ReadText(source)));
    // Version 0 lets the library pick the smallest code that holds the text. The result is null on
    // failure, which the next test turns into an error.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M),
                                                               &QRcode_free);
    if (!code) {
        throw std::runtime_error(source + " is empty or too long for a QR code");
    }
    const int modules = code->width + 2 * kQuietZone;
    const auto colourAt = [&](glm::vec2 uv) {
        // Rounding comes before the subtraction; the other way round, positions just outside the
        // code would round to 0 and widen its first row and column. For a code 21 wide, uv 0.5 of
        // 29 modules gives 14 - 4 = 10, the middle.
        const glm::ivec2 at = glm::ivec2(uv * static_cast<float>(modules)) - kQuietZone;
        const bool inside = at.x >= 0 && at.y >= 0 && at.x < code->width && at.y < code->width;
        // Only the lowest bit of a module's byte tells dark from light; the others say what part
        // the module plays.
        return Rgb(inside && (code->data[at.y * code->width + at.x] & 1) != 0 ? 0x000000 : 0xFFFFFF);
    };
    const int side = modules * kPixelsPerModule;
    job.Write(WithExtension(source, ".png"), EncodePng(Picture::Paint(side, side, colourAt)));
}

} // namespace

void RegisterStandardRecipes(RecipeBook& book) {
    book.MadeBy({"standard/", "kit/Picture"});
    book.AddConverter(".svg", ConvertDrawing);
    book.AddConverter(".qr", ConvertQrCode);
    // Both fonts are read from the machine's own font folders, so they must be installed there.
    book.Add("Fonts", [](Job& job) {
        job.Write("Assets/GameMain/Fonts/Body.ttc", job.Read("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
        job.Write("Assets/GameMain/Fonts/Title.ttf",
                  job.Read("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"));
    });
}

} // namespace Content
