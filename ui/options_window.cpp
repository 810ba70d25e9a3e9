#include "options_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/twips.h"
#include "fixed_window.h"

namespace bulex::ui {
namespace {

// The language's frame and the space above it.
constexpr int kLanguageFrameTwips = 1080;

}  // namespace

OptionsWindow::OptionsWindow(QWidget* parent)
    : QDialog(parent),
      frameSkl_(new QGroupBox(tr("Вывод результатов склеивания"), this)),
      Option1_(new QRadioButton(tr("Сокращенный"), frameSkl_)),
      Option2_(new QRadioButton(tr("Полный"), frameSkl_)),
      Label1_(new QLabel(
          tr("При выборе опции \"полный\" в форме \"процесс вычислений\" отображаются все термы "
             "N-ых рангов, полученные при склеивании. В случае \"сокращенного\" вывода "
             "результатов одинаковые термы N-го ранга удаляются, остается только один. При таком "
             "выборе склеивание происходит значительно быстрее."),
          frameSkl_)),
      chkCnf_(new QCheckBox(tr("Выводить также минимальные КНФ"), this)),
      cmdClose_(new QPushButton(tr("&OK"), this)) {
    // Taller by the row of the conjunctive forms' check box, between the frame and "&OK", and
    // by the language's frame below it.
    MakeFixedWindow(this, tr("Настройки"), 4935, 3120 + kLanguageFrameTwips, false,
                    WindowKind::Dialog);
    frameSkl_->setGeometry(TwipsRect(120, 120, 4695, 1935));
    Option1_->setGeometry(TwipsRect(120, 240, 1455, 375));
    Option2_->setGeometry(TwipsRect(1680, 240, 975, 375));
    Label1_->setGeometry(TwipsRect(120, 600, 4455, 1215));
    Label1_->setTextFormat(Qt::PlainText);
    Label1_->setWordWrap(true);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chkCnf_->setGeometry(TwipsRect(240, 2160, 4575, 375));
    BuildLanguageGroup();
    cmdClose_->setGeometry(TwipsRect(1560, 2640 + kLanguageFrameTwips, 1695, 375));
    Option1_->setChecked(true);

    connect(Option1_, &QRadioButton::clicked, this, [this] { mode_ = GluingOutputMode::Short; });
    connect(Option2_, &QRadioButton::clicked, this, [this] { mode_ = GluingOutputMode::Full; });
    cmdClose_->setDefault(true);
    connect(cmdClose_, &QPushButton::clicked, this, &OptionsWindow::Accept);
}

void OptionsWindow::BuildLanguageGroup() {
    frameLanguage_ = Place(new QGroupBox(tr("Язык"), this), TwipsRect(120, 2520, 4695, 975));
    optSystemLanguage_ = Place(new QRadioButton(tr("как в системе"), frameLanguage_),
                               TwipsRect(120, 240, 1815, 375));
    optRussian_ =
        Place(new QRadioButton(tr("Русский"), frameLanguage_), TwipsRect(2040, 240, 1215, 375));
    optEnglish_ = Place(new QRadioButton(QStringLiteral("English"), frameLanguage_),
                        TwipsRect(3360, 240, 1215, 375));
    lblLanguageNote_ = Place(new QLabel(tr("Язык сменится при следующем запуске."), frameLanguage_),
                             TwipsRect(120, 630, 4455, 255));
    lblLanguageNote_->setTextFormat(Qt::PlainText);
    optSystemLanguage_->setChecked(true);
}

QRadioButton* OptionsWindow::LanguageButton(LanguageChoice choice) const {
    switch (choice) {
        case LanguageChoice::Russian:
            return optRussian_;
        case LanguageChoice::English:
            return optEnglish_;
        case LanguageChoice::System:
            break;
    }
    return optSystemLanguage_;
}

void OptionsWindow::SetLanguageChoice(LanguageChoice choice) {
    savedLanguage_ = choice;
    LanguageButton(choice)->setChecked(true);
}

LanguageChoice OptionsWindow::ShownLanguageChoice() const {
    for (const LanguageChoice choice : {LanguageChoice::Russian, LanguageChoice::English})
        if (LanguageButton(choice)->isChecked())
            return choice;
    return LanguageChoice::System;
}

void OptionsWindow::Accept() {
    savedLanguage_ = ShownLanguageChoice();
    emit languageChosen(savedLanguage_);
    Dismiss();
}

void OptionsWindow::Dismiss() {
    hide();
    emit dismissed();
}

void OptionsWindow::Restore(const Choices& choices) {
    mode_ = choices.mode;
    (mode_ == GluingOutputMode::Full ? Option2_ : Option1_)->setChecked(true);
    chkCnf_->setChecked(choices.conjunctiveForms);
    LanguageButton(savedLanguage_)->setChecked(true);
}

void OptionsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    shownWith_ = Current();
    // A language left chosen without "&OK" (the title bar's close) was not kept.
    LanguageButton(savedLanguage_)->setChecked(true);
}

// QDialog calls this on Escape. Opened with Short and then switched to Full, the window goes back
// to Short before it hides and reports.
void OptionsWindow::reject() {
    Restore(shownWith_);
    Dismiss();
}

bool OptionsWindow::ConjunctiveForms() const {
    return chkCnf_->isChecked();
}

// QDialog's own handler would call reject() and so undo the choices. Accepting the event here
// hides the window and keeps them.
void OptionsWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit dismissed();
}

}  // namespace bulex::ui
