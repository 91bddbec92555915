#pragma once

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QString>

// A label's text drawn by Qt the way the label draws it: wrapped at word
// breaks in the width of the label's contents, in its font and alignment,
// but on a white sheet with room on every side and without clipping, so a
// line too long or a line too many shows as ink outside the label's box.
// Tests judge the lines by Qt's own layout of them and by this ink, not by
// any rule of the window's code.
class DrawnText {
public:
    DrawnText(const QLabel& label, const QString& text)
        : box_(kMargin, kMargin, label.contentsRect().width(), label.contentsRect().height())
        , sheet_(box_.width() + 2 * kMargin, 4 * box_.height() + 2 * kMargin, QImage::Format_RGB32)
        , lineSpacing_(QFontMetricsF(label.font()).lineSpacing())
    {
        sheet_.fill(Qt::white);
        QPainter painter(&sheet_);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        const int flags = static_cast<int>(label.alignment()) | Qt::TextWordWrap | Qt::TextDontClip;
        painter.drawText(QRect(box_.topLeft(), QSize(box_.width(), sheet_.height())), flags, text, &laidOut_);
    }

    // Where the label's contents stand on the sheet.
    QRect box() const { return box_; }

    // The bounding box of all the ink; empty for a blank text.
    QRect ink() const
    {
        QRect found;
        for (int y = 0; y < sheet_.height(); ++y)
            for (int x = 0; x < sheet_.width(); ++x)
                if (inked(x, y))
                    found |= QRect(x, y, 1, 1);
        return found;
    }

    // How many lines Qt laid the text out in: the height of its layout in
    // lines of the font (glyphs may touch from one line to the next, so the
    // ink alone cannot tell them apart).
    int lineCount() const { return qRound(laidOut_.height() / lineSpacing_); }

    // Line n as drawn, the whole width of the sheet.
    QImage line(int n) const
    {
        const int top = box_.top() + qRound(n * lineSpacing_);
        const int bottom = box_.top() + qRound((n + 1) * lineSpacing_);
        return sheet_.copy(0, top, sheet_.width(), bottom - top);
    }

private:
    static constexpr int kMargin = 40;

    bool inked(int x, int y) const { return sheet_.pixel(x, y) != qRgb(255, 255, 255); }

    QRect box_;
    QImage sheet_;
    qreal lineSpacing_;
    QRect laidOut_;
};
