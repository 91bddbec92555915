// novelion-floor: writes the page's form as a static page with no program,
// in the state the program's first frame shows: the same elements, made by
// the same FormView from the same tables, in the page's own index.html, so
// that the floor asks for the same style sheet, font and icon in the same
// order, preloads included. bench/web loads it beside the page, so that what
// the program costs is read against what the page would cost anyway. Run at
// build time only.
//
//   novelion-floor SITE/index.html > SITE/floor.html
//
// Left out of the page's head: the program's script, the comments, and the
// content security policy, which forbids the style attributes a static form
// is placed with (the program places its elements through the style object
// instead).

#include "FormView.h"
#include "HtmlDom.h"

#include "FormModel.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The floor runs no clock and sounds nothing.
class NoHost final : public game::GameHost {
public:
    void beep() override {}
    void startClockTimer() override {}
    void stopClockTimer() override {}
};

bool leftOut(const std::string& line)
{
    for (const char* program : {"<script", "Content-Security-Policy", "<!--"})
        if (line.find(program) != std::string::npos)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::ifstream page(argc == 2 ? argv[1] : "");
    if (!page) {
        std::fprintf(stderr, "usage: novelion-floor SITE/index.html > SITE/floor.html\n");
        return 2;
    }
    NoHost host;
    form::FormModel model(host);
    web::HtmlDom dom;
    web::FormView view(dom, model);
    view.apply(model.load());
    bool body = false;
    for (std::string line; std::getline(page, line);) {
        if (leftOut(line))
            continue;
        if (line == "</body>") {
            std::fputs(dom.html().c_str(), stdout);
            body = true;
        }
        std::printf("%s\n", line.c_str());
    }
    if (!body) {
        std::fprintf(stderr, "novelion-floor: %s has no </body> line\n", argv[1]);
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
