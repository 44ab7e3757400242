#pragma once

#include "gui/pellory/plain_text_area.h"

namespace pellory {

// A plain-text editor with the line numbers in a gutter on its left.
class TLineNumberEdit : public TPlainTextArea {
    Q_OBJECT
public:
    // `digits`: how many digits the gutter is made wide for.
    TLineNumberEdit(int digits, QWidget* parent);

    int GutterWidth() const;
    QWidget* Gutter() const { return gutter_; }
    void PaintGutter(QPaintEvent* event);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateGutter(const QRect& rect, int dy);

    int digits_;
    QWidget* gutter_;
};

} // namespace pellory
