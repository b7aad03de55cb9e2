// bare-web-view FILE: the reference of the row "start". Prints a line once the page has loaded and been painted.
#include "engine/web/WebAddress.h"
#include "engine/web/WebPage.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    using Engine::WebPage;
    if (argc != 2) {
        return EXIT_FAILURE;
    }
    WebPage page({720, 1280});
    page.SetSeen(true);
    page.Load(Engine::WebAddress::OfFile(argv[1]));
    for (bool finished = false; !finished || page.Painted().version == 0;) {
        for (const WebPage::Event& event : page.Poll()) {
            if (std::holds_alternative<WebPage::Failed>(event)) {
                return EXIT_FAILURE;
            }
            finished = finished || std::holds_alternative<WebPage::Finished>(event);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::puts("painted");
    std::fflush(stdout);
}
