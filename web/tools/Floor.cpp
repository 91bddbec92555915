// novelion-floor: writes the page's form as a static page with no program,
// in the state the program's first frame shows: the same elements, made by
// the same FormView from the same tables, with the same style sheet and
// font. bench/web loads it beside the page, so that what the program costs
// is read against what the page would cost anyway. Run at build time only.
//
//   novelion-floor > floor.html   (beside the page's novelion.css)

#include "FormView.h"
#include "HtmlDom.h"

#include "FormModel.h"

#include <cstdio>

namespace {

// The floor runs no clock and sounds nothing.
class NoHost final : public game::GameHost {
public:
    void beep() override {}
    void startClockTimer() override {}
    void stopClockTimer() override {}
};

} // namespace

int main()
{
    NoHost host;
    form::FormModel model(host);
    web::HtmlDom dom;
    web::FormView view(dom, model);
    view.apply(model.load());
    std::printf("<!doctype html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
                "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                "<title>floor</title>\n<link rel=\"stylesheet\" href=\"novelion.css\">\n</head>\n<body>\n%s"
                "</body>\n</html>\n",
                dom.html().c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
