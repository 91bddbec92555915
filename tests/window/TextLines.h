#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>

// A text wrapped at word breaks in `width` pixels, the way a word-wrapping
// label wraps its caption.
inline std::unique_ptr<QTextLayout> wrapped(const QString& text, const QFont& font, qreal width)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}
