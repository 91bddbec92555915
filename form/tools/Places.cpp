// novelion-places: prints where every control of the window stands, so that
// scripts which drive or photograph the real window (the end-to-end tests,
// the screenshots, the benchmark) ask the layout tables instead of writing
// coordinates of their own.
//
// One line a control: NAME LEFT TOP WIDTH HEIGHT, in pixels at scale 1,
// relative to the window's client area; boxes inside a cell are given in the
// same window coordinates. The window's own line, Form1, holds its place on
// the screen and the size of its client area.

#include "FormLayout.h"
#include "GridLayout.h"
#include "PhoneLayout.h"

#include <cstdio>
#include <cstdlib>

namespace {

form::Arrangement arrangement;

void print(const char* name, form::PixelRect r)
{
    if (!arrangement.phone) {
        std::printf("%s %d %d %d %d\n", name, r.left, r.top, r.width, r.height);
        return;
    }
    const form::DrawnRect d = arrangement.place(r);
    std::printf("%s %.2f %.2f %.2f %.2f\n", name, d.left, d.top, d.width, d.height);
}

void print(const char* name, form::TwipsRect place) { print(name, form::pixelPlace(place)); }

} // namespace

int main(int argc, char** argv)
{
    using namespace form;
    if (argc == 3)
        arrangement = arrange(std::atof(argv[1]), std::atof(argv[2]));
    else if (argc != 1) {
        std::fprintf(stderr, "usage: %s [VIEWPORT-WIDTH VIEWPORT-HEIGHT]\n", argv[0]);
        return 2;
    }
    if (arrangement.phone)
        std::printf("Form1 0 0 %.2f %.2f\n", arrangement.width, arrangement.height);
    else
        print("Form1", kFormPlace);
    char name[32];
    for (int i = 0; i < game::kCellCount; ++i) {
        const PixelRect cell = pixelPlace(cellPlace(i));
        std::snprintf(name, sizeof name, "Picture1(%d)", i);
        print(name, cell);
        std::snprintf(name, sizeof name, "Picture3(%d)", i);
        print(name, pixelPlace(kAnswerPlace).translated(cell.left, cell.top));
    }
    for (const StripRow& strip : kStrips) {
        const PixelRect cell = pixelPlace(cellPlace(strip.cell));
        print(strip.name, pixelPlace(strip.place).translated(cell.left, cell.top));
    }
    for (const BarRow& bar : kBars)
        print(bar.name, bar.place);
    for (const SwatchRow& swatch : kSwatches)
        print(swatch.name, swatch.place);
    for (const TextBoxRow& box : kTextBoxes)
        print(box.name, box.place);
    for (const ButtonRow& button : kButtons)
        print(button.name, button.place);
    for (const LabelRow& label : kLabels)
        print(label.name, label.place);
    print(kPictureName, kPicturePlace);
    return 0;
}
