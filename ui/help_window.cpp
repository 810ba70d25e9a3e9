#include "help_window.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "common/fonts.h"
#include "common/twips.h"
#include "fixed_window.h"

namespace bulex::ui {

QString HelpText() {
    // One paragraph a line, each translated whole.
    static constexpr const char* kParagraphs[] = {
        QT_TRANSLATE_NOOP("HelpWindow",
                          "Булекс 1.1 - программа минимизации переключательных функций."),
        QT_TRANSLATE_NOOP(
            "HelpWindow",
            "Вот минимальный набор дествий, которые нужно выполнить для получения результата при "
            "работе с программой:"),
        QT_TRANSLATE_NOOP(
            "HelpWindow",
            "1) Выберите количество аргументов с помощью прокрутки значений в соответствующем "
            "текстовом поле. Выберите тип представления аргументов, который вам более удобен."),
        QT_TRANSLATE_NOOP(
            "HelpWindow",
            "2) Введите значения функции на определенных наборах. Для этого нужно щелкнуть мышью "
            "на ячейке таблицы с значением функции, и ввести значение с помощью клавиш '1', '0' "
            "или '-'. Нажимая клавишу 'Пробел' вы будуте последовательно переходить от одного "
            "значения к другому."),
        QT_TRANSLATE_NOOP("HelpWindow",
                          "3) Получите искомую МДНФ, щелкнув на кнопке 'Минимизировать'."),
        QT_TRANSLATE_NOOP(
            "HelpWindow",
            "4) Вы можете ознакомиться с тем, как проходила минимизация функции, с помощью кнопки "
            "'Показать процесс вычислений'."),
        QT_TRANSLATE_NOOP(
            "HelpWindow",
            "5) Чтобы сохранить функцию(ее значения на всех наборах) и результаты минимизации, а "
            "потом загрузить значения функции опять в программу, нужно воспользоваться пунктами "
            "меню 'Сохранить' и 'Открыть'."),
        QT_TRANSLATE_NOOP(
            "HelpWindow",
            "Внимание! Не изменяйте первую строчку в сохраненных файлах! Иначе при их загрузке "
            "произойдет ошибка."),
    };
    QStringList paragraphs;
    for (const char* paragraph : kParagraphs)
        paragraphs.append(QCoreApplication::translate("HelpWindow", paragraph));
    return paragraphs.join("\r\n");
}

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent),
      txtHelp_(new QPlainTextEdit(this)),
      Command1_(new QPushButton(tr("&ОК"), this)) {
    MakeFixedWindow(this, tr("Помощь"), 5925, 5040, false, WindowKind::Dialog);
    txtHelp_->setGeometry(TwipsRect(120, 120, 5655, 4335));
    txtHelp_->setReadOnly(true);
    txtHelp_->setFont(SansSerif(9.75, false));
    txtHelp_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp_->setPlainText(HelpText());
    Command1_->setGeometry(TwipsRect(2040, 4560, 1815, 375));
    Command1_->setDefault(true);
    connect(Command1_, &QPushButton::clicked, this, &QWidget::hide);
}

}  // namespace bulex::ui
