#pragma once

#include "Dom.h"

#include "FormLayout.h"
#include "FormModel.h"
#include "PhoneLayout.h"
#include "Twips.h"

#include <array>
#include <utility>
#include <vector>

namespace web {

// The form as elements of a page: one element per control, made from the
// layout tables and placed in CSS pixels (the desktop's pixels at 96 dpi),
// and kept up to date from the form layer's changes. The board and the
// palette are one focus stop each with a roving tabindex; their cursor is
// the focus itself, drawn by the style sheet only while a box has it.
class FormView {
public:
    FormView(Dom& dom, const form::FormModel& model);

    // Brings the elements up to what the model shows, touching only what
    // `changes` marks. Its news is the caller's to announce.
    void apply(const form::Changes& changes);
    // The board's or the palette's Tab stop moves to box `index`.
    void moveBoardStop(int index);
    void movePaletteStop(int index);
    // Every box drawn where `arrangement` puts it: each band of a phone's
    // layout zoomed to its scale, or the form as laid out.
    void arrange(const form::Arrangement& arrangement);

    // The elements, indexed like the control arrays.
    struct Elements {
        Dom::Element form = 0;
        Dom::Element board = 0;
        std::array<Dom::Element, game::kCellCount> cells{};
        std::array<Dom::Element, game::kCellCount> answers{};
        std::array<Dom::Element, game::kPaletteSize> swatches{};
        Dom::Element selected = 0;
        std::array<Dom::Element, form::kTextBoxCount> texts{};
        std::array<Dom::Element, form::kButtonCount> buttons{};
        std::array<Dom::Element, form::kLabels.size()> labels{};
        Dom::Element message = 0;
        Dom::Element news = 0;
    };
    const Elements& elements() const { return e_; }

private:
    void build();
    void buildBoard();
    void buildPalette();
    void buildControls();
    Dom::Element placed(const char* tag, Dom::Element parent, const std::string& name, form::PixelRect where);
    void paint(Dom::Element box, game::Colour colour);
    void mark(Dom::Element box, game::Colour colour, bool shown);

    Dom& dom_;
    const form::FormModel& model_;
    Elements e_;
    int boardStop_ = 0;
    int paletteStop_ = 0;
    // Every placed box with its place in the form, for arrange().
    std::vector<std::pair<Dom::Element, form::PixelRect>> boxes_;
    bool phone_ = false;
};

} // namespace web
