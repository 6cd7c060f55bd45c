/*
 * Asks in a modal dialog what to print: the chosen child's page, the class, or the class followed
 * by every child. Each radio button's id in a QButtonGroup is its PaperContent value, so the
 * checked id casts straight back to the choice. Cancel or closing the dialog gives nullopt.
 */
#include "report_window/paper_choice_dialog.h"

#include "report/shown_name.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace report {

namespace {

// lupdate files a tr() of a function outside any class under its namespace.
QString tr(const char* text) {
    return QCoreApplication::translate("report", text);
}

} // namespace

std::optional<PaperContent> choosePaperContent(QWidget* parent, const QString& title,
                                               const QString& childName) {
    // The dialog lives on the stack; the widgets added to its layout are reparented to it and go
    // when it returns.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("paperChoiceDialog"));
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* question = new QLabel(tr("What goes on paper?"));
    question->setTextFormat(Qt::PlainText);
    layout->addWidget(question);

    auto* choices = new QButtonGroup(&dialog);
    const auto addChoice = [&](PaperContent content, const QString& text, const char* name) {
        auto* button = new QRadioButton(text);
        button->setObjectName(QLatin1String(name));
        // The id is the PaperContent value, which checkedId gives back once the dialog is
        // accepted.
        choices->addButton(button, static_cast<int>(content));
        layout->addWidget(button);
        return button;
    };
    // A button's text is plain, but its & marks the key: a name's own & is doubled.
    QString name = shownName(childName);
    // A name such as "A&B" becomes "A&&B", which shows as A&B instead of making B the button's
    // key.
    name.replace(u'&', QStringLiteral("&&"));
    // The child's page starts checked, so Ok always has a choice and checkedId never returns -1.
    addChoice(PaperContent::ChosenChild, tr("The page of %1 only, for their &parents").arg(name),
              "paperChosenChild")
        ->setChecked(true);
    addChoice(PaperContent::Class, tr("The &class: its grids and the table of the children"),
              "paperClass");
    addChoice(PaperContent::ClassAndEveryChild, tr("The class, then a page for &every child"),
              "paperEveryChild");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // exec blocks until Ok, Cancel or closing the window ends the dialog.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return static_cast<PaperContent>(choices->checkedId());
}

} // namespace report
