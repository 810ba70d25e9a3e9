// The controls and menus of Form1, placed as the form lays them out.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "common/fonts.h"
#include "common/twips.h"
#include "count_box.h"
#include "fixed_window.h"
#include "main_window.h"
#include "manual_window.h"
#include "menu_items.h"
#include "names_window.h"
#include "result_box.h"
#include "truth_table_view.h"
#include "up_down.h"

namespace bulex::ui {
namespace {

constexpr int kClientWidthTwips = 7095;  // the outer width of 7200 twips less the border
constexpr int kClientHeightTwips = 7815;

}  // namespace

void MainWindow::BuildControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(Twips(kClientWidthTwips), Twips(kClientHeightTwips));
    setCentralWidget(client);

    lblHelp_ =
        Place(new QLabel(tr("Программа минимизации переключательных функций по методу Квайна. "
                            "Выберите количество аргументов, тип их представления, введите в "
                            "списке значения функции на определенных наборах и нажмите кнопку "
                            "\"Минимизировать\"."),
                         client),
              TwipsRect(120, 0, 6855, 615));
    lblHelp_->setTextFormat(Qt::PlainText);
    lblHelp_->setWordWrap(true);
    lblHelp_->setAlignment(Qt::AlignCenter);

    txtNumber_ = Place(new CountBox(client), TwipsRect(120, 840, 495, 360));
    txtNumber_->setFont(SansSerif(9.75, true));
    UpDown1_ = Place(new UpDown(1, 8, client), TwipsRect(600, 840, 195, 375));
    connect(UpDown1_, &UpDown::valueChanged, this, &MainWindow::CountChanged);
    connect(txtNumber_, &CountBox::countTyped, UpDown1_, &UpDown::SetValue);

    Frame1_ = Place(new QGroupBox(tr("Тип представления аргументов"), client),
                    TwipsRect(960, 720, 4095, 615));
    // Inside the frame, below its caption, whatever height the style gives the caption.
    const QRect inside = Frame1_->contentsRect();
    const int optionTop = std::max(Twips(240), inside.top());
    const int optionHeight = std::min(Twips(255), inside.bottom() + 1 - optionTop);
    const auto optionPlace = [&](int leftTwips, int widthTwips) {
        return QRect(Twips(leftTwips), optionTop, Twips(widthTwips), optionHeight);
    };
    Option1_ = Place(new QRadioButton("X1, X2, X3, ...", Frame1_), optionPlace(240, 1335));
    Option2_ = Place(new QRadioButton("a, b, c, ...", Frame1_), optionPlace(1680, 975));
    Option3_ = Place(new QRadioButton(tr("другой..."), Frame1_), optionPlace(2880, 975));
    Option1_->setChecked(true);
    // Only a click by the user acts; selecting an option from code does not.
    connect(Option1_, &QRadioButton::clicked, this, &MainWindow::SetNumberedNames);
    connect(Option2_, &QRadioButton::clicked, this, &MainWindow::SetLetterNames);
    connect(Option3_, &QRadioButton::clicked, this, [this] { ShowModal(Names()); });

    // The captions of the narrow controls break where the box ends, as they wrap there.
    checkOtrits_ = Place(new QCheckBox(tr("Минимизировать\nотрицание функции"), client),
                         TwipsRect(5160, 840, 1815, 375));

    Grid1_ = Place(new TruthTableView(client), TwipsRect(120, 1440, 5175, 4335));
    Grid1_->setModel(document_.ModelToShow());
    Grid1_->SizeCells();
    connect(Grid1_, &TruthTableView::characterTyped, this, &MainWindow::ValueKey);

    cmdMinimize_ =
        Place(new QPushButton(tr("&Минимизировать"), client), TwipsRect(5400, 1440, 1575, 375));
    cmdProcess_ = Place(new QPushButton(tr("Показать п&роцесс\nвычислений..."), client),
                        TwipsRect(5400, 1920, 1575, 495));
    cmdOptions_ =
        Place(new QPushButton(tr("&Настройки..."), client), TwipsRect(5400, 2520, 1575, 375));
    cmdExit_ = Place(new QPushButton(tr("&Выход"), client), TwipsRect(5400, 3000, 1575, 375));
    PBar1_ = Place(new QProgressBar(client), TwipsRect(5400, 4080, 1575, 255));
    PBar1_->setTextVisible(false);
    PBar1_->hide();
    cmdClean_ = Place(new QPushButton(tr("О&чистить поле\nрезультатов"), client),
                      TwipsRect(5400, 5280, 1575, 495));
    connect(cmdMinimize_, &QPushButton::clicked, this, &MainWindow::Minimize);
    connect(cmdProcess_, &QPushButton::clicked, this, &MainWindow::ShowProcess);
    connect(cmdOptions_, &QPushButton::clicked, this, &MainWindow::ShowOptions);
    connect(cmdExit_, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdClean_, &QPushButton::clicked, this, &MainWindow::CleanResult);

    txtResult_ = Place(new QPlainTextEdit(client), TwipsRect(120, 5880, 6855, 1815));
    SetUpResultBox(txtResult_);
    txtResult_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResult_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    lblBar_ = new QLabel("Label1", client);
    lblBar_->setTextFormat(Qt::PlainText);
    lblBar_->hide();
    cmdChange_ = new QPushButton(tr("&Применить"), client);
    cmdChange_->setEnabled(false);
    cmdChange_->hide();
    connect(cmdChange_, &QPushButton::clicked, this, &MainWindow::TruthTableRebuild);
    Combo1_ = new QComboBox(client);
    Combo1_->setFont(CourierNew(8.25, true));
    Combo1_->setEnabled(false);
    Combo1_->hide();
}

void MainWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&Файл"));
    file->setObjectName("mnuFile");
    AddMenuItems(
        file, this,
        {{"mnuOpen", QT_TR_NOOP("&Открыть..."), "Ctrl+O", &MainWindow::Open},
         {"mnuSave", QT_TR_NOOP("&Сохранить..."), "Ctrl+S", &MainWindow::Save},
         {"mnuImportPla", QT_TR_NOOP("Импорт PLA..."), "", &MainWindow::ImportPla},
         {"mnuExportPla", QT_TR_NOOP("Экспорт PLA..."), "", &MainWindow::ExportPla},
         {"mnuExport", QT_TR_NOOP("&Экспорт процесса..."), "", &MainWindow::ExportProcess}});
    QAction* exit = file->addAction(tr("&Выход"));
    exit->setObjectName("mnuExit");
    exit->setShortcut(QKeySequence("Ctrl+Q"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* service = menuBar()->addMenu(tr("&Сервис"));
    service->setObjectName("mnuService");
    AddMenuItems(
        service, this,
        {{"mnuMin", QT_TR_NOOP("&Минимизировать"), "Ctrl+M", &MainWindow::Minimize},
         {"mnuProcess", QT_TR_NOOP("Показать п&роцесс вычислений..."), "F2",
          &MainWindow::ShowProcess},
         {"mnuKarnaugh", QT_TR_NOOP("&Карта Карно..."), "F5", &MainWindow::ShowKarnaugh},
         {"mnuCircuit", QT_TR_NOOP("&Схема..."), "F8", &MainWindow::ShowCircuit},
         {"mnuSystem", QT_TR_NOOP("Система &функций..."), "F9", &MainWindow::ShowSystem},
         {"mnuClean", QT_TR_NOOP("О&чистить поле результатов"), "F3", &MainWindow::CleanResult},
         {"mnuOptions", QT_TR_NOOP("&Настройки..."), "F4", &MainWindow::ShowOptions}});
    QMenu* fill = service->addMenu(tr("&Заполнить значения функции"));
    fill->setObjectName("mnuZap");
    // Ctrl+Z, Ctrl+X and Ctrl+C fill the values here; there is no undo or cut, and Ctrl+C
    // copies only where text is selected (KeyPreview).
    AddMenuItems(
        fill, this,
        {{"mnuNol", QT_TR_NOOP("Все &нули"), "Ctrl+Z", &MainWindow::FillZeros},
         {"mnuOdin", QT_TR_NOOP("Все &единицы"), "Ctrl+X", &MainWindow::FillOnes},
         {"mnuRandom", QT_TR_NOOP("&Случайные числа"), "Ctrl+C", &MainWindow::FillRandom}});
    service->addSeparator();
    AddMenuItems(service, this,
                 {{"mnuFormula", QT_TR_NOOP("&Ввести формулу..."), "F6", &MainWindow::ShowFormula},
                  {"mnuCheck", QT_TR_NOOP("&Проверить ответ..."), "F7", &MainWindow::ShowCheck}});

    QMenu* question = menuBar()->addMenu(tr("Справ&ка"));
    question->setObjectName("mnuQuestion");
    AddMenuItems(question, this,
                 {{"mnuHelp", QT_TR_NOOP("&Помощь..."), "F1", &MainWindow::ShowHelp},
                  {"mnuAbout", QT_TR_NOOP("&О программе..."), "F11", &MainWindow::ShowAbout}});
    // Between the short help and the about window.
    QAction* manual = new QAction(ManualWindow::MenuCaption(), question);
    manual->setObjectName("mnuManual");
    manual->setShortcut(QKeySequence("F12"));
    connect(manual, &QAction::triggered, this, &MainWindow::ShowManual);
    question->insertAction(Action("mnuAbout"), manual);

    setFixedSize(sizeHint());
}

}  // namespace bulex::ui
