#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

#include <string_view>

namespace gui {

// The model's UTF-8 text as a QString.
QString Q(std::string_view text);
// A name the model keeps as its file's bytes (it also names a folder) as the text those bytes
// read as: UTF-8 when they are, else Windows-1252.
QString QName(std::string_view bytes);

// `widget` with its object name, so that a control is made and named in one expression.
template <class T> T* Named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QLabel* Label(const QString& name, const QString& text, QWidget* parent);
QPushButton* Button(const QString& name, const QString& text, QWidget* parent);

} // namespace gui
