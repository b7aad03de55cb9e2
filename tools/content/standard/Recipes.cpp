#include "tools/content/standard/Recipes.h"

#include "tools/content/frame/RecipeBook.h"
#include "tools/content/kit/Picture.h"

namespace Content {
namespace {

/// Notes the files that a drawing pulls in with href="Other.svg#part", and those that they pull in.
void UseLinkedFiles(Job& job, const std::string& drawing) {
    constexpr std::string_view kLink = "href=\"";
    const std::string text = job.ReadText(drawing);
    for (auto at = text.find(kLink); at != std::string::npos; at = text.find(kLink, at)) {
        at += kLink.size();
        const std::string link = text.substr(at, text.find_first_of("\"#", at) - at);
        if (link.empty() || link.find(':') != std::string::npos) {
            continue;
        }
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

} // namespace

void RegisterStandardRecipes(RecipeBook& book) {
    book.MadeBy({"standard/", "kit/Picture"});
    book.AddConverter(".svg", ConvertDrawing);
    book.Add("Fonts", [](Job& job) {
        job.Write("Assets/GameMain/Fonts/Body.ttc", job.Read("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
        job.Write("Assets/GameMain/Fonts/Title.ttf",
                  job.Read("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"));
    });
}

} // namespace Content
