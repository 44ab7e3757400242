/*
 * Lays out one row of buttons and clickable labels and turns clicks into signals, leaving the work
 * to whoever is connected. The buttons forward their own clicked signal, while the labels, which
 * have none, are watched through eventFilter. The owner calls SetProjectName when the project
 * changes and ShowListTools when the tab does.
 */
#include "gui/pellory/projects_bottom_bar.h"

#include "core/pellory/projects.h"
#include "gui/pellory/pictures.h"
#include "gui/pellory/project_tab_parts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace pellory {

// Arrange places widgets that the three builders make, so it runs after them, and SetProjectName
// needs Folder_Label.
TProjectsBottomBar::TProjectsBottomBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BottomBar"));
    BuildProjectCommands();
    BuildFolderLinks();
    BuildListTools();
    Arrange();
    SetProjectName(QString());
}

void TProjectsBottomBar::BuildProjectCommands() {
    btnEdit = new QPushButton(QStringLiteral("Edit"), this);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    SpeedButton5 = new QPushButton(QStringLiteral("Delete"), this);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    // Connected signal to signal: the bar has no slot of its own for its buttons.
    connect(btnEdit, &QPushButton::clicked, this, &TProjectsBottomBar::EditClicked);
    connect(SpeedButton5, &QPushButton::clicked, this, &TProjectsBottomBar::DeleteClicked);
}

void TProjectsBottomBar::BuildFolderLinks() {
    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(Picture(QStringLiteral("folder-open"), 20));
    Image3->setToolTip(QStringLiteral("Open Data Folder"));
    Image3->setCursor(Qt::PointingHandCursor);
    Folder_Label = LinkLabel(QStringLiteral("Folder_Label"), QString(), this);
    Data_label = LinkLabel(QStringLiteral("Data_label"), QStringLiteral("Data Files"), this);
    // Without this filter a click on these labels would go unnoticed. Clear_Label gets the same
    // filter where it is built.
    for (QLabel* label : {Image3, Folder_Label, Data_label})
        label->installEventFilter(this);
}

void TProjectsBottomBar::BuildListTools() {
    Clear_Label = LinkLabel(QStringLiteral("Clear_Label"), QStringLiteral("Clear Text"), this);
    Clear_Label->installEventFilter(this);
    print_button = new QToolButton(this);
    print_button->setObjectName(QStringLiteral("print_button"));
    print_button->setText(QStringLiteral("Print"));
    print_button->setIcon(PictureIcon(QStringLiteral("printer")));
    print_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    print_button->setAutoRaise(true);
    connect(print_button, &QToolButton::clicked, this, &TProjectsBottomBar::PrintClicked);
    save_pdf_button = new QToolButton(this);
    save_pdf_button->setObjectName(QStringLiteral("save_pdf_button"));
    save_pdf_button->setText(QStringLiteral("Save as PDF\u2026"));
    save_pdf_button->setIcon(PictureIcon(QStringLiteral("pdf")));
    save_pdf_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    save_pdf_button->setAutoRaise(true);
    connect(save_pdf_button, &QToolButton::clicked, this, &TProjectsBottomBar::SavePdfClicked);
}

void TProjectsBottomBar::Arrange() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(btnEdit);
    layout->addWidget(SpeedButton5);
    layout->addSpacing(16);
    layout->addWidget(Image3);
    layout->addWidget(Folder_Label);
    // The stretch takes up the spare width, keeping the project commands at the left and the rest
    // at the right.
    layout->addStretch(1);
    layout->addWidget(Clear_Label);
    layout->addSpacing(12);
    layout->addWidget(Data_label);
    layout->addSpacing(12);
    layout->addWidget(print_button);
    layout->addWidget(save_pdf_button);
}

// The caption comes from DocumentsCaption for the empty name too, which is what the constructor
// passes before a project is chosen.
void TProjectsBottomBar::SetProjectName(const QString& name) {
    Folder_Label->setText(QString::fromStdString(DocumentsCaption(name.toStdString())));
}

// A hidden widget gives up its place in the layout, so Data_label moves to the right when these
// three go. It stays visible itself, as do the project commands.
void TProjectsBottomBar::ShowListTools(bool shown) {
    Clear_Label->setVisible(shown);
    print_button->setVisible(shown);
    save_pdf_button->setVisible(shown);
}

// Acts on the release and not on the press, so one click gives one signal. The picture and the
// folder link share a signal. The event is passed on, and the label still gets it.
bool TProjectsBottomBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Image3 || watched == Folder_Label)
            emit DocumentsFolderClicked();
        else if (watched == Data_label)
            emit DataFilesClicked();
        else if (watched == Clear_Label)
            emit ClearTextClicked();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pellory
