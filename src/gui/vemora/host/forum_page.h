#pragma once

#include <QWidget>

class QLabel;

namespace vemora {

// The forum page (`Forum`): the embedded browser `wb`, made when the forum is first shown.
// Where the build has no web engine, the page names the address and offers "Open in Browser".
class TForumPage : public QWidget {
    Q_OBJECT
public:
    explicit TForumPage(QWidget* parent = nullptr);

    // Goes to the forum's address.
    void ShowForum();
    void Back();
    void Forward();

signals:
    void OpenInBrowserClicked();

private:
    void ShowFailure(const QString& text);

    QWidget* wb = nullptr;
    QLabel* failure_ = nullptr;
};

} // namespace vemora
