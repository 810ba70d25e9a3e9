#include "cancel_window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "common/fonts.h"
#include "common/twips.h"
#include "status_count.h"

namespace bulex::cancel {
namespace {

// A red stop sign, drawn here so the program needs no resource file.
QIcon StopIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(2, 2, 28, 28);
    painter.fillRect(9, 14, 14, 4, Qt::white);
    return QIcon(pixmap);
}

constexpr int kWidthTwips = 3180;

}  // namespace

int CaptionFitWidth(const QString& caption) {
    // A title bar writes its caption in bold beside the window's icon and buttons: window
    // managers may show three buttons whatever a fixed window asks for, each about a title
    // bar's height square, and a title font larger than the program's; all that takes about
    // ten times the caption's height beside the caption.
    QFont title = QGuiApplication::font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    return metrics.horizontalAdvance(caption) + 10 * metrics.height();
}

QString CountText(const std::string& count) {
    return CancelWindow::tr(
               "В ядро функции не входит %1 импликант. Рекомендуемое максимальное количество - 17.")
        .arg(QString::fromStdString(ShownCount(count)));
}

CancelWindow::CancelWindow(StatusFile statusFile, std::function<bool()> mainProgramRuns,
                           int mainProgramCheckMs, QWidget* parent)
    : QWidget(parent),
      statusFile_(std::move(statusFile)),
      mainProgramRuns_(std::move(mainProgramRuns)) {
    // Fixed single border, close button only, above every window that is not itself on top.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("Идет минимизация..."));
    setWindowIcon(StopIcon());
    setFont(WindowFont());
    // As wide as the caption needs, the controls centred in any width added.
    const int width = std::max(Twips(kWidthTwips), CaptionFitWidth(windowTitle()));
    setFixedSize(width, Twips(2040));
    const QPoint shift((width - Twips(kWidthTwips)) / 2, 0);

    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(TwipsRect(240, 120, 2535, 615).translated(shift));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    Label2->setText(CountText(StatusCount(statusFile_.ReadStatusLine().value_or(""))));

    Label3 = new QLabel(
        tr("Если процесс минимизации слишком длителен, остановите его, нажав на эту кнопку:"),
        this);
    Label3->setObjectName("Label3");
    Label3->setGeometry(TwipsRect(120, 840, 2895, 615).translated(shift));
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setWordWrap(true);

    Command1 = new QPushButton(tr("Остановить"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(TwipsRect(720, 1560, 1695, 375).translated(shift));
    connect(Command1, &QPushButton::clicked, this, &CancelWindow::requestStop);

    Timer1 = new QTimer(this);
    Timer1->setInterval(kStatusPollMs);
    connect(Timer1, &QTimer::timeout, this, &CancelWindow::pollStatus);
    Timer1->start();

    Timer2 = new QTimer(this);
    Timer2->setInterval(mainProgramCheckMs);
    connect(Timer2, &QTimer::timeout, this, &CancelWindow::checkMainProgram);
    Timer2->start();
}

void CancelWindow::pollStatus() {
    if (statusFile_.ReadStatusLine() == "finished")
        emit endRequested();
}

void CancelWindow::checkMainProgram() {
    if (!mainProgramRuns_())
        emit endRequested();
}

void CancelWindow::requestStop() {
    if (!statusFile_.WriteStatusLine(StatusFile::kStopLine)) {
        // The search would never see the request: say so, and let the user try again.
        Label3->setText(tr("Не удалось записать запрос на остановку. Нажмите кнопку ещё раз."));
        return;
    }
    // Once only: the button and the hourglass stay until the program ends.
    Command1->setEnabled(false);
    setCursor(Qt::WaitCursor);
    Label3->setText(tr("Минимизация будет остановлена через несколько секунд."));
}

}  // namespace bulex::cancel
