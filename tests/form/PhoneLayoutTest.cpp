#include "PhoneLayout.h"

#include "Contrast.h"
#include "FormLayout.h"
#include "GridLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace form;

namespace {

struct Box {
    std::string name;
    PixelRect place;
    bool control;
};

// Every box of the form, in the form's pixels, as the front ends place
// them; the controls are those a player taps.
std::vector<Box> allBoxes()
{
    std::vector<Box> boxes;
    for (int i = 0; i < game::kCellCount; ++i) {
        const PixelRect cell = pixelPlace(cellPlace(i));
        boxes.push_back({"cell " + std::to_string(i), cell, true});
        boxes.push_back({"answer " + std::to_string(i), pixelPlace(kAnswerPlace).translated(cell.left, cell.top), true});
    }
    for (const StripRow& strip : kStrips) {
        const PixelRect cell = pixelPlace(cellPlace(strip.cell));
        boxes.push_back({strip.name, pixelPlace(strip.place).translated(cell.left, cell.top), false});
    }
    for (const BarRow& row : kBars)
        boxes.push_back({row.name, pixelPlace(row.place), false});
    for (const SwatchRow& row : kSwatches)
        boxes.push_back({row.name, pixelPlace(row.place), true});
    for (const TextBoxRow& row : kTextBoxes)
        boxes.push_back({row.name, pixelPlace(row.place), true});
    for (const ButtonRow& row : kButtons)
        boxes.push_back({row.name, pixelPlace(row.place), true});
    for (const LabelRow& row : kLabels)
        boxes.push_back({row.name, pixelPlace(row.place), false});
    boxes.push_back({kPictureName, pixelPlace(kPicturePlace), false});
    return boxes;
}

bool inside(PixelRect box, PixelRect band)
{
    return box.left >= band.left && box.top >= band.top && box.left + box.width <= band.left + band.width &&
           box.top + box.height <= band.top + band.height;
}

constexpr double kSlack = 1e-9;

} // namespace

// The bands cut the form in three, and each box lies wholly in the band
// its corner names, so no box is split between two bands. (Label13 runs
// past the form's foot; what shows of it, as on the desktop, is what lies
// within the form.)
TEST(PhoneLayout, EveryBoxLiesWhollyInOneBand)
{
    const Arrangement phone = arrange(360, 640);
    ASSERT_TRUE(phone.phone);
    const PixelRect client = pixelPlace(kFormPlace);
    int area = 0;
    for (const auto& band : phone.bands)
        area += band.from.width * band.from.height;
    EXPECT_EQ(area, client.width * client.height);
    for (Box box : allBoxes()) {
        box.place.height = std::min(box.place.height, client.height - box.place.top);
        EXPECT_TRUE(inside(box.place, phone.bands[static_cast<std::size_t>(phone.bandOf(box.place))].from))
            << box.name;
    }
    // The board, the palette and the selected colour are the first band's.
    for (const Box& box : allBoxes())
        if (box.name.starts_with("cell") || box.name.starts_with("answer") || box.name.starts_with("Picture2")) {
            EXPECT_EQ(phone.bandOf(box.place), 0) << box.name;
        }
}

// On a phone's screen held upright: every control a finger's size, the
// board and the palette in view together at the top, the bands stacked in
// the screen's width, and nothing drawn over anything it was not over on
// the desktop.
TEST(PhoneLayout, APhoneUprightGetsThumbSizedControlsWithTheBoardInView)
{
    for (const auto& [width, height] : {std::pair{360.0, 640.0}, {390.0, 844.0}, {320.0, 568.0}, {412.0, 915.0}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const Arrangement a = arrange(width, height);
        ASSERT_TRUE(a.phone);
        EXPECT_EQ(a.width, width);
        double top = 0;
        for (const auto& band : a.bands) {
            EXPECT_NEAR(band.top, top, kSlack);
            EXPECT_GE(band.left, -kSlack);
            EXPECT_LE(band.left + band.from.width * band.scale, width + kSlack);
            top += band.from.height * band.scale;
        }
        EXPECT_NEAR(a.height, top, kSlack);
        // As wide as the screen, the first no taller than it.
        EXPECT_NEAR(a.bands[0].from.width * a.bands[0].scale, width, kSlack);
        EXPECT_LE(a.bands[0].from.height * a.bands[0].scale, height + kSlack);
        for (std::size_t b = 1; b < a.bands.size(); ++b)
            EXPECT_NEAR(a.bands[b].from.width * a.bands[b].scale, width, kSlack);
        for (const Box& box : allBoxes()) {
            const DrawnRect d = a.place(box.place);
            if (box.control && width >= 360) {
                EXPECT_GE(d.width, kLeastTarget) << box.name;
                EXPECT_GE(d.height, kLeastTarget) << box.name;
            }
            if (a.bandOf(box.place) == 0) {
                EXPECT_LE(d.top + d.height, height + kSlack) << box.name;
            }
        }
    }
}

// Where the whole form fits at a usable size, and on any screen held
// sideways, the form stays as it is laid out, zoomed only to fit.
TEST(PhoneLayout, TheFormStaysAsLaidOutWhereItFitsOrTheScreenIsWide)
{
    const PixelRect client = pixelPlace(kFormPlace);
    struct Case {
        double width, height, scale;
    };
    for (const Case& c : std::initializer_list<Case>{
             {1200, 900, 1},
             {633, 655, 1},
             {768, 1024, 1},     // a tablet upright
             {608, 1000, 608.0 / 633}, // narrower than the form, but usable
             {640, 360, 360.0 / 655},  // a phone on its side
             {844, 390, 390.0 / 655},
             {500, 400, 400.0 / 655},
         }) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const Arrangement a = arrange(c.width, c.height);
        EXPECT_FALSE(a.phone);
        EXPECT_NEAR(a.scale, c.scale, 1e-6);
        const PixelRect cell = pixelPlace(cellPlace(7));
        const DrawnRect d = a.place(cell);
        EXPECT_NEAR(d.left, cell.left * c.scale, 1e-6);
        EXPECT_NEAR(d.width, cell.width * c.scale, 1e-6);
        EXPECT_NEAR(a.width, client.width * c.scale, 1e-6);
    }
    // Every width from a usable zoom of the form up, upright or not.
    for (int width = 608; width <= 1400; ++width)
        for (const double height : {width * 0.75, width * 1.0, width * 1.5})
            EXPECT_FALSE(arrange(width, height).phone) << width << " x " << height;
    // Below that, upright, the phone's.
    EXPECT_TRUE(arrange(607, 1000).phone);
}

// Asked for more contrast, every label's text meets 4.5:1 against its own
// background (the form's, where it has none), in its own hue; the labels
// that meet it already keep their colour.
TEST(Contrast, EveryLabelMeetsTheTextContrastInItsOwnHue)
{
    const game::Colour formBack = bgr(0x00EFEFEF);
    int changed = 0;
    for (const LabelRow& row : kLabels) {
        if (row.text.isDefault())
            continue;
        SCOPED_TRACE(row.name);
        const game::Colour back = row.back.isDefault() ? formBack : row.back;
        const game::Colour more = legibleOn(row.text, back);
        EXPECT_GE(contrastRatio(more, back), kLeastTextContrast);
        if (contrastRatio(row.text, back) >= kLeastTextContrast) {
            EXPECT_EQ(more, row.text);
            continue;
        }
        ++changed;
        // Darkened, every channel alike: what was zero stays zero and the
        // order of the channels stays; and no further than needed.
        EXPECT_LE(more.red(), row.text.red());
        EXPECT_EQ(more.green() == 0, row.text.green() == 0);
        EXPECT_EQ(more.blue() == 0, row.text.blue() == 0);
        EXPECT_EQ(more.red() >= more.green(), row.text.red() >= row.text.green());
        EXPECT_EQ(more.green() >= more.blue(), row.text.green() >= row.text.blue());
        EXPECT_LT(contrastRatio(more, back), kLeastTextContrast + 0.25);
    }
    EXPECT_EQ(changed, 8);
}

TEST(Contrast, RatiosAreWcags)
{
    EXPECT_NEAR(contrastRatio(bgr(0), bgr(0x00FFFFFF)), 21, 1e-9);
    EXPECT_NEAR(contrastRatio(bgr(0x00FFFFFF), bgr(0)), 21, 1e-9);
    EXPECT_NEAR(contrastRatio(bgr(0x000000FF), bgr(0x000000FF)), 1, 1e-9);
    EXPECT_NEAR(contrastRatio(bgr(0x00767676), bgr(0x00FFFFFF)), 4.54, 0.01);
    // On a dark background a colour is lightened.
    const game::Colour onBlack = legibleOn(bgr(0x00000080), bgr(0));
    EXPECT_GE(contrastRatio(onBlack, bgr(0)), kLeastTextContrast);
    EXPECT_GT(onBlack.red(), 0x80);
}
