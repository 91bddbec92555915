#include "FormView.h"

#include "ArtworkLayout.h"
#include "Contrast.h"
#include "FontFamilies.h"
#include "FormLayout.h"
#include "GridLayout.h"
#include "Marks.h"
#include "SpokenText.h"

#include "PuzzleBook.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace web {
using namespace form;
namespace {

// The form's own background, the style sheet's: what a label with no
// colour of its own is seen on.
constexpr game::Colour kFormBackground = bgr(0x00EFEFEF);

// Each label's text colour where the player asks for more contrast,
// worked out as the program is built.
constexpr std::array<game::Colour, kLabels.size()> kMoreContrast = [] {
    std::array<game::Colour, kLabels.size()> colours{};
    for (std::size_t l = 0; l < kLabels.size(); ++l)
        colours[l] = legibleOn(kLabels[l].text, kLabels[l].back.isDefault() ? kFormBackground : kLabels[l].back);
    return colours;
}();

std::string px(int pixels) { return std::to_string(pixels) + "px"; }

// A place or a zoom (never negative, a few thousand at most) to
// ten-thousandths, without the library's formatting of doubles.
std::string decimal(double value)
{
    const long units = std::lround(value * 10000);
    std::string text = std::to_string(units / 10000);
    if (const long rest = units % 10000) {
        std::string digits = std::to_string(10000 + rest).substr(1);
        text += '.' + digits.substr(0, digits.find_last_not_of('0') + 1);
    }
    return text;
}

// "#rrggbb"; empty for the default colour, which leaves the style sheet's.
std::string cssColour(game::Colour c)
{
    if (c.isDefault())
        return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "#";
    for (const int part : {c.red(), c.green(), c.blue()}) {
        text += kHex[part >> 4];
        text += kHex[part & 15];
    }
    return text;
}

// A point is 4/3 of a CSS pixel, as a desktop at 96 dpi has it; kept to
// hundredths of a pixel without the library's formatting of doubles.
std::string cssSize(double points)
{
    const long hundredths = std::lround(points * 400 / 3);
    std::string text = std::to_string(hundredths / 100);
    if (const long rest = hundredths % 100)
        text += (rest < 10 ? ".0" : ".") + std::to_string(rest);
    return text + "px";
}

std::string indexed(const char* array, int index) { return std::string(array) + '(' + std::to_string(index) + ')'; }

const char* spokenName(const char* control)
{
    for (const SpokenName& spoken : kSpokenNames)
        if (std::string_view(spoken.control) == control)
            return spoken.name;
    return nullptr;
}

std::string svgRect(int x, int y, int w, int h, game::Colour c)
{
    return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" fill=\"" + cssColour(c) + "\"/>";
}

// Picture4 as SVG: sharp at any scale the page is shown at.
std::string artworkSvg()
{
    using namespace form::artwork;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
          std::to_string(kHeight) + "\" shape-rendering=\"crispEdges\">";
    svg += svgRect(0, 0, kWidth, kHeight, kHighlight);
    svg += svgRect(kMargin - 1, kMargin - 1, kBoardSide + 2, kBoardSide + 2, kFrame);
    for (int row = 0; row < game::kGridSize; ++row)
        for (int column = 0; column < game::kGridSize; ++column)
            svg += svgRect(kMargin + column * kPitch, kMargin + row * kPitch, kCell, kCell, boardCell(row, column));
    // The dots' centres fall on half pixels (an odd diameter from a whole
    // left edge).
    const auto half = [](int twice) { return std::to_string(twice / 2) + (twice % 2 ? ".5" : ""); };
    for (int k = 0; k < game::kPaletteSize; ++k)
        svg += "<circle shape-rendering=\"geometricPrecision\" cx=\"" + half(2 * (kDotsLeft + k * kDotPitch) + kDotSize) +
               "\" cy=\"" + half(2 * kDotsTop + kDotSize) + "\" r=\"" + half(kDotSize) + "\" fill=\"" +
               cssColour(game::paletteColour(static_cast<game::PaletteIndex>(k))) + "\"/>";
    for (int k = 0; k < game::kPaletteSize; ++k)
        svg += svgRect(bandStripe(k), kBandTop, bandStripe(k + 1) - bandStripe(k), kBandHeight,
                       game::paletteColour(static_cast<game::PaletteIndex>(k)));
    const int inner = kWidth - 2 * kMargin;
    svg += svgRect(kMargin, kBandTop, inner, 1, kFrame);
    svg += svgRect(kMargin, kBandTop + kBandHeight - 1, inner, 1, kFrame);
    svg += svgRect(kMargin, kBandTop + 1, 1, kBandHeight - 2, kFrame);
    svg += svgRect(kMargin + inner - 1, kBandTop + 1, 1, kBandHeight - 2, kFrame);
    return svg + "</svg>";
}

void markSize(Dom& dom, Dom::Element box, PixelRect where)
{
    dom.style(box, "font-size", px(markPixels(where.width, where.height)));
}

} // namespace

FormView::FormView(Dom& dom, const FormModel& model) : dom_(dom), model_(model) { build(); }

Dom::Element FormView::placed(const char* tag, Dom::Element parent, const std::string& name, PixelRect where)
{
    const Dom::Element element = dom_.make(tag, parent, name);
    dom_.place(element, where.left, where.top, where.width, where.height);
    boxes_.emplace_back(element, where);
    return element;
}

// The document's order is the Tab order and a screen reader's reading
// order: the labels first (they take no focus), then the board, the
// palette, and the text boxes and buttons as Tab goes round them. What is
// drawn above what is the style sheet's (each kind of box has its layer).
void FormView::build()
{
    const PixelRect client = pixelPlace(kFormPlace);
    e_.form = placed("div", Dom::kBody, "Form1", {0, 0, client.width, client.height});
    dom_.attribute(e_.form, "class", "form");
    for (std::size_t l = 0; l < kLabels.size(); ++l) {
        const LabelRow& row = kLabels[l];
        const Dom::Element label = placed("div", e_.form, row.name, pixelPlace(row.place));
        e_.labels[l] = label;
        dom_.attribute(label, "class", row.fit == Fit::OneLine ? "label one-line" : "label");
        dom_.style(label, "font-size", cssSize(row.font.points));
        if (row.font.bold)
            dom_.style(label, "font-weight", "bold");
        if (row.font.italic)
            dom_.style(label, "font-style", "italic");
        if (row.align == Align::Centre)
            dom_.style(label, "text-align", "center");
        if (!row.back.isDefault())
            dom_.style(label, "background", cssColour(row.back));
        if (!row.text.isDefault()) {
            dom_.style(label, "color", cssColour(row.text));
            // Its colour where the player asks for more contrast (the style
            // sheet's prefers-contrast).
            dom_.style(label, "--more-contrast", cssColour(kMoreContrast[l]));
        }
        dom_.text(label, row.caption);
        if (std::string_view(row.name) == kMessageLabelName)
            e_.message = label;
    }
    // The grid's lines are decoration: a screen reader is given none of them.
    for (const BarRow& bar : kBars) {
        const Dom::Element box = placed("div", e_.form, bar.name, pixelPlace(bar.place));
        dom_.attribute(box, "class", "bar");
        dom_.attribute(box, "aria-hidden", "true");
        paint(box, bar.colour);
    }
    buildBoard();
    buildPalette();
    const Dom::Element picture = placed("div", e_.form, kPictureName, pixelPlace(kPicturePlace));
    dom_.attribute(picture, "class", "picture");
    dom_.attribute(picture, "aria-hidden", "true");
    dom_.markup(picture, artworkSvg());
    buildControls();
    // What the desktop's narration says goes here, outside the form and
    // out of sight; assertive, as the desktop's announcements are.
    e_.news = dom_.make("div", Dom::kBody, "");
    dom_.attribute(e_.news, "id", "news");
    dom_.attribute(e_.news, "class", "news");
    dom_.attribute(e_.news, "aria-live", "assertive");
    dom_.attribute(e_.news, "aria-atomic", "true");
}

// The board as a grid of six rows. The rows and the grid are no boxes of
// the form: unplaced, the cells are placed against the form itself. The
// answers and the strips lie over the cells, taking the clicks that land on
// them as on the desktop; the cell's name tells its answer, so they are no
// part of what a screen reader is given.
void FormView::buildBoard()
{
    e_.board = dom_.make("div", e_.form, "");
    dom_.attribute(e_.board, "role", "grid");
    dom_.attribute(e_.board, "aria-label", "盤");
    Dom::Element row = 0;
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        if (i % game::kGridSize == 0) {
            row = dom_.make("div", e_.board, "");
            dom_.attribute(row, "role", "row");
        }
        const PixelRect place = pixelPlace(cellPlace(i));
        const Dom::Element cell = placed("div", row, indexed("Picture1", i), place);
        markSize(dom_, cell, place);
        dom_.attribute(cell, "class", "box cell");
        dom_.attribute(cell, "role", "gridcell");
        dom_.attribute(cell, "tabindex", i == boardStop_ ? "0" : "-1");
        e_.cells[static_cast<std::size_t>(i)] = cell;
    }
    const Dom::Element over = dom_.make("div", e_.form, "");
    dom_.attribute(over, "aria-hidden", "true");
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        const PixelRect cell = pixelPlace(cellPlace(i));
        const PixelRect place = pixelPlace(kAnswerPlace).translated(cell.left, cell.top);
        const Dom::Element answer = placed("div", over, indexed("Picture3", i), place);
        markSize(dom_, answer, place);
        dom_.attribute(answer, "class", "box answer");
        e_.answers[static_cast<std::size_t>(i)] = answer;
    }
    for (const StripRow& strip : kStrips) {
        const PixelRect cell = pixelPlace(cellPlace(strip.cell));
        const Dom::Element box =
            placed("div", over, strip.name, pixelPlace(strip.place).translated(cell.left, cell.top));
        dom_.attribute(box, "class", "box strip");
    }
}

// The six colours as a list with one of them selected; the selected-colour
// swatch beside it is a picture named by the colour it holds.
void FormView::buildPalette()
{
    const Dom::Element palette = dom_.make("div", e_.form, "");
    dom_.attribute(palette, "role", "listbox");
    dom_.attribute(palette, "aria-label", "パレット");
    dom_.attribute(palette, "aria-orientation", "horizontal");
    for (const SwatchRow& row : kSwatches) {
        const bool isSelected = row.index == game::kSelectedSwatch;
        const PixelRect place = pixelPlace(row.place);
        const Dom::Element box = placed("div", isSelected ? e_.form : palette, row.name, place);
        dom_.attribute(box, "class", "box swatch");
        markSize(dom_, box, place);
        if (isSelected) {
            dom_.attribute(box, "role", "img");
            e_.selected = box;
            continue;
        }
        const auto k = static_cast<game::PaletteIndex>(row.index);
        dom_.attribute(box, "role", "option");
        dom_.attribute(box, "tabindex", k == paletteStop_ ? "0" : "-1");
        dom_.attribute(box, "aria-label", model_.swatchSpokenName(k));
        paint(box, game::paletteColour(k));
        e_.swatches[static_cast<std::size_t>(k)] = box;
    }
}

// The text boxes and the buttons, in the Tab order: 問題番号, ▲, ▼,
// 問題セット, 解答を見る, お手つき回数, 時間.
void FormView::buildControls()
{
    const auto textBox = [this](TextBox box) {
        const TextBoxRow& row = kTextBoxes[static_cast<std::size_t>(box)];
        const Dom::Element input = placed("input", e_.form, row.name, pixelPlace(row.place));
        dom_.attribute(input, "class", "text");
        dom_.attribute(input, "type", "text");
        dom_.attribute(input, "autocomplete", "off");
        dom_.attribute(input, "spellcheck", "false");
        dom_.attribute(input, "aria-label", spokenName(row.name));
        // What the program writes in a box is told by the news where it is
        // news, as the window tells it; the box's own change would be told
        // besides (Orca 48 reads a focused entry's new text after Up or
        // Down, so a stepped number came twice), and the clock, rewriting
        // its box every second, would be read every second to a player
        // resting there (Orca 43 takes a change in the entry it was tabbed
        // into for text completed for the player). So no box's changes are
        // to be told: each is read when the focus comes to it, and
        // whenever the player asks.
        dom_.attribute(input, "aria-live", "off");
        dom_.style(input, "font-size", cssSize(row.font.points));
        if (row.font.bold)
            dom_.style(input, "font-weight", "bold");
        e_.texts[static_cast<std::size_t>(box)] = input;
    };
    const auto button = [this](Button which) {
        const ButtonRow& row = kButtons[static_cast<std::size_t>(which)];
        const Dom::Element element = placed("button", e_.form, row.name, pixelPlace(row.place));
        dom_.attribute(element, "class", "button");
        dom_.attribute(element, "type", "button");
        dom_.style(element, "font-size", cssSize(kButtonPoints));
        if (const char* name = spokenName(row.name))
            dom_.attribute(element, "aria-label", name);
        if (!row.background.isDefault())
            dom_.style(element, "background", cssColour(row.background));
        dom_.text(element, row.caption);
        e_.buttons[static_cast<std::size_t>(which)] = element;
    };
    textBox(TextBox::ProblemNumber);
    button(Button::StepUp);
    button(Button::StepDown);
    button(Button::SetProblem);
    button(Button::ToggleAnswers);
    textBox(TextBox::Misses);
    textBox(TextBox::Time);
}

void FormView::paint(Dom::Element box, game::Colour colour) { dom_.style(box, "background", cssColour(colour)); }

// The colour number written on a box (F2), in the ink that reads on it.
// Taken away, the box loses its ink too: the change of style has the
// browser paint the whole box again, where WebKit, repainting only the
// text that went, left a few pixels of the number's outline behind.
void FormView::mark(Dom::Element box, game::Colour colour, bool shown)
{
    const int key = shown && model_.marksShown() ? colourKey(colour) : 0;
    dom_.text(box, key ? std::to_string(key) : std::string());
    dom_.attribute(box, "data-ink", !key ? "" : darkInkOn(colour) ? "dark" : "light");
}

void FormView::apply(const Changes& changes)
{
    const game::PuzzleGame& game = model_.game();
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (changes.cells.test(at)) {
            paint(e_.cells[at], game.cellColour(i));
            mark(e_.cells[at], game.cellColour(i), true);
        } else if (changes.marks) {
            mark(e_.cells[at], game.cellColour(i), true);
        }
        if (changes.answers.test(at)) {
            paint(e_.answers[at], game.answerColour(i));
            dom_.shown(e_.answers[at], game.answerVisible(i));
        }
        if (changes.answers.test(at) || changes.marks)
            mark(e_.answers[at], game.answerColour(i), game.answerVisible(i));
        if (changes.renamed.test(at))
            dom_.attribute(e_.cells[at], "aria-label", model_.cellSpokenName(i));
    }
    if (changes.marks)
        for (game::PaletteIndex k = 0; k < game::kPaletteSize; ++k)
            mark(e_.swatches[static_cast<std::size_t>(k)], game::paletteColour(k), true);
    if (changes.selected || changes.marks) {
        paint(e_.selected, game.selectedColour());
        mark(e_.selected, game.selectedColour(), true);
        dom_.attribute(e_.selected, "aria-label", model_.swatchSpokenName(game::kSelectedSwatch));
        const int chosen = colourKey(game.selectedColour()) - 1;
        for (int k = 0; k < game::kPaletteSize; ++k)
            dom_.attribute(e_.swatches[static_cast<std::size_t>(k)], "aria-selected", k == chosen ? "true" : "false");
    }
    for (int box = 0; box < kTextBoxCount; ++box)
        if (changes.texts[static_cast<std::size_t>(box)])
            dom_.text(e_.texts[static_cast<std::size_t>(box)], model_.text(static_cast<TextBox>(box)));
    if (changes.message)
        dom_.text(e_.message, model_.message());
}

void FormView::moveBoardStop(int index)
{
    dom_.attribute(e_.cells[static_cast<std::size_t>(boardStop_)], "tabindex", "-1");
    boardStop_ = index;
    dom_.attribute(e_.cells[static_cast<std::size_t>(boardStop_)], "tabindex", "0");
}

void FormView::movePaletteStop(int index)
{
    dom_.attribute(e_.swatches[static_cast<std::size_t>(paletteStop_)], "tabindex", "-1");
    paletteStop_ = index;
    dom_.attribute(e_.swatches[static_cast<std::size_t>(paletteStop_)], "tabindex", "0");
}

// A box of a phone's band is zoomed to the band's scale, which scales its
// text, its lines and its place alike; its place is given in its own
// zoomed pixels. Nothing is touched on a page that stays as laid out.
void FormView::arrange(const Arrangement& arrangement)
{
    if (!arrangement.phone && !phone_)
        return;
    phone_ = arrangement.phone;
    for (const auto& [element, where] : boxes_) {
        if (element == e_.form) {
            const PixelRect client = pixelPlace(kFormPlace);
            dom_.style(element, "width", phone_ ? decimal(arrangement.width) + "px" : px(client.width));
            dom_.style(element, "height", phone_ ? decimal(arrangement.height) + "px" : px(client.height));
        } else if (!phone_) {
            dom_.style(element, "zoom", "");
            dom_.place(element, where.left, where.top, where.width, where.height);
        } else {
            const Arrangement::Band& band = arrangement.bands[static_cast<std::size_t>(arrangement.bandOf(where))];
            dom_.style(element, "zoom", decimal(band.scale));
            dom_.style(element, "left", decimal(band.left / band.scale + where.left - band.from.left) + "px");
            dom_.style(element, "top", decimal(band.top / band.scale + where.top - band.from.top) + "px");
        }
    }
}

} // namespace web
