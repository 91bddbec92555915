/*
 * Steps a cursor over cells numbered row by row, leaving it where it was when a step would leave
 * the block.
 */
#include "Keys.h"

namespace form {

KeyCommand Cursor::arrow(Key key)
{
    const int column = current_ % columns_;
    int to = -1;
    switch (key) {
    case Key::Left:
        to = column > 0 ? current_ - 1 : -1;
        break;
    case Key::Right:
        to = column < columns_ - 1 && current_ + 1 < count_ ? current_ + 1 : -1;
        break;
    case Key::Up:
        to = current_ >= columns_ ? current_ - columns_ : -1;
        break;
    case Key::Down:
        // With 6 cells in 4 columns, 1 goes down to 5, while 2 stays.
        to = current_ + columns_ < count_ ? current_ + columns_ : -1;
        break;
    default:
        return {};
    }
    if (to < 0)
        return {KeyCommand::Kind::Stay, current_};
    current_ = to;
    return {KeyCommand::Kind::Move, current_};
}

} // namespace form
